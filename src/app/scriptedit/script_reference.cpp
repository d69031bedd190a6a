/*
 * Shows the code reference pane: a kernel tree from KernelReferences and a class tree read from
 * the program's template folder, in a vertical splitter. setParts chooses which trees are shown
 * and hides the pane when neither is. A right click on a row builds a menu whose actions open the
 * HTML help for that row or for its section's index through the desktop's handler. A child row
 * always stands for its top-level row, so help is looked up by the class or kernel name.
 */
#include "app/scriptedit/script_reference.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QLabel>

#include "app/common/editor_services.h"
#include "app/scriptedit/script_editor_settings.h"
#include "core/scripts/class_reference.h"
#include "core/scripts/kernel_reference.h"

namespace kestrane {

namespace {

QTreeWidget* MakeTree(QWidget* parent, const char* name, const QString& caption) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(name);
  tree->setHeaderLabel(caption);
  // A custom policy makes the tree emit customContextMenuRequested, which the constructor routes
  // to showMenu.
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  return tree;
}

// The row's top-level row: a selected child stands for its class.
QTreeWidgetItem* TopOf(QTreeWidgetItem* item) {
  while (item && item->parent()) item = item->parent();
  // A null item stays null, which menuFor and helpPage take as no row.
  return item;
}

// A menu line drawn as a caption rather than an item.
void AddCaption(QMenu* menu, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, menu);
  label->setFont(font);
  label->setContentsMargins(6, 3, 6, 3);
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(label);
  menu->addAction(action);
}

}  // namespace

ScriptReferencePane::ScriptReferencePane(EditorServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
  setObjectName("pnlReference");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(Qt::Vertical, this);
  tvClasses = MakeTree(split, "tvClasses", "Class Reference");
  tvKernels = MakeTree(split, "tvKernels", "Kernel Reference");
  layout->addWidget(split);
  for (QTreeWidget* tree : {tvClasses, tvKernels})
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            [this, tree](const QPoint& at) { showMenu(tree, at); });
  fillKernels();
  fillClasses();
  // Both trees start shown.
  setParts(kClassReferencePart | kKernelReferencePart);
}

void ScriptReferencePane::fillKernels() {
  for (const KernelReference& k : KernelReferences()) {
    auto* row = new QTreeWidgetItem(tvKernels, {k.name});
    // Tooltip as return type, name and parameter list: returns int, name Foo and parameters a b
    // give "int Foo(a b)".
    row->setToolTip(0, QString("%1 %2(%3)").arg(k.returns, k.name, k.parameters));
  }
}

void ScriptReferencePane::fillClasses() {
  const std::filesystem::path templateFolder =
      std::filesystem::path(m_services.programFolder().toStdString()) / "template";
  // Classes are read from the template folder and its src subfolder.
  for (const ClassReference& c : ReadClassReference(templateFolder, templateFolder / "src")) {
    auto* row = new QTreeWidgetItem(tvClasses, {QString::fromStdString(c.name)});
    // A class with neither properties nor methods gets a bare row; any other gets both groups,
    // even if one of them is empty.
    if (c.properties.empty() && c.methods.empty()) continue;
    auto* properties = new QTreeWidgetItem(row, {"Properties"});
    for (const std::string& p : c.properties) new QTreeWidgetItem(properties, {QString::fromStdString(p)});
    auto* methods = new QTreeWidgetItem(row, {"Methods"});
    for (const std::string& m : c.methods) new QTreeWidgetItem(methods, {QString::fromStdString(m)});
  }
}

void ScriptReferencePane::setParts(int parts) {
  m_parts = parts;
  tvClasses->setVisible(parts & kClassReferencePart);
  tvKernels->setVisible(parts & kKernelReferencePart);
  // A value of 0 hides the whole pane; 2 shows the kernel tree alone.
  setVisible(parts != 0);
}

QString ScriptReferencePane::helpFile(const QString& name) const {
  return QDir(m_services.programFolder()).filePath("help/scc/" + name);
}

// Named after the top row, lowercased and prefixed: class Actor gives help/scc/class_actor.html.
// Empty when there is no row.
QString ScriptReferencePane::helpPage(QTreeWidgetItem* item) const {
  QTreeWidgetItem* top = TopOf(item);
  if (!top) return {};
  const bool kernel = top->treeWidget() == tvKernels;
  return helpFile((kernel ? "kernel_" : "class_") + top->text(0).toLower() + ".html");
}

QString ScriptReferencePane::helpIndex(QTreeWidgetItem* item) const {
  // kernels.html for the kernel tree; classsys.html for the class tree and for no row.
  return helpFile(TopOf(item) && TopOf(item)->treeWidget() == tvKernels ? "kernels.html" : "classsys.html");
}

QMenu* ScriptReferencePane::menuFor(QTreeWidgetItem* item) {
  QTreeWidgetItem* top = TopOf(item);
  // No menu for a click on empty space.
  if (!top) return nullptr;
  const bool kernel = top->treeWidget() == tvKernels;
  auto* menu = new QMenu(this);
  menu->setObjectName("pmReference");
  QFont titleFont("Tahoma", 9);
  titleFont.setBold(true);
  // A kernel's caption is its signature tooltip; a class's is its name.
  AddCaption(menu, kernel ? top->toolTip(0) : "Class: " + top->text(0), titleFont);
  menu->addSection("Help File");
  const QString page = helpPage(item), index = helpIndex(item);
  const auto open = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
  // The page paths are captured by value, and the menu is the connection context, so the
  // connections end with the menu.
  connect(menu->addAction(kernel ? " More Information on, and Examples of Using This Kernel"
                                 : " More Information on This Class"),
          &QAction::triggered, menu, [open, page] { open(page); });
  connect(menu->addAction(kernel ? " Kernel Functions Help Index" : " Class System Help Index"), &QAction::triggered,
          menu, [open, index] { open(index); });
  return menu;
}

void ScriptReferencePane::showMenu(QTreeWidget* tree, const QPoint& at) {
  QMenu* menu = menuFor(tree->itemAt(at));
  if (!menu) return;
  // The menu deletes itself once closed; popup does not wait for a choice.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The request's position is in viewport coordinates, so it is mapped from the viewport.
  menu->popup(tree->viewport()->mapToGlobal(at));
}

}  // namespace kestrane
