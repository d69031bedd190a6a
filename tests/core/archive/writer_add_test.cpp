/*
 * Adds resources to a written two-volume SCI0 game and checks the bytes of the map and volume
 * files, the catalogue entry returned, and what a fresh load reads back. The fixture writes the
 * game to a temporary folder and opens it in SetUp. Other tests cover refusals that must leave
 * every file as it was, a read-only later map layout, upper-case file names, the compact location
 * form, and exporting a type as standalone files.
 */
#include <gtest/gtest.h>

#include "core/archive/resource_writer.h"
#include "core/archive/standalone.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::FileBytes;
using test::GameBuilder;
using test::MapRecords;
using test::Payload;
using test::RecordingHost;
using test::TempDir;

class AddResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(test::TwoVolumeGame()); }
  void Open(const GameBuilder& builder) {
    builder.write(dir.path());
    ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
    // Loading may itself report; clearing here lets each test expect only what its own calls
    // report.
    host.reports.clear();
  }
  Bytes Map() const { return FileBytes(dir / "resource.map"); }
  // Builds only single-digit volume names, which is all the two-volume game needs.
  Bytes Volume(int v) const { return FileBytes(dir / ("resource.00" + std::to_string(v))); }

  TempDir dir;
  RecordingHost host;
  // The game is declared after the host, so the host it is given is built first.
  Game game{host};
};

TEST_F(AddResourceTest, NewRecordGoesInFrontAndDataAtTheEndOfTheVolume) {
  const Bytes oldMap = Map(), oldVolume = Volume(1), oldVolume0 = Volume(0);
  const Bytes data = test::ViewPayload(50);

  ResourceEntry* entry = AddResource(game, data, RtView, 5, 1);

  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(host.reports.empty());
  const Bytes map = Map();
  // A record is six bytes: a 16-bit identifier and a 32-bit location word.
  ASSERT_EQ(map.size(), oldMap.size() + 6);
  const auto records = MapRecords(map);
  EXPECT_EQ(records.front().first, PackIdentifier(RtView, 5));
  // The data goes on the end of volume 1, so the record points at the volume's old size.
  EXPECT_EQ(records.front().second, PackLocation(1, uint32_t(oldVolume.size())));
  EXPECT_EQ(Bytes(map.begin() + 6, map.end()), oldMap);  // older records keep their order

  // Volume entry: identifier, length + 4, length, method 0, the bytes.
  const Bytes volume = Volume(1);
  Bytes expected = oldVolume;
  PutLe16(expected, PackIdentifier(RtView, 5));
  // This word counts the data plus the two 16-bit words after it, hence length + 4.
  PutLe16(expected, uint32_t(data.size() + 4));
  PutLe16(expected, uint32_t(data.size()));
  PutLe16(expected, 0);
  expected.insert(expected.end(), data.begin(), data.end());
  EXPECT_EQ(volume, expected);
  // Package 1 names volume 1 only, so volume 0 must be untouched.
  EXPECT_EQ(Volume(0), oldVolume0);

  // The returned entry is the catalogue's last view and carries the offset and sizes just written;
  // with method 0 the packed and unpacked sizes are equal.
  EXPECT_EQ(entry, game.catalogue().LastEntryOfType(RtView));
  EXPECT_EQ(entry->volume, 1);
  EXPECT_EQ(entry->number, 5);
  EXPECT_EQ(entry->offset, oldVolume.size());
  EXPECT_EQ(entry->packedSize, data.size());
  EXPECT_EQ(entry->unpackedSize, data.size());
  EXPECT_EQ(entry->method, 0);
  auto read = ReadResource(game, *entry);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read.data, data);
  // A fresh load must read View 5 back with exactly these bytes as its only version.
  EXPECT_EQ(test::ReadContents(dir.path()).at(std::make_pair(int(RtView), 5)), std::vector<Bytes>{data});
}

TEST_F(AddResourceTest, SavingTwiceKeepsThreeRecordsNewestFirst) {
  const Bytes first = Payload(60, 20), second = Payload(61, 25);
  ASSERT_NE(AddResource(game, first, RtText, 1, 1), nullptr);
  ASSERT_NE(AddResource(game, second, RtText, 1, 1), nullptr);

  const auto records = MapRecords(Map());
  int textOne = 0;
  // Matching identifier words are counted: the original Text 1 plus two saves makes three.
  for (const auto& r : records) textOne += r.first == PackIdentifier(RtText, 1);
  EXPECT_EQ(textOne, 3);
  EXPECT_EQ(records[0].first, PackIdentifier(RtText, 1));
  EXPECT_EQ(records[1].first, PackIdentifier(RtText, 1));
  // In this session the catalogue appends: the older entry first, the two new ones after.
  std::vector<uint16_t> numbers;
  for (auto* e : game.catalogue().entries(RtText)) numbers.push_back(e->number);
  // The 4 is the fixture's Text 4; the original Text 1 stays in front of both new entries.
  EXPECT_EQ(numbers, (std::vector<uint16_t>{1, 4, 1, 1}));
  // A fresh load lists map order: the newest save first.
  const auto contents = test::ReadContents(dir.path());
  ASSERT_EQ(contents.at(test::Key(RtText, 1)).size(), 3u);
  EXPECT_EQ(contents.at(test::Key(RtText, 1))[0], second);
  EXPECT_EQ(contents.at(test::Key(RtText, 1))[1], first);
}

