/*
 * Exercises the map edits of the resource writer against a freshly written two-volume game:
 * FindMapEntry locating an entry's record, RemoveResource dropping a record, and RenumberResource
 * rewriting both the map record and the volume header. Each test starts from a loaded game with an
 * empty report list, so every text it expects is one its own calls produced. The tests check the
 * files on disk as well as the catalogue entries, including that a refused or failed edit leaves
 * the map and the folder unchanged.
 */
#include <gtest/gtest.h>

#include "core/archive/resource_writer.h"
#include "core/archive/write_journal.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::FileBytes;
using test::MapRecords;
using test::Payload;
using test::RecordingHost;
using test::TempDir;

// The fixture gives each test its own temporary folder holding the game files, and a Game loaded
// from that folder.
class MapEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TwoVolumeGame().write(dir.path());
    // A failed load prints the host's collected texts, so the reason shows in the test output.
    ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
    // Clearing the reports here keeps messages from loading out of every test's expectations.
    host.reports.clear();
  }
  // The map is read from disk on each call, so comparisons always see the bytes as they are after
  // an edit.
  Bytes Map() const { return FileBytes(dir / "resource.map"); }
  // Returns null when the catalogue holds no such entry, which is how the tests check that a
  // removed or renumbered entry is gone.
  ResourceEntry* Entry(int type, int number) { return game.catalogue().FindEntry(type, number, -1, -1); }
  // The names are sorted so the comparison does not depend on the order directory_iterator yields
  // them.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir.path())) names.push_back(item.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  RecordingHost host;
  // Declared after host because Game is built with a reference to it, and members initialise in
  // declaration order.
  Game game{host};
};

TEST_F(MapEditTest, FindMapEntryGivesTheRecordPosition) {
  const auto found = FindMapEntry(game, *Entry(RtView, 3));
  ASSERT_TRUE(found);
  // Records are six bytes each, so the seventh record starts at 6 * 6 = 36.
  EXPECT_EQ(found->position, 6u * 6);  // the seventh record written
  EXPECT_EQ(found->map, Map());
  EXPECT_EQ(found->mapPath, dir / "resource.map");
}

// A copy whose number and type still match is refused once its offset or volume differs, so the
// lookup compares all four fields.
TEST_F(MapEditTest, FindMapEntryMatchesVolumeAndOffsetToo) {
  ResourceEntry moved = *Entry(RtText, 1);
  moved.offset += 1;
  EXPECT_FALSE(FindMapEntry(game, moved));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Could not locate resource Text.001 in the resource.map!"});
  host.reports.clear();
  ResourceEntry otherVolume = *Entry(RtText, 1);
  otherVolume.volume = 1;
  EXPECT_FALSE(FindMapEntry(game, otherVolume));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Could not locate resource Text.001 in the resource.map!"});
}

// Records after the removed one move down by one and the last record is written again, so the map
// keeps its length and ends with the terminator twice.
TEST_F(MapEditTest, RemovingTheFirstRecordKeepsTheLengthAndDoublesTheTerminator) {
  const Bytes old = Map();
  const auto oldRecords = MapRecords(old);
  ResourceEntry* view0 = Entry(RtView, 0);  // the first record written

  ASSERT_TRUE(RemoveResource(game, *view0));

  const Bytes map = Map();
  ASSERT_EQ(map.size(), old.size());
  auto expected = oldRecords;
  expected.erase(expected.begin());
  expected.push_back(oldRecords.back());
  EXPECT_EQ(MapRecords(map), expected);
  // The removed entry stays in memory but is marked unlinked, and the catalogue no longer finds
  // it.
  EXPECT_EQ(view0->type, kUnlinkedType);
  EXPECT_EQ(Entry(RtView, 0), nullptr);
}

TEST_F(MapEditTest, RemovedResourceIsGoneAfterAReloadAndTheRestIntact) {
  auto before = test::ReadContents(dir.path());
  const Bytes volume = FileBytes(dir / "resource.000");
  ASSERT_TRUE(RemoveResource(game, *Entry(RtSound, 2)));
  before.erase({RtSound, 2});
  EXPECT_EQ(test::ReadContents(dir.path()), before);
  EXPECT_EQ(FileBytes(dir / "resource.000"), volume);  // the bytes stay until a rebuild
}

