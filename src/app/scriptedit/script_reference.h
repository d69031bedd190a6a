#pragma once
// The script editor's code reference pane: the kernel functions with their return types and
// parameters, and the class system's classes with their properties and methods. A right click
// offers the help page of the function or class.
#include <QString>
#include <QWidget>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrane {

class EditorServices;

class ScriptReferencePane : public QWidget {
  Q_OBJECT
 public:
  // Fills the trees; the classes' members come from the template game's object files.
  ScriptReferencePane(EditorServices& services, QWidget* parent);

  // Shows the class part (kClassReferencePart), the kernel part (kKernelReferencePart) or both.
  void setParts(int parts);
  int parts() const { return m_parts; }

  // The pop-up menu of a row: its title, then the help items.
  QMenu* menuFor(QTreeWidgetItem* item);
  // The help page a row's first help item opens: the function's or class's own page.
  QString helpPage(QTreeWidgetItem* item) const;
  // The index page of the row's tree (kernels.html, classsys.html).
  QString helpIndex(QTreeWidgetItem* item) const;

  QTreeWidget* tvClasses;
  QTreeWidget* tvKernels;

 private:
  void fillKernels();
  void fillClasses();
  void showMenu(QTreeWidget* tree, const QPoint& at);
  QString helpFile(const QString& name) const;

  EditorServices& m_services;
  int m_parts = 0;
};

}  // namespace kestrane
