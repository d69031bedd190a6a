/*
 * Builds the help window around a HelpCatalogue. The constructor makes the contents, index and
 * search tabs beside a text browser. Each list or tree item stores a page path under kPageRole,
 * and every activation ends in showPage, which resolves the path against the help folder and
 * switches tabs. currentPage turns the browser's source back into such a path, and search fills
 * the results list from the catalogue.
 */
#include "app/help/Helpwindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrane {
namespace {

constexpr int kPageRole = Qt::UserRole;

QListWidgetItem* PageItem(QListWidget* list, const QString& text, const QString& page) {
  auto* item = new QListWidgetItem(text, list);
  item->setData(kPageRole, page);
  return item;
}

}  // namespace

THelpWindow::THelpWindow(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_catalogue(helpFolder) {
  setObjectName("THelpWindow");
  setWindowTitle("Kestrane Help");
  resize(980, 680);
  tabs = new QTabWidget;
  tabs->setObjectName("tabs");
  tabs->addTab(contentsTab(), "&Contents");
  tabs->addTab(indexTab(), "&Index");
  tabs->addTab(searchTab(), "&Search");
  browser = new QTextBrowser;
  browser->setObjectName("browser");
  browser->setOpenExternalLinks(true);
  // Relative links inside pages resolve against the help folder.
  browser->setSearchPaths({helpFolder});
  auto* split = new QSplitter;
  split->addWidget(tabs);
  split->addWidget(browser);
  split->setSizes({260, 720});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(split);
}

QWidget* THelpWindow::contentsTab() {
  tvContents = new QTreeWidget;
  tvContents->setObjectName("tvContents");
  tvContents->setHeaderHidden(true);
  // Entry d is the latest item seen at depth d, so it is the parent for the next item at depth d +
  // 1.
  QList<QTreeWidgetItem*> parents;  // the last item of each depth
  for (const HelpTopic& topic : m_catalogue.contents()) {
    // A jump of more than one level is clamped: depth 3 read right after a depth-0 topic, with one
    // parent recorded, becomes depth 1.
    const int depth = qMin(topic.depth, int(parents.size()));
    // Dropping the deeper entries makes the new item the last one at its own depth.
    parents.resize(depth);
    auto* item = depth == 0 ? new QTreeWidgetItem(tvContents) : new QTreeWidgetItem(parents.last());
    item->setText(0, topic.title);
    item->setData(0, kPageRole, topic.page);
    parents.append(item);
  }
  // Only the top level starts expanded.
  tvContents->expandToDepth(0);
  connect(tvContents, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { showPage(item->data(0, kPageRole).toString()); });
  connect(tvContents, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { showPage(item->data(0, kPageRole).toString()); });
  return tvContents;
}

QWidget* THelpWindow::indexTab() {
  auto* page = new QWidget;
  edIndex = new QLineEdit(page);
  edIndex->setObjectName("edIndex");
  edIndex->setPlaceholderText("Type the keyword to find");
  lbIndex = new QListWidget(page);
  lbIndex->setObjectName("lbIndex");
  QStringList keywords = m_catalogue.index().keys();
  // The case-insensitive order matches filterIndex's comparison, so its linear scan stops at the
  // first keyword at or after the typed text.
  std::sort(keywords.begin(), keywords.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  // A keyword found on several pages opens the first one, and readPages collects these in sorted
  // path order.
  for (const QString& keyword : keywords) PageItem(lbIndex, keyword, m_catalogue.index().value(keyword).first());
  connect(edIndex, &QLineEdit::textChanged, this, &THelpWindow::filterIndex);
  connect(edIndex, &QLineEdit::returnPressed, this, &THelpWindow::openIndexEntry);
  connect(lbIndex, &QListWidget::itemActivated, this, &THelpWindow::openIndexEntry);
  connect(lbIndex, &QListWidget::itemClicked, this, &THelpWindow::openIndexEntry);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(edIndex);
  layout->addWidget(lbIndex);
  return page;
}

QWidget* THelpWindow::searchTab() {
  auto* page = new QWidget;
  edSearch = new QLineEdit(page);
  edSearch->setObjectName("edSearch");
  edSearch->setPlaceholderText("Words to find");
  btnSearch = new QPushButton("&List Topics", page);
  btnSearch->setObjectName("btnSearch");
  lbResults = new QListWidget(page);
  lbResults->setObjectName("lbResults");
  connect(btnSearch, &QPushButton::clicked, this, [this] { search(edSearch->text()); });
  connect(edSearch, &QLineEdit::returnPressed, this, [this] { search(edSearch->text()); });
  auto open = [this](QListWidgetItem* item) { showPage(item->data(kPageRole).toString(), SearchTab); };
  connect(lbResults, &QListWidget::itemActivated, this, open);
  connect(lbResults, &QListWidget::itemClicked, this, open);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(edSearch);
  layout->addWidget(btnSearch);
  layout->addWidget(lbResults);
  return page;
}

void THelpWindow::filterIndex(const QString& prefix) {
  // Like a printed index: the first keyword at or after the typed text is selected.
  for (int i = 0; i < lbIndex->count(); ++i)
    if (lbIndex->item(i)->text().compare(prefix, Qt::CaseInsensitive) >= 0) {
      // An empty prefix compares at or after every keyword, so it selects the first row. A prefix
      // after the last keyword leaves the selection where it was.
      lbIndex->setCurrentRow(i);
      return;
    }
}

void THelpWindow::openIndexEntry() {
  // With no current row, Return does nothing.
  if (QListWidgetItem* item = lbIndex->currentItem()) showPage(item->data(kPageRole).toString(), IndexTab);
}

void THelpWindow::showPage(const QString& page, Tab tab) {
  tabs->setCurrentIndex(tab);
  // The page is split at the first '#': "intro.html#top" gives the file "intro.html" and the
  // fragment "top".
  const QString file = page.section('#', 0, 0);
  QUrl url = QUrl::fromLocalFile(QDir(m_catalogue.folder()).filePath(file));
  if (page.contains('#')) url.setFragment(page.section('#', 1));
  browser->setSource(url);
}

void THelpWindow::search(const QString& query) {
  tabs->setCurrentIndex(SearchTab);
  edSearch->setText(query);
  lbResults->clear();
  for (const HelpHit& hit : m_catalogue.search(query)) PageItem(lbResults, hit.title, hit.page);
  // The first hit is selected but not opened. Opening happens only on a click or activation.
  if (lbResults->count() > 0) lbResults->setCurrentRow(0);
}

QString THelpWindow::currentPage() const {
  const QUrl url = browser->source();
  // The reverse of showPage, so a page returned here can be passed back to it.
  QString page = QDir(m_catalogue.folder()).relativeFilePath(url.toLocalFile());
  if (url.hasFragment()) page += '#' + url.fragment();
  return page;
}

}  // namespace kestrane
