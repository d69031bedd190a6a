/*
 * Opens the manual for the Help menu. It builds the start page's path under the program's help
 * folder and reports that path through the host when the file is absent. It then either gives the
 * page to the desktop browser or shows it in the owner's help window at the tab the view asks for.
 * The window is looked up among the owner's direct children by the object name THelpWindow, and a
 * new one is made with the owner as parent only when none is found.
 */
#include "app/help/help_commands.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/help/Helpwindow.h"
#include "core/host.h"

namespace kestrane {
namespace {

// Tutorial has its own start page, while Contents, Index and Search all open main.html and differ
// only in the tab shown.
QString StartPage(HelpView view) { return view == HelpView::Tutorial ? "tutorial/index.html" : "main.html"; }

THelpWindow* HelpWindowOf(QWidget* owner, const QString& folder) {
  auto* window = owner->findChild<THelpWindow*>("THelpWindow", Qt::FindDirectChildrenOnly);
  return window ? window : new THelpWindow(folder, owner);
}

void ReportUnopened(Host& host, const QString& file) {
  host.report(MessageKind::Error, ("Unable to open the help file " + file + "!").toStdString());
}

}  // namespace

QString HelpFolderOf(const QString& programFolder) { return QDir(programFolder).filePath("help"); }

void OpenHelp(QWidget* owner, const QString& programFolder, bool inBrowser, HelpView view, Host& host) {
  const QString folder = HelpFolderOf(programFolder);
  const QString start = QDir(folder).filePath(StartPage(view));
  if (!QFileInfo(start).isFile()) return ReportUnopened(host, start);
  // A browser has no index or search of its own pages: every view starts at its page there.
  if (inBrowser) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(start))) ReportUnopened(host, start);
    return;
  }
  // The window is given the help folder only when it is made here.
  THelpWindow* window = HelpWindowOf(owner, folder);
  switch (view) {
    case HelpView::Contents:
    case HelpView::Tutorial: window->showPage(StartPage(view)); break;
    case HelpView::Index: window->showPage(StartPage(view), THelpWindow::IndexTab); break;
    case HelpView::Search: window->showPage(StartPage(view), THelpWindow::SearchTab); break;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace kestrane
