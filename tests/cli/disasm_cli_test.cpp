// kestrane-cli disasm end to end: a room compiled into a fixture game is listed, the listing
// compiles back to the same script resource, --json gives its blocks, objects and
// instructions, and the demo game's hand-made script is listed with the reason it cannot
// round-trip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "cli_runner.h"
#include "builder/game_builder.h"
#include "support/test_scripts.h"

namespace kestrane {
namespace {

using ::testing::HasSubstr;
using test::CliRun;

class DisasmCli : public ::testing::Test {
 protected:
  // The library is compiled before the room, because the room's instance is of the library's Actor
  // class. A failed ASSERT here stops the test before its body runs.
  void SetUp() override {
    test::CliCompileGame().write(game());
    std::ofstream(m_dir / "lib002.sc") << test::kActorLibrarySource;
    std::ofstream(m_dir / "rm001.sc") << test::kRoomSource;
    ASSERT_EQ(Cli({"compile", game(), src("lib002.sc")}).status, 0);
    ASSERT_EQ(Cli({"compile", game(), src("rm001.sc")}).status, 0);
  }
  std::string game() const { return (m_dir / "game").string(); }
  std::string src(const std::string& name) const { return (m_dir / name).string(); }
  CliRun Cli(const std::vector<std::string>& args) const { return test::RunCli(args, m_dir.path()); }
  // Always extracts script 1 raw into `file`. EXPECT is used because googletest's ASSERT macros
  // only work in functions that return void.
  Bytes Script(const std::string& file) const {
    EXPECT_EQ(Cli({"extract", game(), "script", "1", "--raw", "-o", src(file)}).status, 0);
    return test::SlurpBytes(m_dir / file);
  }

  test::TempDir m_dir;
};

TEST_F(DisasmCli, TheListingCompilesBackToTheSameScript) {
  const Bytes before = Script("before.bin");
  // Written beside the sources, so both the listing and its compile find lib002.sco.
  CliRun r = Cli({"disasm", game(), "1", "-o", src("listing.sc")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string listing = test::Slurp(m_dir / "listing.sc");
  EXPECT_THAT(listing, HasSubstr("// Compiling this listing in the game gives the same script resource byte for byte."));
  EXPECT_THAT(listing, HasSubstr("(use \"lib002\")"));
  EXPECT_THAT(listing, HasSubstr("(instance public Room of Actor"));

  // Compiling the listing replaces script 1, and its bytes must equal those taken before.
  CliRun again = Cli({"compile", game(), src("listing.sc")});
  ASSERT_EQ(again.status, 0) << again.out << again.err;
  EXPECT_EQ(Script("after.bin"), before);
}

TEST_F(DisasmCli, WithoutAnObjectFileTheClassIsNamedButTheRoundTripIsNotClaimed) {
  // Without `-o` the listing goes to stdout, and without `--object` the class has no object file.
  CliRun r = Cli({"disasm", game(), "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("// The round trip is not claimed for this script"));
  EXPECT_THAT(r.out, HasSubstr("Class Actor (number 0) has no object file to use."));
  // Pointing `--object` at the directory that holds lib002.sco lets the listing name the library.
  CliRun found = Cli({"disasm", game(), "1", "--object", m_dir.path().string()});
  EXPECT_THAT(found.out, HasSubstr("(use \"lib002\")"));
}

TEST_F(DisasmCli, JsonGivesBlocksObjectsAndInstructionsWithOffsets) {
  // Script 2 is the compiled library, which holds the Actor class.
  CliRun r = Cli({"disasm", game(), "2", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("{\"script\": 2, \"roundTrip\": true, \"notes\": []"));
  EXPECT_THAT(r.out, HasSubstr("\"blocks\": [{\"type\": 7, \"name\": \"exports\", \"offset\": 0, \"size\": 10}"));
  EXPECT_THAT(r.out, HasSubstr("\"kind\": \"class\", \"name\": \"Actor\", \"listingName\": \"Actor\""));
  EXPECT_THAT(r.out, HasSubstr("{\"name\": \"posn\", \"kind\": \"method\", \"object\": \"Actor\""));
  EXPECT_THAT(r.out, HasSubstr("\"name\": \"ret\", \"byteForm\": false, \"operands\": []"));
  EXPECT_THAT(r.out, HasSubstr("{\"kind\": \"property\", \"size\": 1, \"value\": 8, \"text\": \"x\"}"));
}

TEST_F(DisasmCli, TheDemoGamesScriptSaysWhyItCannotRoundTrip) {
  // Reads the bundled demo game rather than the fixture.
  CliRun r = Cli({"disasm", std::string(KESTRANE_SOURCE_DATA) + "/demo", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("2 zero bytes that align the first body"));
  EXPECT_THAT(r.out, HasSubstr("(procedure (localproc_0004)"));
}

TEST_F(DisasmCli, UsageAndMissingScripts) {
  // The script number is left out, so the command must fail.
  EXPECT_EQ(Cli({"disasm", game()}).status, 1);
  // A number of 1000 is refused as well.
  EXPECT_EQ(Cli({"disasm", game(), "1000"}).status, 1);
  // Script 7 was never compiled into the game.
  CliRun missing = Cli({"disasm", game(), "7"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("error: Script.007 is not in the game"));
  EXPECT_THAT(Cli({"--help"}).out, HasSubstr("kestrane-cli disasm GAME NUMBER [--json] [-o FILE] [--object DIR]..."));
}

}  // namespace
}  // namespace kestrane