// Number 44 names no record, so the removal fails with the lookup message and leaves the map byte
// for byte as it was.
TEST_F(MapEditTest, RemovingAnEntryTheMapDoesNotHoldFails) {
  ResourceEntry ghost = *Entry(RtText, 4);
  ghost.number = 44;
  const Bytes map = Map();
  EXPECT_FALSE(RemoveResource(game, ghost));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Could not locate resource Text.044 in the resource.map!"});
  EXPECT_EQ(Map(), map);
}

TEST_F(MapEditTest, RenumberingView3ToPic3RewritesMapAndVolumeHeader) {
  ResourceEntry* view3 = Entry(RtView, 3);
  const uint32_t offset = view3->offset;
  const size_t record = FindMapEntry(game, *view3)->position;
  const Bytes data = test::ViewPayload(3);

  // The record position and offset are taken before the call, because the renumber must keep the
  // resource at the same place in the same volume.
  ResourceEntry* pic3 = RenumberResource(game, *view3, RtPic, 3);

  ASSERT_NE(pic3, nullptr) << ::testing::PrintToString(host.texts());
  const Bytes map = Map();
  EXPECT_EQ(map[record], 0x03);  // low byte, then type * 8 + the number's bits 8..10
  EXPECT_EQ(map[record + 1], 0x08);
  const Bytes volume = FileBytes(dir / "resource.001");
  // The volume's copy of the header, at the resource's offset, gets the same two bytes as the map
  // record.
  EXPECT_EQ(volume[offset], 0x03);
  EXPECT_EQ(volume[offset + 1], 0x08);
  EXPECT_EQ(pic3->type, RtPic);
  EXPECT_EQ(pic3->number, 3);
  EXPECT_EQ(pic3->volume, 1);
  EXPECT_EQ(pic3->offset, offset);
  EXPECT_EQ(Entry(RtView, 3), nullptr);
  // Reading through the new entry returns the original view payload, so only the header bytes
  // changed.
  auto read = ReadResource(game, *pic3);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read.data, data);
  // The commit leaves nothing behind.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"resource.000", "resource.001", "resource.map"}));
}

TEST_F(MapEditTest, RenumberNumbersAboveTheElevenBitsUseTheHighBits) {
  ResourceEntry* text4 = Entry(RtText, 4);
  // 999 is 0x3E7: 0xE7 goes in the low byte and 3 in the high number bits of the second byte.
  ResourceEntry* renamed = RenumberResource(game, *text4, RtText, 0x3E7);  // 999
  ASSERT_NE(renamed, nullptr);
  const auto contents = test::ReadContents(dir.path());
  EXPECT_EQ(contents.count(test::Key(RtText, 4)), 0u);
  EXPECT_EQ(contents.at(test::Key(RtText, 999)).front(), Payload(4, 300));
}

TEST_F(MapEditTest, RenumberRefusalsLeaveTheFiles) {
  const Bytes map = Map(), volume = FileBytes(dir / "resource.001");
  // 1000 and -1 fall outside 0..999, and a script header target is refused as unimplemented, each
  // with one message and no file change.
  EXPECT_EQ(RenumberResource(game, *Entry(RtView, 3), RtPic, 1000), nullptr);
  EXPECT_EQ(RenumberResource(game, *Entry(RtView, 3), RtPic, -1), nullptr);
  EXPECT_EQ(RenumberResource(game, *Entry(RtView, 3), RtScriptHeader, 3), nullptr);
  EXPECT_EQ(host.texts(), (std::vector<std::string>{"The resource number must be between 0 and 999!",
                                                    "The resource number must be between 0 and 999!",
                                                    "Sorry! Unimplemented!"}));
  // Deleting the volume makes the header rewrite fail on opening the file, which must stop the
  // edit before the map is written.
  std::filesystem::remove(dir / "resource.001");
  host.reports.clear();
  EXPECT_EQ(RenumberResource(game, *Entry(RtView, 3), RtPic, 3), nullptr);
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to open file " + (dir / "resource.001").string() + "!"});
  EXPECT_EQ(Map(), map);
  // No journal or temporary file remains after the failed edit.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"resource.000", "resource.map"}));
}

}  // namespace
}  // namespace kestrane
