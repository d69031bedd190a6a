// The manual's generated pages are current: each page generator, run into a scratch folder,
// writes exactly the pages committed under data/help/scc, no more, no fewer, byte for byte. A
// change to the template's classes or to the kernel table that forgot to regenerate its pages
// fails here, naming the page.
#include <cstdlib>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "builder/game_builder.h"
#include "support/help_tree.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

struct Generator {
  const char* script;     // below scripts/
  const char* pagePrefix; // the pages it owns in scc/: this prefix ...
  const char* indexPage;  // ... and its index page
};

constexpr Generator kGenerators[] = {
    {"make_class_pages.py", "class_", "classsys.html"},
    {"make_kernel_pages.py", "kernel_", "kernels.html"},
};

void PrintTo(const Generator& generator, std::ostream* out) { *out << generator.script; }

// The pages of `scc` that `generator` owns, by file name.
std::set<std::string> OwnedPages(const fs::path& scc, const Generator& generator) {
  std::set<std::string> pages;
  if (!fs::is_directory(scc)) return pages;
  for (const auto& entry : fs::directory_iterator(scc)) {
    const std::string name = entry.path().filename().string();
    if (name == generator.indexPage || (name.rfind(generator.pagePrefix, 0) == 0 && entry.path().extension() == ".html"))
      pages.insert(name);
  }
  return pages;
}

class GeneratedHelpPages : public ::testing::TestWithParam<Generator> {};

TEST_P(GeneratedHelpPages, MatchTheCommittedPages) {
  const Generator& generator = GetParam();
  const fs::path source = fs::path(KESTRANE_SOURCE_DATA).parent_path();
  test::TempDir scratch;
  const std::string command = "python3 '" + (source / "scripts" / generator.script).string() + "' '" +
                              scratch.path().string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const fs::path committed = test::HelpFolder() / "scc";
  const std::set<std::string> made = OwnedPages(scratch / "scc", generator);
  const std::set<std::string> kept = OwnedPages(committed, generator);
  ASSERT_TRUE(made.count(generator.indexPage)) << generator.script << " wrote no " << generator.indexPage;
  for (const auto& page : made) {
    EXPECT_TRUE(kept.count(page)) << "scc/" << page << " is not committed: run scripts/" << generator.script;
    if (kept.count(page))
      EXPECT_EQ(test::ReadTextFile(committed / page), test::ReadTextFile(scratch / "scc" / page))
          << "scc/" << page << " is out of date: run scripts/" << generator.script;
  }
  for (const auto& page : kept)
    EXPECT_TRUE(made.count(page)) << "scc/" << page << " is no longer generated: run scripts/" << generator.script;
}

INSTANTIATE_TEST_SUITE_P(Manual, GeneratedHelpPages, ::testing::ValuesIn(kGenerators),
                         [](const auto& info) { return std::string(info.param.pagePrefix) + "pages"; });

}  // namespace
}  // namespace kestrane
