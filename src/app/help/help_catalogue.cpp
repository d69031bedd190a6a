/*
 * Reads the help folder once, at construction. contents.txt gives the tree of topics. Each .html
 * file under the folder gives a title, keywords for the index, and lower-cased plain text for
 * search. search returns the pages whose text contains every word of the query.
 */
#include "app/help/help_catalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace kestrane {
namespace {

QString ReadUtf8(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty string, so a missing contents.txt gives no topics and an
  // unreadable page gives no keywords or text.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString FirstMatch(const QString& html, const QRegularExpression& pattern) {
  const QRegularExpressionMatch m = pattern.match(html);
  // Capture group 1 is turned from HTML into plain text so entities are decoded. No match gives an
  // empty string.
  return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed() : QString();
}

}  // namespace

HelpCatalogue::HelpCatalogue(const QString& folder) : m_folder(folder) {
  readContents();
  readPages();
}

void HelpCatalogue::readContents() {
  const QStringList lines = ReadUtf8(QDir(m_folder).filePath("contents.txt")).split('\n');
  for (const QString& line : lines) {
    const int tab = line.indexOf('\t');
    // Lines without a tab carry no page and are skipped.
    if (tab < 0) continue;
    // Two leading spaces make one level of depth: four spaces give depth 2.
    const int spaces = line.indexOf(QRegularExpression("\\S"));
    m_contents.append({spaces / 2, line.left(tab).trimmed(), line.mid(tab + 1).trimmed()});
  }
}

void HelpCatalogue::readPages() {
  static const QRegularExpression title("<title>(.*?)</title>", QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression keywords("<meta name=\"keywords\" content=\"([^\"]*)\"");
  QStringList paths;
  QDirIterator it(m_folder, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) paths.append(QDir(m_folder).relativeFilePath(it.next()));
  // Sorting fixes the order of pages and of each keyword's page list, whatever order the directory
  // iterator gives.
  paths.sort();
  for (const QString& path : paths) {
    const QString html = ReadUtf8(QDir(m_folder).filePath(path));
    for (const QString& word : FirstMatch(html, keywords).split(',', Qt::SkipEmptyParts))
      m_index[word.trimmed()].append(path);
    m_pages.append({path, FirstMatch(html, title), QTextDocumentFragment::fromHtml(html).toPlainText().toLower()});
  }
}

QList<HelpHit> HelpCatalogue::search(const QString& query) const {
  // The query is lower-cased to match the stored text. A blank query gives no hits.
  const QStringList words = query.toLower().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  QList<HelpHit> hits;
  if (words.isEmpty()) return hits;
  for (const Page& page : m_pages) {
    // A plain substring test, so "pal" also matches "palette".
    const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) { return page.text.contains(w); });
    if (all) hits.append({page.path, page.title});
  }
  return hits;
}

}  // namespace kestrane
