// kestrane-cli compile end to end: scripts that use every statement form compile into a copy of
// a fixture game, `list` and `extract` read them back, `summary` describes their blocks, and
// a second compile overwrites the script in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"
#include "support/script_vocab.h"
#include "support/test_scripts.h"

namespace kestrane {
namespace {

using ::testing::HasSubstr;
using test::CliRun;
using test::TempDir;

class CompileCli : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CliCompileGame().write(game());
    Write("lib002.sc", test::kActorLibrarySource);
    Write("rm001.sc", test::kRoomSource);
  }
  std::string game() const { return (m_dir / "game").string(); }
  std::string src(const std::string& name) const { return (m_dir / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(m_dir / name) << text; }
  CliRun Cli(const std::vector<std::string>& args) const { return test::RunCli(args, m_dir.path()); }

  TempDir m_dir;
};

TEST_F(CompileCli, CompilesListsExtractsSummarisesAndRecompilesInPlace) {
  CliRun lib = Cli({"compile", game(), src("lib002.sc")});
  ASSERT_EQ(lib.status, 0) << lib.out << lib.err;
  CliRun room = Cli({"compile", game(), src("rm001.sc")});
  ASSERT_EQ(room.status, 0) << room.out << room.err;
  EXPECT_EQ(room.err, "");
  EXPECT_TRUE(std::filesystem::exists(m_dir / "lib002.sco"));
  EXPECT_TRUE(std::filesystem::exists(m_dir / "rm001.sco"));

  CliRun list = Cli({"list", game()});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_THAT(list.out, HasSubstr("Script.001"));
  EXPECT_THAT(list.out, HasSubstr("Script.002"));
  EXPECT_THAT(list.out, HasSubstr("Vocab.996"));

  CliRun summary = Cli({"summary", game(), "script", "1"});
  ASSERT_EQ(summary.status, 0) << summary.err;
  // Exports, Room, code, said, strings, locals, synonyms, relocation. The named string starts
  // even, after a padding byte; the block ends in one zero byte past the last text.
  EXPECT_EQ(summary.out,
            "Script Information\n\nTotal Segments: 8\nTotal Public: 2\n(instance Room)\n"
            "(string\n\t\"Room\"\n\t\"\"\n\t\"Hello\"\n\t\"room\"\n\t\"a literal\"\n\t\"\"\n)\n"
            "Total Locals: 6\nTotal Relocation: 2\n");
  CliRun libSummary = Cli({"summary", game(), "script", "2"});
  EXPECT_THAT(libSummary.out, HasSubstr("Total Public: 1\n(class Actor)\n"));

  const std::string first = (m_dir / "first.bin").string();
  ASSERT_EQ(Cli({"extract", game(), "script", "1", "--raw", "-o", first}).status, 0);
  const Bytes bytes = test::SlurpBytes(first);
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(Le16(bytes.data()), 7);  // the exports block leads

  // Compiled again with nothing saved in between: the map and the volume keep their sizes.
  const auto mapSize = std::filesystem::file_size(m_dir / "game" / "resource.map");
  const auto volumeSize = std::filesystem::file_size(m_dir / "game" / "resource.001");
  CliRun again = Cli({"compile", game(), src("rm001.sc")});
  ASSERT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_EQ(std::filesystem::file_size(m_dir / "game" / "resource.map"), mapSize);
  EXPECT_EQ(std::filesystem::file_size(m_dir / "game" / "resource.001"), volumeSize);
  const std::string second = (m_dir / "second.bin").string();
  ASSERT_EQ(Cli({"extract", game(), "script", "1", "--raw", "-o", second}).status, 0);
  EXPECT_EQ(test::SlurpBytes(second), bytes);
}

TEST_F(CompileCli, TheFirstErrorEndsTheCompileWithStatusOne) {
  Write("bad.sc", "(script 3)\n(procedure (p)\n  (if (== 1 1) break)\n)\n");
  CliRun r = Cli({"compile", game(), src("bad.sc")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "[Error]: bad.sc(3): 'break' statements can only be used within loops.\n");
  EXPECT_EQ(r.err, "error: bad.sc(3): 'break' statements can only be used within loops.\n");
  EXPECT_FALSE(std::filesystem::exists(m_dir / "bad.sco"));
}

TEST_F(CompileCli, IncludeFoldersAndVolumeOption) {
  std::filesystem::create_directory(m_dir / "inc");
  std::ofstream(m_dir / "inc" / "defs.sh") << "(define SEVEN 7)\n";
  Write("rm004.sc", "(script 4)\n(include \"defs.sh\")\n(local s = SEVEN)\n");
  CliRun missing = Cli({"compile", game(), src("rm004.sc")});
  EXPECT_EQ(missing.status, 1);
  CliRun r = Cli({"compile", game(), src("rm004.sc"), "--include", (m_dir / "inc").string(), "--volume", "0"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  CliRun list = Cli({"list", game(), "--json"});
  EXPECT_THAT(list.out, HasSubstr("{\"type\": 2, \"number\": 4, \"volume\": 0"));
  CliRun usage = Cli({"compile", game()});
  EXPECT_EQ(usage.status, 1);
}

}  // namespace
}  // namespace kestrane