TEST_F(AddResourceTest, RefusalsReportAndLeaveTheFilesAsTheyWere) {
  struct Case {
    const char* what;
    int type, number, package;
    size_t size;
    std::string message;
  };
  // Each case is refused before any file changes: a number outside 0..999 (-1 included), a package
  // outside 1..63, a package whose volume file does not exist, and data kMaxWritableLength bytes
  // long.
  const std::vector<Case> cases = {
      {"number above 999", RtText, 1000, 1, 10, "Please specify a resource number between 0 and 999."},
      {"no number", RtText, -1, 1, 10, "Please specify a resource number between 0 and 999."},
      {"package 0", RtText, 7, 0, 10, "Please specify a resource package between 1 and 63."},
      {"package 64", RtText, 7, 64, 10, "Please specify a resource package between 1 and 63."},
      {"missing volume", RtText, 7, 2, 10, "Unable to open file " + (dir / "resource.002").string() + "!"},
      {"too long", RtText, 7, 1, kMaxWritableLength,
       "Unable to add Text.007! A resource must be smaller than 65532 bytes."},
  };
  const Bytes map = Map(), v0 = Volume(0), v1 = Volume(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reports are cleared so each case expects just its own message.
    host.reports.clear();
    EXPECT_EQ(AddResource(game, Payload(7, c.size), c.type, c.number, c.package), nullptr);
    EXPECT_EQ(host.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Map(), map);
    EXPECT_EQ(Volume(0), v0);
    EXPECT_EQ(Volume(1), v1);
  }
  // The largest resource that fits is written.
  EXPECT_NE(AddResource(game, Payload(8, kMaxWritableLength - 1), RtText, 7, 1), nullptr);
}

TEST_F(AddResourceTest, MissingOrTinyMapIsReported) {
  std::filesystem::remove(dir / "resource.map");
  // With the map gone, the add fails when it opens the map.
  EXPECT_EQ(AddResource(game, Payload(1, 4), RtText, 9, 1), nullptr);
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to open file " + (dir / "resource.map").string() + "!"});

  host.reports.clear();
  test::GameBuilder().write(dir.path());  // no records: the terminator alone would be 6 bytes
  // A 5-byte map gets past opening and is caught by the size check instead.
  std::filesystem::resize_file(dir / "resource.map", 5);
  EXPECT_EQ(AddResource(game, Payload(1, 4), RtText, 9, 1), nullptr);
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Invalid resource.map file! File too small!"});
}

TEST_F(AddResourceTest, LaterGenerationsAreReadOnly) {
  TempDir other;
  GameBuilder b(test::MapLayout::Sci1Six);
  b.add(RtText, 1, Payload(1, 10));
  b.write(other.path());
  RecordingHost h;
  Game sci1(h);
  ASSERT_TRUE(sci1.LoadGame(other.path().string()));
  h.reports.clear();
  const Bytes map = FileBytes(other / "resource.map");
  // A Sci1Six game opens, but adding to it is refused with a plain message, not an error, and its
  // map stays byte for byte the same.
  EXPECT_EQ(AddResource(sci1, Payload(2, 10), RtText, 2, 1), nullptr);
  EXPECT_EQ(h.reports.size(), 1u);
  EXPECT_EQ(h.reports[0].kind, MessageKind::Message);
  EXPECT_EQ(h.reports[0].text, "Sorry! Unimplemented!");
  EXPECT_EQ(FileBytes(other / "resource.map"), map);
}

TEST(AddResourceNames, UpperCaseFilesAreRewrittenUnderTheirOwnNames) {
  TempDir dir;
  auto builder = test::TwoVolumeGame();
  builder.upperCaseNames().write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  ASSERT_NE(AddResource(game, Payload(3, 12), RtText, 8, 1), nullptr);
  std::vector<std::string> names;
  // The names are sorted because directory_iterator gives no order; the list shows no lower-case
  // copies were made.
  for (const auto& item : std::filesystem::directory_iterator(dir.path())) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"RESOURCE.000", "RESOURCE.001", "RESOURCE.MAP"}));
  EXPECT_EQ(test::ReadContents(dir.path()).at(test::Key(RtText, 8)).front(), Payload(3, 12));
}

// A map in the compact form (volume in the top 4 bits) keeps naming the right volumes when a
// record in the standard form is put in front of it.
TEST(AddResourceNames, CompactMapKeepsEveryLocation) {
  TempDir dir;
  test::WriteCompactMapGame(dir.path(), Payload(1, 20), Payload(2, 20));
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
  const auto before = test::ReadContents(dir.path());

  ASSERT_NE(AddResource(game, Payload(9, 16), RtText, 3, 1), nullptr);

  // Every other resource must read back as before, which holds only if the compact records still
  // name their own volumes behind the new record.
  auto expected = before;
  expected[{RtText, 3}] = {Payload(9, 16)};
  EXPECT_EQ(test::ReadContents(dir.path()), expected);
}

TEST_F(AddResourceTest, ExportTypeWritesEveryEntryAsAStandaloneFile) {
  TempDir out;
  // The fixture's two texts are each written as a standalone file named by ResourceName.
  EXPECT_EQ(ExportType(game, out.path(), RtText), ExportOutcome::Written);
  EXPECT_EQ(FileBytes(out / "Text.001"), MakeStandalone(RtText, Payload(1, 40)));
  EXPECT_EQ(FileBytes(out / "Text.004"), MakeStandalone(RtText, Payload(4, 300)));

  // A volume that has gone makes the export report failure.
  std::filesystem::remove(dir / "resource.001");
  TempDir out2;
  // Text 4 lives in volume 1, so its read fails, while Text 1 from volume 0 is still written.
  EXPECT_EQ(ExportType(game, out2.path(), RtText), ExportOutcome::SomeFailed);
  EXPECT_EQ(FileBytes(out2 / "Text.001"), MakeStandalone(RtText, Payload(1, 40)));
}

}  // namespace
}  // namespace kestrane
