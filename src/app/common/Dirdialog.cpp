/*
 * Runs a folder dialog with the prompt added below its own widgets. With the map check on, it
 * keeps asking until a folder with a resource map is chosen or the dialog is cancelled.
 * ChooseFolder calls RunFolderDialog, then MapCheckText on the result, and a refused folder
 * becomes the start folder of the next dialog.
 */
#include "app/common/Dirdialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include "core/archive/game.h"

namespace kestrane {

namespace {

// The desktop's chooser shows only its title; Qt's own dialog also shows the prompt above it.
QString RunFolderDialog(QWidget* parent, const QString& title, const QString& prompt, const QString& start) {
  QFileDialog dialog(parent, title, start);
  dialog.setObjectName("FolderDialog");
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setLabelText(QFileDialog::Accept, "Choose");
  // The prompt is added only when the dialog's layout is a QGridLayout; it becomes a new row under
  // the existing rows, spans every column, and is owned by the dialog.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    auto* label = new QLabel(prompt, &dialog);
    label->setObjectName("lblPrompt");
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
  }
  // A cancelled dialog or an empty selection gives an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString folder = dialog.selectedFiles().first();
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return folder;
}

}  // namespace

QString MapCheckText(const QString& folder, bool* found) {
  const std::filesystem::path dir = folder.toStdString();
  QString text = "RESOURCE.MAP/RESMAP.000 exists: NO";
  bool ok = true;
  // resource.map is checked before resmap.000, so a folder holding both reports RESOURCE.MAP.
  if (FindFileNoCase(dir, "resource.map"))
    text = "RESOURCE.MAP exists: YES";
  else if (FindFileNoCase(dir, "resmap.000"))
    text = "RESMAP.000 exists: YES";
  else
    ok = false;
  // `found` may be null when only the text is wanted.
  if (found) *found = ok;
  return text;
}

QString ChooseFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& start, bool mapCheck) {
  QString from = start;
  for (;;) {
    const QString folder = RunFolderDialog(parent, title, prompt, from);
    bool hasMap = false;
    const QString status = MapCheckText(folder, &hasMap);
    // MapCheckText has already run on an empty folder, but the empty result returns here before
    // its status is used.
    if (folder.isEmpty() || !mapCheck || hasMap) return folder;
    QMessageBox::warning(parent, title,
                         folder + "\n\n" + status + "\n\nChoose the folder that holds the game's resource map.");
    from = folder;
  }
}

}  // namespace kestrane
