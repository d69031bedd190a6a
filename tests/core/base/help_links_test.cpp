// The manual's page tree: every link and picture a page names resolves to a file of the tree
// (and its anchor, when it names one), the contents list names real pages, and every page can
// be reached from the front page.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "support/help_tree.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// rfind with position 0 only matches at the start, so these are prefix tests.
bool IsExternal(const std::string& link) {
  return link.rfind("http:", 0) == 0 || link.rfind("https:", 0) == 0 || link.rfind("mailto:", 0) == 0;
}

// The page a link of `page` leads to (relative to the help folder, normalised), and its anchor.
std::pair<fs::path, std::string> Resolve(const fs::path& page, const std::string& link) {
  // Everything before the first '#' is the file and everything after it the anchor; a link with no
  // '#' has an empty anchor.
  const size_t hash = link.find('#');
  const std::string file = link.substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : link.substr(hash + 1);
  // An empty file part, as in "#top", points into the same page; lexically_normal folds "..", so a
  // link escaping the folder keeps a leading "..".
  const fs::path target = file.empty() ? page : (page.parent_path() / file).lexically_normal();
  return {target, anchor};
}

// Both id and name attributes count as anchor targets.
std::set<std::string> Anchors(const std::string& html) {
  std::set<std::string> anchors;
  for (const char* attribute : {"id", "name"})
    for (const auto& value : test::AttributeValues(html, attribute)) anchors.insert(value);
  return anchors;
}

class HelpTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pages are keyed by their path relative to the help folder, the same form Resolve returns.
    for (const auto& page : test::HelpPages()) html[page] = test::ReadTextFile(test::HelpFolder() / page);
    ASSERT_TRUE(html.count("main.html")) << "the front page is missing";
  }
  std::map<fs::path, std::string> html;
};

TEST_F(HelpTree, EveryLinkResolvesToAPageOrFileAndItsAnchor) {
  for (const auto& [page, text] : html) {
    std::vector<std::string> links = test::AttributeValues(text, "href");
    for (const auto& picture : test::AttributeValues(text, "src")) links.push_back(picture);
    for (const auto& link : links) {
      if (IsExternal(link)) continue;
      const auto [target, anchor] = Resolve(page, link);
      // An empty target or one beginning with ".." lies outside the help folder.
      EXPECT_FALSE(target.empty() || *target.begin() == "..") << page << " links outside the manual: " << link;
      EXPECT_TRUE(fs::is_regular_file(test::HelpFolder() / target)) << page << " links to a missing file: " << link;
      // Anchors are only checked when the target is a loaded page; pictures and other non-page
      // files only need to exist.
      if (!anchor.empty() && html.count(target))
        EXPECT_TRUE(Anchors(html.at(target)).count(anchor)) << page << " links to a missing anchor: " << link;
    }
  }
}

TEST_F(HelpTree, TheContentsListNamesExistingPages) {
  const std::string contents = test::ReadTextFile(test::HelpFolder() / "contents.txt");
  ASSERT_FALSE(contents.empty());
  size_t lines = 0;
  for (size_t start = 0; start < contents.size();) {
    // find returns npos on a last line without a newline, and min turns that into the string's
    // end.
    const size_t end = std::min(contents.find('\n', start), contents.size());
    const std::string line = contents.substr(start, end - start);
    start = end + 1;
    // Blank or all-space lines are skipped and do not count.
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    ++lines;
    const size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << "a contents line without a page: " << line;
    // Resolving against an empty page path makes the entry relative to the help folder itself.
    EXPECT_TRUE(html.count(Resolve("", line.substr(tab + 1)).first)) << line;
  }
  EXPECT_GT(lines, 0u);
}

// Depth-first walk over href links only, starting at main.html; pictures do not make a page
// reachable.
TEST_F(HelpTree, EveryPageCanBeReachedFromTheFrontPage) {
  std::set<fs::path> reached = {"main.html"};
  std::vector<fs::path> open = {"main.html"};
  while (!open.empty()) {
    const fs::path page = open.back();
    open.pop_back();
    for (const auto& link : test::AttributeValues(html.at(page), "href")) {
      if (IsExternal(link)) continue;
      const fs::path target = Resolve(page, link).first;
      // insert().second is false for a page already reached, so cycles between pages end the walk
      // instead of repeating it.
      if (html.count(target) && reached.insert(target).second) open.push_back(target);
    }
  }
  for (const auto& [page, text] : html) EXPECT_TRUE(reached.count(page)) << page << " is linked from nowhere";
}

}  // namespace
}  // namespace kestrane
