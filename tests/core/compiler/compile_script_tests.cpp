// The driver: class numbers and selectors kept across compiles, and the write-back rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/passes.h"
#include "core/textvocab/vocab_tables.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;

// A game with words and kernels only: no class table, no selector table yet.
test::GameBuilder BareGame() {
  // The game has only the word list and a one-entry kernel table, so the first compile must create
  // both the class table (vocab 996) and the selector table (vocab 997).
  test::GameBuilder b;
  b.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1).add(RtVocab, 999, test::KernelTable({"Load"}), 0, 1);
  return b;
}

// Reads vocab 996 as four-byte records and returns each record's second word, the script that owns
// the class; a class's number is the position of its record.
std::vector<int> ClassScripts(const std::string& game) {
  std::vector<int> out;
  const Bytes data = LoadGameResource(game, RtVocab, 996).data;
  for (size_t pos = 0; pos + 4 <= data.size(); pos += 4) out.push_back(Le16(data.data() + pos + 2));
  return out;
}

int MapEntries(const std::string& game, int type, int number) {
  const Bytes map = *ReadWholeFile(std::filesystem::path(game) / "resource.map");
  int n = 0;
  // Counts map records, six bytes each, whose first little-endian word is the packed type and
  // number, so a rewritten resource that left a second entry would count as more than one.
  for (size_t pos = 0; pos + 6 <= map.size(); pos += 6) n += Le16(map.data() + pos) == PackIdentifier(type, number);
  return n;
}

// Records a plain error as a script that could not be saved, then returns false, so CompileScript
// must report failure.
class FailingOutput : public ScriptOutput {
 public:
  bool WriteScript(Compilation& c) override {
    c.messages.PlainError("Unable to save file: script.%03d", {c.scriptNumber});
    return false;
  }
};

TEST(CompileScript, FirstCompileNumbersClassesAndSelectorsFromZeroAndWritesBothTables) {
  test::CompilerGame game(BareGame());
  auto first = game.Compile("rm012.sc", "(script 12)\n(class A (properties x 1))\n(class B of A (method (init)))");
  ASSERT_TRUE(first.ok) << (first.messages.empty() ? "" : first.messages[0].text);
  EXPECT_TRUE(first.messages.empty());
  // Both classes belong to script 12, at numbers 0 and 1.
  EXPECT_THAT(ClassScripts(game.path()), ElementsAre(12, 12));
  // Properties come first, then the method name.
  EXPECT_THAT(ParseSelectorNames(LoadGameResource(game.path(), RtVocab, 997).data).names, ElementsAre("x", "init"));

  // The second compile finds both tables in the game.
  auto second = game.Compile("rm013.sc", "(script 13)\n(class C (properties x 2 y 3))");
  // C is appended as number 2, and only the new selector y is added, since x is already known.
  ASSERT_TRUE(second.ok);
  EXPECT_THAT(ClassScripts(game.path()), ElementsAre(12, 12, 13));
  EXPECT_THAT(ParseSelectorNames(LoadGameResource(game.path(), RtVocab, 997).data).names, ElementsAre("x", "init", "y"));
}

