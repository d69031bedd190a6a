#pragma once
// The file and folder choices the windows ask the user for. The desktop answers them with
// the platform's dialogs; tests substitute scripted answers.
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace kestrane {

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // The game-folder browser; with `mapCheck` only folders holding a resource map are accepted.
  // Empty when cancelled; the result has no trailing slash.
  virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& start,
                               bool mapCheck);
  // Files to open; empty when cancelled.
  virtual QStringList chooseOpenFiles(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter, bool multiple);
  // A file to write; empty when cancelled. `suggested` may carry a folder and a name.
  virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filter, const QString& defaultSuffix);
  // Runs a modal dialog (Add Resource, Properties, the rebuild results) and returns its result.
  virtual int runModal(QDialog& dialog);
};

// Turns a filter of the form "Programs (*.exe, *.com)|*.exe;*.com|..." into Qt's ";;" form.
// Each pattern matches without regard to case (game files ship as TEXT.003 or text.003), and
// the description the user reads stays as given: "Programs (*.exe, *.com) ([eE][xX][eE] ...)",
// shown by the dialogs as "Programs (*.exe, *.com)".
QString QtFilter(const QString& pipeFilter);

// A wildcard pattern that matches regardless of case: each letter outside a [...] set becomes
// the set of its two cases ("text.*" gives "[tT][eE][xX][tT].*"). Qt's own dialog and the
// GTK one both read such sets.
QString CaseFreePattern(const QString& pattern);

}  // namespace kestrane
