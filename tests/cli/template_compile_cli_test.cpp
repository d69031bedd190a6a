// A new game made from the template compiles its own scripts in place, as its maker and the
// script editor compile them: the game has no parser word list (vocab.900) and needs none until
// a script uses a said string.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/archive/folder_reader.h"
#include "core/archive/resource_types.h"
#include "core/scripts/room_script.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

using ::testing::HasSubstr;
using test::CliRun;
using test::TempDir;

struct ResourceId {
  int type;
  int number;
};

// The template's scripts in the order they use each other, and what compiling them writes.
const char* const kScripts[] = {"obj", "view", "game", "dialog", "main"};
const ResourceId kCompiled[] = {{RtScript, 999}, {RtScript, 998}, {RtScript, 997}, {RtScript, 996},
                                {RtScript, 0},   {RtVocab, 996},  {RtVocab, 997}};

class TemplateCompileCli : public ::testing::Test {
 protected:
  void SetUp() override {
    CliRun made = Cli({"new-game", game().string()});
    ASSERT_EQ(made.status, 0) << made.err;
  }
  std::filesystem::path game() const { return m_dir / "quest"; }
  CliRun Cli(const std::vector<std::string>& args) const { return test::RunCli(args, m_dir.path()); }
  Bytes ObjectFile(const std::string& script) const { return test::SlurpBytes(game() / "src" / (script + ".sco")); }
  CliRun Compile(const std::string& script) const {
    return Cli({"compile", game().string(), (game() / "src" / (script + ".sc")).string()});
  }

  TempDir m_dir;
};

TEST_F(TemplateCompileCli, EveryScriptRecompilesInPlaceToWhatTheTemplateHolds) {
  std::vector<Bytes> before;
  for (const auto& id : kCompiled) {
    auto data = ReadFolderResource(game(), id.type, id.number);
    ASSERT_TRUE(data) << ResourceName(id.type, id.number);
    before.push_back(*data);
  }
  std::vector<Bytes> objectFiles;
  for (const char* script : kScripts) objectFiles.push_back(ObjectFile(script));

  for (const char* script : kScripts) {
    CliRun compiled = Compile(script);
    ASSERT_EQ(compiled.status, 0) << script << ": " << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "") << script;
  }

  // The game still opens, and every script, table and object file is the one the template
  // build made from the same sources.
  CliRun info = Cli({"info", game().string()});
  ASSERT_EQ(info.status, 0) << info.err;
  for (size_t i = 0; i < std::size(kCompiled); ++i) {
    const auto& id = kCompiled[i];
    EXPECT_EQ(ReadFolderResource(game(), id.type, id.number), before[i]) << ResourceName(id.type, id.number);
  }
  for (size_t i = 0; i < std::size(kScripts); ++i)
    EXPECT_EQ(ObjectFile(kScripts[i]), objectFiles[i]) << kScripts[i];
  EXPECT_FALSE(ReadFolderResource(game(), RtVocab, 900));
}

// The source the New Room dialog writes, with the object files it ticks in a new game, compiles
// against the template into script N whose public entry is the room, for a room that shows its own
// picture and one that shows another.
TEST_F(TemplateCompileCli, AGeneratedRoomCompilesAgainstTheTemplate) {
  struct Room {
    int number;
    int picture;
  };
  for (const Room room : {Room{1, 1}, Room{42, 0}}) {
    SCOPED_TRACE(room.number);
    std::ofstream(game() / "src" / RoomScriptFileName(room.number))
        << RoomScriptText(room.number, room.picture, {"game", "main", "obj"});

    CliRun compiled = Compile(RoomScriptName(room.number));
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");
    CliRun summary = Cli({"summary", game().string(), "script", std::to_string(room.number)});
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_THAT(summary.out, HasSubstr("Total Public: 1"));
    EXPECT_THAT(summary.out, HasSubstr("(instance " + RoomScriptName(room.number) + ")"));
    EXPECT_THAT(summary.out, HasSubstr("(instance RoomScript)"));
  }
}

// Said strings need the word list: the compile fails naming it, and the game is left as it was.
TEST_F(TemplateCompileCli, ASaidStringWithoutAWordListFailsAndKeepsTheGame) {
  std::ofstream(game() / "src" / "rm001.sc")
      << "(script 1)\n(include \"sci.sh\")\n(use \"obj\")\n(instance public thing of Obj\n"
         "  (method (handleEvent event) (if (Said('look')) (send event:claimed(1))))\n)\n";
  const Bytes map = test::SlurpBytes(game() / "resource.map");
  const Bytes volume = test::SlurpBytes(game() / "resource.001");

  CliRun compiled = Compile("rm001");
  EXPECT_EQ(compiled.status, 1);
  EXPECT_THAT(compiled.err, HasSubstr("Unable to open vocab.900 for reading!"));
  EXPECT_EQ(test::SlurpBytes(game() / "resource.map"), map);
  EXPECT_EQ(test::SlurpBytes(game() / "resource.001"), volume);
  EXPECT_FALSE(std::filesystem::exists(game() / "src" / "rm001.sco"));
}

}  // namespace
}  // namespace kestrane
