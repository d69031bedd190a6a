/*
 * Tests the search-path helpers, which take a list of directories and a file name. Reading uses
 * the first directory that holds the file, matching names without regard to case and accepting
 * backslash separators. Writing uses the first directory where the file can be opened and keeps
 * the spelling of a name that already exists.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/scripts/compiler/search_path.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

using test::TempDir;

// Reads the stream from its current position to the end into a string.
std::string Contents(std::fstream& f) { return std::string(std::istreambuf_iterator<char>(f), {}); }

TEST(SearchPath, ReadingTakesTheFirstDirectoryThatHoldsTheFile) {
  TempDir a, b;
  std::ofstream(b / "x.sh") << "from b";
  std::ofstream(a / "other.sh") << "from a";
  auto f = OpenOnPath({a.path().string(), b.path().string()}, "x.sh", std::ios::in);
  ASSERT_TRUE(f);
  EXPECT_EQ(Contents(*f), "from b");
  EXPECT_FALSE(OpenOnPath({a.path().string()}, "x.sh", std::ios::in));
  EXPECT_EQ(ReadOnPath({a.path().string(), b.path().string()}, "X.SH"), (Bytes{'f', 'r', 'o', 'm', ' ', 'b'}));
  // DOS-style separators in names written in sources.
  std::filesystem::create_directory(a / "sub");
  std::ofstream(a / "sub" / "y.sh") << "y";
  EXPECT_TRUE(FindOnPath({a.path().string()}, "sub\\y.sh"));
}

TEST(SearchPath, DirectoriesTooLongToJoinAreSkipped) {
  TempDir a;
  std::ofstream(a / "x.sh") << "x";
  // 1100 more characters make the joined path too long, so this first directory is passed over and
  // the file is found in the second.
  const std::string longDir = a.path().string() + "/" + std::string(1100, 'd');
  EXPECT_EQ(FindOnPath({longDir, a.path().string()}, "x.sh"), a / "x.sh");
}

TEST(SearchPath, WritingCreatesTheFileInTheFirstDirectoryThatWorks) {
  TempDir out;
  {
    // The first directory does not exist, so opening for writing fails there and the file is made
    // in the second.
    auto f = OpenOnPath({(out / "missing").string(), out.path().string()}, "new.sco", std::ios::out | std::ios::trunc);
    ASSERT_TRUE(f);
    *f << "SCO";
  }
  EXPECT_TRUE(std::filesystem::exists(out / "new.sco"));
  // An existing file is rewritten under its own name.
  std::ofstream(out / "OLD.SCO") << "old";
  {
    auto f = OpenOnPath({out.path().string()}, "old.sco", std::ios::out | std::ios::trunc);
    ASSERT_TRUE(f);
    *f << "new";
  }
  EXPECT_FALSE(std::filesystem::exists(out / "old.sco"));
  std::ifstream in(out / "OLD.SCO");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
}

}  // namespace
}  // namespace kestrane
