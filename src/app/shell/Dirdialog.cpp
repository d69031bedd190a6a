/*
 * Provides a folder picker that can check whether the chosen folder holds a resource map. The
 * constructor builds a file-system tree of folders only. Every change of the current item then
 * runs folderChanged, which reads folder(). Without the check it only requires a non-empty path.
 * With it, it sets the status text from MapCheckText and enables OK only when a map was found.
 */
#include "app/shell/Dirdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/archive/game.h"

namespace kestrane {

QString MapCheckText(const QString& folder, bool* found) {
  const std::filesystem::path dir = folder.toStdString();
  QString text = "RESOURCE.MAP/RESMAP.000 exists: NO";
  bool ok = true;
  // resource.map is looked for first, so a folder that holds both files reports RESOURCE.MAP.
  if (FindFileNoCase(dir, "resource.map"))
    text = "RESOURCE.MAP exists: YES";
  else if (FindFileNoCase(dir, "resmap.000"))
    text = "RESMAP.000 exists: YES";
  else
    ok = false;
  // `found` may be null for callers that want only the text.
  if (found) *found = ok;
  return text;
}

TDlgDirectory::TDlgDirectory(QWidget* parent, const QString& title, const QString& prompt, const QString& start,
                             bool mapCheck)
    : QDialog(parent), m_mapCheck(mapCheck) {
  setObjectName("TDlgDirectory");
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* promptLabel = new QLabel(prompt, this);
  promptLabel->setObjectName("lblPrompt");
  promptLabel->setWordWrap(true);
  layout->addWidget(promptLabel);

  m_model = new QFileSystemModel(this);
  m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  m_model->setRootPath("/");
  m_tree = new QTreeView(this);
  m_tree->setObjectName("tvFolders");
  m_tree->setModel(m_model);
  // Only the name column stays visible; the model's other columns are hidden.
  for (int c = 1; c < m_model->columnCount(); ++c) m_tree->hideColumn(c);
  m_tree->setHeaderHidden(true);
  layout->addWidget(m_tree, 1);

  m_status = new QLabel(this);
  m_status->setObjectName("lblStatus");
  m_status->setVisible(mapCheck);
  layout->addWidget(m_status);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_ok->setObjectName("btnOK");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Connected before the start folder is selected, so that selection runs the check. The explicit
  // folderChanged call below covers a start path the model does not know, where the current item
  // never changes.
  connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { folderChanged(); });
  resize(420, 460);
  selectFolder(start.isEmpty() ? QDir::homePath() : start);
  folderChanged();
}

void TDlgDirectory::selectFolder(const QString& path) {
  const QModelIndex index = m_model->index(path);
  if (!index.isValid()) return;
  m_tree->setCurrentIndex(index);
  m_tree->scrollTo(index);
}

QString TDlgDirectory::folder() const {
  QString path = m_model->filePath(m_tree->currentIndex());
  // Strips one trailing slash but leaves the root "/" whole, since its size() is 1.
  if (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return path;
}

void TDlgDirectory::folderChanged() {
  const QString path = folder();
  if (!m_mapCheck) {
    // With no current item, filePath gives an empty string, so OK stays disabled.
    m_ok->setEnabled(!path.isEmpty());
    return;
  }
  bool found = false;
  m_status->setText(MapCheckText(path, &found));
  m_ok->setEnabled(found);
}

}  // namespace kestrane
