#pragma once
// The Help menu's commands: the manual opens in the help window (one per main window, made on
// first use and closed with it) or, when the user prefers, in the desktop's browser.
#include <QString>

class QWidget;

namespace kestrane {

class Host;

enum class HelpView { Contents, Index, Search, Tutorial };

// The manual's folder below the program folder.
QString HelpFolderOf(const QString& programFolder);

// Opens the manual at `view`. A manual that is not installed is reported through `host`
// ("Unable to open the help file %s!").
void OpenHelp(QWidget* owner, const QString& programFolder, bool inBrowser, HelpView view, Host& host);

}  // namespace kestrane
