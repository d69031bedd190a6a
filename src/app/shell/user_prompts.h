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
QString QtFilter(const QString& pipeFilter);

}  // namespace kestrane