TEST(CompileScript, RecompiledScriptKeepsItsClassNumbersInSourceOrder) {
  test::CompilerGame game(BareGame());
  ASSERT_TRUE(game.Compile("rm012.sc", "(script 12)\n(class A)\n(class B)").ok);
  ASSERT_TRUE(game.Compile("rm013.sc", "(script 13)\n(class X)").ok);
  // B, A and C come in a new order: A and B swap script 12's earlier numbers in source order, and
  // C takes the next free number after X's.
  ASSERT_TRUE(game.Compile("rm012.sc", "(script 12)\n(class B)\n(class A)\n(class C)").ok);
  EXPECT_THAT(ClassScripts(game.path()), ElementsAre(12, 12, 13, 12));
  // Check the numbers the last compile gave, by running its passes again.
  bool ok = false;
  // Passes runs the compile passes again without saving, so the species numbers just assigned can
  // be read.
  auto c = game.Passes("(script 12)\n(class B)\n(class A)\n(class C)", &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(c->classes[0].species, 0);  // B takes A's old number
  EXPECT_EQ(c->classes[1].species, 1);  // A takes B's old number
  EXPECT_EQ(c->classes[2].species, 3);  // C keeps the number its first compile added
}

TEST(CompileScript, CompileThatAddsNothingLeavesTheTablesUntouched) {
  test::CompilerGame game(BareGame());
  ASSERT_TRUE(game.Compile("rm012.sc", "(script 12)\n(class A (properties x 1))").ok);
  ASSERT_EQ(MapEntries(game.path(), RtVocab, 996), 1);
  ASSERT_EQ(MapEntries(game.path(), RtVocab, 997), 1);
  // Only a property value changes, so no class or selector is new, and each table still has
  // exactly one map entry.
  ASSERT_TRUE(game.Compile("rm012.sc", "(script 12)\n(class A (properties x 5))").ok);
  EXPECT_EQ(MapEntries(game.path(), RtVocab, 996), 1);
  EXPECT_EQ(MapEntries(game.path(), RtVocab, 997), 1);
}

TEST(CompileScript, FailedCompileWritesNoTables) {
  test::CompilerGame game(BareGame());
  auto result = game.Compile("rm012.sc", "(script 12)\n(class A (properties x 1))\n(local 5)");
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(test::Texts(result.messages), ElementsAre("[Error]: rm012.sc(3): Variable name expected."));
  EXPECT_EQ(LoadGameResource(game.path(), RtVocab, 996).status, GameResource::Status::NotFound);

  game.WriteText("ok.sc", "(script 12)\n(class A (properties x 1))");
  CompileRequest request;
  request.source = game.file("ok.sc");
  request.paths = game.Paths();
  FailingOutput output;
  // The source compiles, but FailingOutput refuses to save the script.
  auto unsaved = CompileScript(request, game.bodies, output);
  EXPECT_FALSE(unsaved.ok);
  EXPECT_THAT(test::Texts(unsaved.messages), ElementsAre("[Error]: Unable to save file: script.012"));
  // Neither table is written when the script itself was not saved.
  EXPECT_EQ(LoadGameResource(game.path(), RtVocab, 997).status, GameResource::Status::NotFound);
}

TEST(CompileScript, TableWriteFailuresAreWarningsAfterASuccessfulSave) {
  test::CompilerGame game(BareGame());
  // The output saves the script, then the game's volume 1 goes away before the tables.
  class RemovingOutput : public test::SavingOutput {
   public:
    bool WriteScript(Compilation& c) override {
      const bool ok = SavingOutput::WriteScript(c);
      // Removing volume 1 after the save makes each later table write fail.
      std::filesystem::remove(std::filesystem::path(c.paths.game) / "resource.001");
      return ok;
    }
  } output;
  game.WriteText("a.sc", "(script 12)\n(class A (properties x 1))");
  CompileRequest request;
  request.source = game.file("a.sc");
  request.paths = game.Paths();
  auto result = CompileScript(request, game.bodies, output);
  // The script was saved, so the result stays ok, and each failed table write is a warning that
  // names its file.
  EXPECT_TRUE(result.ok);
  EXPECT_THAT(test::Texts(result.messages), ElementsAre("[Warning]: Unable to write file: vocab.996! File skipped.",
                                                        "[Warning]: Unable to write file: vocab.997! File skipped."));
}

TEST(CompileScript, MissingSourceIsAPlainError) {
  test::CompilerGame game;
  CompileRequest request;
  request.source = game.file("none.sc");
  request.paths = game.Paths();
  test::SavingOutput output;
  auto result = CompileScript(request, game.bodies, output);
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(test::Texts(result.messages),
              ElementsAre("[Error]: Unable to open file: " + game.file("none.sc").string() + " for reading!"));
  // The source could not be opened, so the output was never asked to write.
  EXPECT_EQ(output.calls, 0);
}

}  // namespace
}  // namespace kestrane
