#include "app/common/user_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include "app/common/Dirdialog.h"

namespace kestrane {

namespace {

// Runs a file dialog made on a QtFilter: the dialog lists only the filter's descriptions, the
// patterns behind them stay out of sight.
QStringList RunFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

// Qt's save dialog gives the proposed name the extension of the chosen filter's first
// pattern; for "view.*" or "*.[sS][cC]" that would be a wildcard. The name keeps its own
// extension (a set such as [sS][cC] reads as "sc").
QString WithoutWildcards(const QString& name, const QString& proposed) {
  QString plain = name;
  plain.replace(QRegularExpression("\\[(.)(.)\\]"), "\\1");
  return plain.contains('*') || plain.contains('?') ? proposed : plain;
}

void KeepProposedName(QFileDialog& dialog, const QString& suggested) {
  const QString proposed = QFileInfo(suggested).fileName();
  if (proposed.isEmpty()) return;
  // Qt renames when the dialog applies a filter (once it is shown, and at each choice of
  // filter); the name is put right just after.
  const auto mend = [&dialog, proposed] {
    QTimer::singleShot(0, &dialog, [&dialog, proposed] {
      auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
      if (edit) edit->setText(WithoutWildcards(edit->text(), proposed));
    });
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, mend);
  mend();
}

}  // namespace

QString UserPrompts::chooseFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& start,
                                  bool mapCheck) {
  return ChooseFolder(parent, title, prompt, start, mapCheck);
}

QStringList UserPrompts::chooseOpenFiles(QWidget* parent, const QString& title, const QString& folder,
                                         const QString& filter, bool multiple) {
  QFileDialog dialog(parent, title, folder, QtFilter(filter));
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  return RunFileDialog(dialog);
}

QString UserPrompts::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(parent, title, suggested, QtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultSuffix);
  KeepProposedName(dialog, suggested);
  return RunFileDialog(dialog).value(0);
}

int UserPrompts::runModal(QDialog& dialog) { return dialog.exec(); }

QString CaseFreePattern(const QString& pattern) {
  QString out;
  bool inSet = false;  // inside a [...] set the pattern already names its characters
  for (const QChar c : pattern) {
    if (!inSet && c.isLetter() && c.toLower() != c.toUpper()) {
      out += '[';
      out += c.toLower();
      out += c.toUpper();
      out += ']';
      continue;
    }
    if (c == '[') inSet = true;
    if (c == ']') inSet = false;
    out += c;
  }
  return out;
}

QString QtFilter(const QString& pipeFilter) {
  // "Description|pattern;pattern|Description|pattern": Qt wants "Description (pattern pattern)",
  // and reads the patterns from the last parentheses. The description keeps its own words; one
  // without parentheses shows the patterns as given.
  const QStringList parts = pipeFilter.split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    QStringList caseFree;
    for (const QString& pattern : patterns) caseFree << CaseFreePattern(pattern.trimmed());
    QString description = parts[i];
    if (!description.contains('(')) description += " (" + patterns.join(' ') + ")";
    out << description + " (" + caseFree.join(' ') + ")";
  }
  return out.join(";;");
}

}  // namespace kestrane
