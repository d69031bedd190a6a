/*
 * Answers the UserPrompts choices with real dialogs: the game-folder dialog, Qt's file dialogs,
 * and a plain exec for modal dialogs. Every file dialog first converts its pipe-separated filter
 * with QtFilter.
 */
#include "app/shell/user_prompts.h"

#include <QFileDialog>

#include "app/shell/Dirdialog.h"

namespace kestrane {

QString UserPrompts::chooseFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& start,
                                  bool mapCheck) {
  TDlgDirectory dialog(parent, title, prompt, start, mapCheck);
  // Cancelling gives an empty string.
  return dialog.exec() == QDialog::Accepted ? dialog.folder() : QString();
}

QStringList UserPrompts::chooseOpenFiles(QWidget* parent, const QString& title, const QString& folder,
                                         const QString& filter, bool multiple) {
  if (multiple) return QFileDialog::getOpenFileNames(parent, title, folder, QtFilter(filter));
  const QString file = QFileDialog::getOpenFileName(parent, title, folder, QtFilter(filter));
  // A single choice is wrapped in a one-item list, so callers handle both modes alike.
  return file.isEmpty() ? QStringList() : QStringList{file};
}

QString UserPrompts::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(parent, title, suggested, QtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The default suffix is added when the typed name has none.
  dialog.setDefaultSuffix(defaultSuffix);
  // A cancelled dialog or one with no selected file gives an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

int UserPrompts::runModal(QDialog& dialog) { return dialog.exec(); }

QString QtFilter(const QString& pipeFilter) {
  // "Description|pattern;pattern|Description|pattern": Qt wants "Description (pattern pattern)".
  const QStringList parts = pipeFilter.split('|');
  QStringList out;
  // Walks the description and pattern pairs; a last description without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype paren = description.indexOf(" (");
    // A description that already shows its patterns is cut at " (": "Programs (*.exe,
    // *.com)|*.exe;*.com" gives "Programs (*.exe *.com)".
    if (paren >= 0) description.truncate(paren);
    out << QStringLiteral("%1 (%2)").arg(description, QString(parts[i + 1]).replace(';', ' '));
  }
  return out.join(";;");
}

}  // namespace kestrane
