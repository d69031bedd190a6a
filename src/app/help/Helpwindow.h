#pragma once
// THelpWindow: the manual in a window of its own. A contents tree, a keyword index and a
// full-text search on the left, the page on the right. Links between pages are followed in
// the window; links to the web open in the desktop's browser.
#include <QWidget>

#include "app/help/help_catalogue.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace kestrane {

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  enum Tab { ContentsTab, IndexTab, SearchTab };

  explicit THelpWindow(const QString& helpFolder, QWidget* parent = nullptr);

  // Shows `page` (relative to the help folder, with an optional #anchor) and the tab.
  void showPage(const QString& page, Tab tab = ContentsTab);
  // Runs a search as if typed into the search field.
  void search(const QString& query);
  // The page shown, relative to the help folder (with its anchor).
  QString currentPage() const;
  const HelpCatalogue& catalogue() const { return m_catalogue; }

  // Controls, named as their objectNames.
  QTabWidget* tabs;
  QTreeWidget* tvContents;
  QLineEdit* edIndex;
  QListWidget* lbIndex;
  QLineEdit* edSearch;
  QPushButton* btnSearch;
  QListWidget* lbResults;
  QTextBrowser* browser;

 private:
  QWidget* contentsTab();
  QWidget* indexTab();
  QWidget* searchTab();
  void filterIndex(const QString& prefix);
  void openIndexEntry();

  HelpCatalogue m_catalogue;
};

}  // namespace kestrane
