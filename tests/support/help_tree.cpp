/*
 * Reads the manual's HTML pages under data/help and pulls out, by regular expression rather than
 * by parsing, the attribute values and example blocks the tests check, entity-decoding each value.
 */
#include "support/help_tree.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace kestrane::test {

std::string DecodeEntities(std::string text) {
  // &amp; comes last so an escaped entity stays escaped: "&amp;lt;" holds no "&lt;" on the first
  // pass and ends as "&lt;", not "<".
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

std::filesystem::path HelpFolder() { return std::filesystem::path(KESTRANE_SOURCE_DATA) / "help"; }

std::vector<std::filesystem::path> HelpPages() {
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HelpFolder()))
    if (entry.is_regular_file() && entry.path().extension() == ".html")
      pages.push_back(std::filesystem::relative(entry.path(), HelpFolder()));
  // Sorted so the tests visit pages in the same order whatever order the directory walk yields.
  std::sort(pages.begin(), pages.end());
  return pages;
}

std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> AttributeValues(const std::string& html, const std::string& attribute) {
  // The required leading whitespace keeps "data-href" from matching "href"; only double-quoted
  // values match, and the whole pattern ignores case.
  const std::regex pattern("\\s" + attribute + "=\"([^\"]*)\"", std::regex::icase);
  std::vector<std::string> values;
  for (std::sregex_iterator it(html.begin(), html.end(), pattern), end; it != end; ++it)
    values.push_back(DecodeEntities((*it)[1]));
  return values;
}

std::vector<Example> ExampleBlocks(const std::string& html) {
  // The lazy body stops at the first </pre>; class and title must appear in exactly this order,
  // and with no title the file is empty.
  const std::regex pattern("<pre class=\"example\"(?: title=\"([^\"]*)\")?>([\\s\\S]*?)</pre>");
  std::vector<Example> blocks;
  for (std::sregex_iterator it(html.begin(), html.end(), pattern), end; it != end; ++it)
    blocks.push_back({(*it)[1], DecodeEntities((*it)[2])});
  return blocks;
}

}  // namespace kestrane::test
