#pragma once
// The shared game-folder browser: a folder tree with a prompt, and with the map check on, a
// status line saying whether the chosen folder holds a resource map (OK is enabled only then).
#include <QDialog>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace kestrane {

// The status line for `folder` under the map check: "RESOURCE.MAP exists: YES",
// "RESMAP.000 exists: YES" or "RESOURCE.MAP/RESMAP.000 exists: NO".
QString MapCheckText(const QString& folder, bool* found = nullptr);

class TDlgDirectory : public QDialog {
  Q_OBJECT
 public:
  TDlgDirectory(QWidget* parent, const QString& title, const QString& prompt, const QString& start, bool mapCheck);
  // The selected folder without a trailing slash.
  QString folder() const;
  // Selects `path` in the tree (as a click would).
  void selectFolder(const QString& path);

 private:
  void folderChanged();

  QFileSystemModel* m_model;
  QTreeView* m_tree;
  QLabel* m_status;
  QPushButton* m_ok;
  bool m_mapCheck;
};

}  // namespace kestrane
