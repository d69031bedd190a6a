// The output stage of a whole compile: the script saved into the game (in place or appended),
// the object file beside the source, and what a failure at each step leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "support/test_scripts.h"
#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/script_output.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScriptOutputTest : public ::testing::Test {
 protected:
  CompileResult Compile(const std::string& name, const std::string& source, int volume = 1) {
    game.WriteText(name, source);
    CompileRequest request;
    request.source = game.file(name);
    request.paths = paths;
    request.volume = volume;
    return CompileScriptFile(request);
  }
  Bytes Map() const { return *ReadWholeFile(game.file("resource.map")); }
  Bytes Volume() const { return *ReadWholeFile(game.file("resource.001")); }

  test::CompilerGame game;
  CompilePaths paths = game.Paths();
};

TEST_F(ScriptOutputTest, RecompilingTheLastSavedScriptOverwritesInPlaceAnotherAppends) {
  const Bytes oldMap = Map();
  auto first = Compile("rm012.sc", test::kDoorRoomSource);
  ASSERT_TRUE(first.ok) << test::Texts(first.messages)[0];
  EXPECT_THAT(first.messages, IsEmpty());
  // The script, then the grown class and selector tables: each put in front of the map.
  Bytes map = Map();
  ASSERT_EQ(map.size(), oldMap.size() + 18);
  EXPECT_EQ(Le16(map.data() + 12), PackIdentifier(RtScript, 12));
  EXPECT_EQ(Le16(map.data()), PackIdentifier(RtVocab, 997));

  // The tables were saved after it, so the script appends once more; the tables stay.
  ASSERT_TRUE(Compile("rm012.sc", test::kDoorRoomSource).ok);
  EXPECT_EQ(Map().size(), map.size() + 6);
  map = Map();
  EXPECT_EQ(Le16(map.data()), PackIdentifier(RtScript, 12));
  const Bytes script = LoadGameResource(game.path(), RtScript, 12).data;
  ASSERT_FALSE(script.empty());

  // Now it is the last thing saved: same bytes at the same place, map and volume unchanged.
  const size_t volumeSize = Volume().size();
  ASSERT_TRUE(Compile("rm012.sc", test::kDoorRoomSource).ok);
  EXPECT_EQ(Map(), map);
  EXPECT_EQ(Volume().size(), volumeSize);
  EXPECT_EQ(LoadGameResource(game.path(), RtScript, 12).data, script);

  // Another script appends and puts its entry in front.
  ASSERT_TRUE(Compile("rm013.sc", "(script 13)\n(procedure (p))\n").ok);
  const Bytes after = Map();
  EXPECT_EQ(after.size(), map.size() + 6);
  EXPECT_EQ(Le16(after.data()), PackIdentifier(RtScript, 13));
  EXPECT_TRUE(std::equal(map.begin(), map.end(), after.begin() + 6));
  EXPECT_GT(Volume().size(), volumeSize);
}

TEST_F(ScriptOutputTest, AFailedSaveIsReportedAndWritesNothing) {
  const Bytes map = Map();
  auto result = Compile("rm012.sc", test::kDoorRoomSource, 2);  // the game has no resource.002
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(test::Texts(result.messages), ElementsAre("[Error]: Unable to save file: script.012"));
  EXPECT_EQ(Map(), map);
  EXPECT_FALSE(std::filesystem::exists(game.file("rm012.sco")));
  EXPECT_TRUE(LoadGameResource(game.path(), RtVocab, 996).data.empty());
}

TEST_F(ScriptOutputTest, ObjectFileListsPublicsClassesAndLocalsAndIsReadBack) {
  auto result = Compile("Rm012.sc",
                        "(script 12)\n(publics Foo go)\n(local a b[2] c)\n(procedure public (go))\n"
                        "(class Door (properties open 5) (method (init)))\n");
  ASSERT_TRUE(result.ok) << test::Texts(result.messages)[0];
  CompileMessages messages;
  auto file = ReadObjectFile({game.path()}, "Rm012", false, messages);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->scriptNumber, 12);
  std::vector<std::string> publics;
  for (const auto& p : file->publics) publics.push_back(p.name + "=" + std::to_string(p.number));
  EXPECT_THAT(publics, ElementsAre("Foo=0", "go=1"));
  ASSERT_EQ(file->classes.size(), 1u);
  EXPECT_EQ(file->classes[0].name, "Door");
  EXPECT_EQ(file->classes[0].superClass, -1);
  EXPECT_THAT(file->classes[0].propertyValues, ElementsAre(5));
  EXPECT_EQ(file->classes[0].methodSelectors.size(), 1u);
  EXPECT_THAT(file->variables, ElementsAre("a", "b", "", "c"));

  // Another script uses it: the public procedure is called as export 1 of script 12.
  auto user = Compile("rm013.sc", "(script 13)\n(use \"rm012\")\n(instance d of Door)\n(procedure (p) (go))\n");
  EXPECT_TRUE(user.ok) << test::Texts(user.messages)[0];
}

TEST_F(ScriptOutputTest, AnObjectFileThatCannotBeWrittenLeavesTheGameAsItWas) {
  paths.objectOutput = (game.file("missing") / "folder").string();
  const Bytes map = Map();
  auto result = Compile("rm012.sc", test::kDoorRoomSource);
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(test::Texts(result.messages), ElementsAre("[Error]: Unable to open file: rm012.sco for writing!"));
  EXPECT_EQ(Map(), map);  // neither the script nor Door's class number was saved
}

TEST_F(ScriptOutputTest, LayoutErrorsEndTheCompileBeforeTheSave) {
  const Bytes map = Map();
  auto result = Compile("rm012.sc", "(script 12)\n(publics a)\n(procedure public (a))\n(procedure public (b))\n");
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(test::Texts(result.messages), ElementsAre(testing::HasSubstr("Not all publics prototyped!")));
  EXPECT_EQ(Map(), map);
}

// A compile into the game the application has open records the script and the grown tables in
// that game's catalogue, as a reload would find them, so its lists show them at once.
TEST(CompileIntoOpenGame, TheCatalogueRecordsTheScriptAndTheTables) {
  test::CompilerGame game(test::CliCompileGame());
  SilentHost host;
  Game open(host);
  ASSERT_TRUE(open.LoadGame(game.path()));
  game.WriteText("lib002.sc", test::kActorLibrarySource);
  CompileRequest request;
  request.source = game.file("lib002.sc");
  request.paths = game.Paths();
  request.openGame = &open;
  for (const char* pass : {"first compile", "recompile"}) {
    const CompileResult result = CompileScriptFile(request);
    ASSERT_TRUE(result.ok) << pass;
    EXPECT_EQ(test::CatalogueRecords(open), test::ReloadedRecords(open)) << pass;
    ResourceEntry* script = open.catalogue().LastEntryOfType(RtScript);
    ASSERT_NE(script, nullptr) << pass;
    EXPECT_EQ(script->number, 2) << pass;
    EXPECT_EQ(ReadResource(open, *script).data, LoadGameResource(game.path(), RtScript, 2).data) << pass;
  }
}

}  // namespace
}  // namespace kestrane
