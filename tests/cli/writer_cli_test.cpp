// kestrane-cli add, remove, renumber and rebuild, each checked through list and extract.
#include <gtest/gtest.h>

#include <fstream>

#include "core/archive/standalone.h"
#include "writer_game.h"

namespace kestrane {
namespace {

using test::Numbered;
using test::RunCli;
using test::TempDir;

// The temporary stream is flushed and closed at the end of the statement, before any CLI run reads
// the file.
void WriteBytes(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

class WriterCliTest : public ::testing::Test {
 protected:
  // Writes the starting game and records its eight resources through list and extract, so each
  // test can state its result as an edit of `before`.
  void SetUp() override {
    std::filesystem::create_directories(game);
    test::WriterGame().write(game);
    before = test::ReadThroughCli(game, scratch.path());
    ASSERT_EQ(before.size(), 8u);
  }
  // Sorted, so the comparison does not depend on directory iteration order.
  std::vector<std::string> GameFiles() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(game)) names.push_back(item.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir scratch;
  // Initialised from `scratch`, which must stay declared before this member so it is constructed
  // first.
  std::filesystem::path game = scratch / "game";
  std::map<std::pair<int, int>, Bytes> before;
};

TEST_F(WriterCliTest, AddTakesTypeFromTheHeaderAndNumberFromTheName) {
  // The type comes from the standalone header and the number from the extension, including
  // "Sound.002" with its capital letter.
  WriteBytes(scratch / "text.007", MakeStandalone(RtText, Numbered(7, 21)));
  WriteBytes(scratch / "Sound.002", MakeStandalone(RtSound, Numbered(8, 22)));
  const auto run = RunCli({"add", game.string(), (scratch / "text.007").string(), (scratch / "Sound.002").string()},
                          scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("added Text.007 to resource.001"), std::string::npos) << run.out;

  auto expected = before;
  expected[{RtText, 7}] = Numbered(7, 21);
  // Sound 2 already existed; `ReadThroughCli` keeps only the first listed entry per key, so seeing
  // the new bytes means the added entry is listed ahead of the old one.
  expected[{RtSound, 2}] = Numbered(8, 22);  // the new version comes first
  EXPECT_EQ(test::ReadThroughCli(game, scratch.path()), expected);
}

TEST_F(WriterCliTest, AddWithNumberAndPackageOptions) {
  // The name has no numeric extension, so the number must come from `--number`.
  WriteBytes(scratch / "mytext", MakeStandalone(RtText, Numbered(9, 10)));
  const auto run =
      RunCli({"add", game.string(), (scratch / "mytext").string(), "--number", "42", "--package", "1"}, scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadThroughCli(game, scratch.path()).at(test::Key(RtText, 42)), Numbered(9, 10));
}

TEST_F(WriterCliTest, AddRefusals) {
  WriteBytes(scratch / "mytext", MakeStandalone(RtText, Numbered(9, 10)));
  WriteBytes(scratch / "bad.001", Bytes{0x90, 0x00, 1, 2});
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // In order: no number can be derived, package 0 is outside 1..63, package 3 has no volume file,
  // and a file whose header is rejected.
  const std::vector<Case> cases = {
      {{(scratch / "mytext").string()}, "error: Please specify a resource number between 0 and 999."},
      {{(scratch / "mytext").string(), "--number", "5", "--package", "0"},
       "error: Please specify a resource package between 1 and 63."},
      {{(scratch / "mytext").string(), "--number", "5", "--package", "3"},
       "error: Unable to open file " + (game / "resource.003").string() + "!"},
      {{(scratch / "bad.001").string()}, "error: The file your are trying to add, " + (scratch / "bad.001").string() +
                                             ", is not a valid SCI resource, or does not contain a valid header"},
  };
  // Every refusal must leave resource.map byte for byte unchanged.
  const Bytes map = test::SlurpBytes(game / "resource.map");
  for (const auto& c : cases) {
    std::vector<std::string> args{"add", game.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunCli(args, scratch.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  EXPECT_EQ(test::SlurpBytes(game / "resource.map"), map);
}

TEST_F(WriterCliTest, RemoveTakesTheResourceOut) {
  // Type names are matched without regard to case.
  const auto run = RunCli({"remove", game.string(), "sound", "2"}, scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  auto expected = before;
  expected.erase({RtSound, 2});
  EXPECT_EQ(test::ReadThroughCli(game, scratch.path()), expected);

  const auto missing = RunCli({"remove", game.string(), "Text", "99"}, scratch.path());
  EXPECT_EQ(missing.status, 1);
  // The missing resource is named with a three-digit zero-padded number.
  EXPECT_NE(missing.err.find("error: Text.099 is not in the game"), std::string::npos) << missing.err;
}

TEST_F(WriterCliTest, RenumberMovesTheResource) {
  // Renumbering can change the type as well as the number.
  const auto run = RunCli({"renumber", game.string(), "Text", "3", "Pic", "3"}, scratch.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "renumbered Text.003 to Pic.003\n");
  auto expected = before;
  // The bytes are copied before the Text entry is erased.
  expected[{RtPic, 3}] = expected.at({RtText, 3});
  expected.erase({RtText, 3});
  EXPECT_EQ(test::ReadThroughCli(game, scratch.path()), expected);
}

TEST_F(WriterCliTest, RebuildLeavesOneVolumeWithTheCurrentResources) {
  // Adding Text 1 again leaves a superseded older entry, which gives rebuild something to drop.
  WriteBytes(scratch / "text.001", MakeStandalone(RtText, Numbered(11, 12)));
  ASSERT_EQ(RunCli({"add", game.string(), (scratch / "text.001").string()}, scratch.path()).status, 0);
  // Captured after the add, so the expected view includes the new Text 1.
  auto expected = test::ReadThroughCli(game, scratch.path());

  const auto run = RunCli({"rebuild", game.string()}, scratch.path());

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Rebuilding Resources...Done!");
  EXPECT_NE(run.out.find("Space Freed: "), std::string::npos);
  // Resources that were spread over two volumes end up in the single file resource.001 beside the
  // map.
  EXPECT_EQ(GameFiles(), (std::vector<std::string>{"resource.001", "resource.map"}));
  EXPECT_EQ(test::ReadThroughCli(game, scratch.path()), expected);
  const auto again = RunCli({"rebuild", game.string()}, scratch.path());
  // A second rebuild has nothing left to free.
  EXPECT_NE(again.out.find("Space Freed: 0 bytes (0.00 KB)"), std::string::npos) << again.out;
}

}  // namespace
}  // namespace kestrane
