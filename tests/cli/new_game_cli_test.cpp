// kestrane-cli new-game: the template game and the empty game, each opened by `info` and
// `list` afterwards, and the usage errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

using ::testing::HasSubstr;
using test::CliRun;
using test::TempDir;

TEST(NewGameCli, FromTheTemplateTheGameHoldsTheCompiledClassSystem) {
  TempDir dir;
  const std::string game = (dir / "quest").string();
  CliRun made = test::RunCli({"new-game", game, "--name", "Quest"}, dir.path());
  ASSERT_EQ(made.status, 0) << made.err;
  // The folder's question is printed with the answer the tool gave, not left hanging.
  EXPECT_THAT(made.err, HasSubstr("does not exist. Would you like to create it? (answered Yes)\n"));
  // The name joins the template's names of its scripts, which lead the explorer to their sources.
  const std::string ini = test::Slurp(dir / "quest" / "game.ini");
  EXPECT_THAT(ini, HasSubstr("[Game]\r\nName=Quest\r\n"));
  EXPECT_THAT(ini, HasSubstr("n000=main"));
  CliRun list = test::RunCli({"list", game}, dir.path());
  ASSERT_EQ(list.status, 0) << list.err;
  for (const char* resource : {"Script.000", "Script.999", "Script.998", "Script.997", "Script.996", "Vocab.996",
                               "Vocab.997", "Vocab.999", "View.000", "Pic.000", "Font.000", "Cursor.000"})
    EXPECT_THAT(list.out, HasSubstr(resource));
  EXPECT_THAT(list.out, ::testing::Not(HasSubstr("Vocab.900")));  // scummvm refuses it in this game
  EXPECT_TRUE(std::filesystem::exists(dir / "quest" / "src" / "main.sc"));
  EXPECT_FALSE(std::filesystem::exists(dir / "quest" / "TEMPLATE"));
}

TEST(NewGameCli, AnEmptyGameListsNothingAndAnExistingGameIsKept) {
  TempDir dir;
  const std::string game = (dir / "g").string();
  CliRun empty = test::RunCli({"new-game", game, "--empty"}, dir.path());
  ASSERT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(test::SlurpBytes(dir / "g" / "resource.map"), Bytes(6, 0xFF));
  CliRun info = test::RunCli({"info", game, "--json"}, dir.path());
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, HasSubstr("\"resources\": 0"));

  CliRun again = test::RunCli({"new-game", game}, dir.path());
  EXPECT_EQ(again.status, 1);
  EXPECT_THAT(again.err, HasSubstr("already holds a game"));
  EXPECT_EQ(test::SlurpBytes(dir / "g" / "resource.map"), Bytes(6, 0xFF));
  EXPECT_FALSE(std::filesystem::exists(dir / "g" / "src"));
}

TEST(NewGameCli, UsageErrors) {
  TempDir dir;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"new-game"}, {"new-game", "a", "b"}, {"new-game", "a", "--name"}, {"new-game", "a", "--bogus"}}) {
    CliRun r = test::RunCli(args, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("usage: kestrane-cli new-game DIR [--empty] [--name NAME]"));
  }
}

}  // namespace
}  // namespace kestrane
