#pragma once
// What the help window knows of the manual's page tree: the contents list, the keyword index
// (each page's <meta name="keywords">) and a full-text search over the pages.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kestrane {

// One line of contents.txt: "<two spaces per level>Title<TAB>page[#anchor]".
struct HelpTopic {
  int depth = 0;
  QString title;
  QString page;  // relative to the help folder
};

// A page found by a search, with the title of its <title> element.
struct HelpHit {
  QString page;
  QString title;
};

class HelpCatalogue {
 public:
  // Reads the tree under `folder` (the installed share/kestrane/help or the source data/help).
  // A missing or unreadable tree gives an empty catalogue.
  explicit HelpCatalogue(const QString& folder);

  const QString& folder() const { return m_folder; }
  const QList<HelpTopic>& contents() const { return m_contents; }
  // Keyword (as the pages write it) to the pages that name it.
  const QMap<QString, QStringList>& index() const { return m_index; }
  // The pages whose text holds every word of `query` (any case), in page order; nothing for
  // an empty query.
  QList<HelpHit> search(const QString& query) const;

 private:
  struct Page {
    QString path;
    QString title;
    QString text;  // without tags, lower case
  };
  void readContents();
  void readPages();

  QString m_folder;
  QList<HelpTopic> m_contents;
  QMap<QString, QStringList> m_index;
  QList<Page> m_pages;
};

}  // namespace kestrane
