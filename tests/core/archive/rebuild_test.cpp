/*
 * Checks that rebuilding a loaded game's resources writes one fresh volume and map holding only
 * each resource's current bytes, and that each refusal shown leaves the game's files as they were.
 * RebuildTest writes a builder's game into a scratch folder, loads it through Game, then clears
 * the host's reports so each test sees only what its own calls report. Most tests snapshot file
 * names and bytes before calling RebuildResources and compare them after; others check the
 * returned sizes, the progress callback, and reads from a volume that shrinks while mapped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/archive/rebuild.h"
#include "core/archive/resource_writer.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::FileBytes;
using test::MapRecords;
using test::Payload;
using test::RecordingHost;
using test::TempDir;

// Sorted so that comparisons do not depend on the order in which the directory iterator yields
// entries.
std::vector<std::string> FolderNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(dir)) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// True when the needle's bytes appear anywhere in the haystack as one contiguous run; used to see
// whether a payload still sits in a volume file.
bool Contains(const Bytes& haystack, const Bytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

class RebuildTest : public ::testing::Test {
 protected:
  // The ASSERT ends only this helper, not the test; the reports from loading are printed on
  // failure and then cleared so later expectations see only the rebuild's own messages.
  void Open(const test::GameBuilder& builder) {
    builder.write(dir.path());
    ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
    host.reports.clear();
  }
  uint64_t Size(const std::string& name) const { return std::filesystem::file_size(dir / name); }

  TempDir dir;
  RecordingHost host;
  // Declared after host, so host is already built when Game takes it; members are initialised in
  // declaration order.
  Game game{host};
};

TEST_F(RebuildTest, TwoVolumesAndADuplicateBecomeOneVolumeInMapOrder) {
  Open(test::TwoVolumeGame());
  const Bytes newest = Payload(90, 33);
  // Storing Text 1 again leaves the old copy in its volume and gives the map a second record for
  // the same id, which the rebuild has to reduce to one.
  ASSERT_NE(AddResource(game, newest, RtText, 1, 1), nullptr);
  // Taken after the add, so the old total includes the newly appended copy.
  const uint64_t oldTotal = Size("resource.000") + Size("resource.001");
  const auto oldRecords = MapRecords(FileBytes(dir / "resource.map"));
  // The current version of every resource, read before the rebuild, is what the rebuilt files must
  // still yield.
  auto expected = test::Current(test::ReadContents(dir.path()));

  const auto result = RebuildResources(game);

  ASSERT_TRUE(result) << ::testing::PrintToString(host.texts());
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"resource.001", "resource.map"}));
  const Bytes volume = FileBytes(dir / "resource.001");
  const auto records = MapRecords(FileBytes(dir / "resource.map"));
  // One record per resource, first records in the old map's order, then the terminator.
  std::vector<uint16_t> expectedIds;
  // The 0xFFFF terminator is skipped, and each id is kept only at its first record, which is the
  // order the rebuilt map must follow.
  for (const auto& r : oldRecords) {
    if (r.first != 0xFFFF && std::find(expectedIds.begin(), expectedIds.end(), r.first) == expectedIds.end())
      expectedIds.push_back(r.first);
  }
  ASSERT_EQ(records.size(), expectedIds.size() + 1);
  uint32_t offset = 0;
  for (size_t i = 0; i < expectedIds.size(); ++i) {
    EXPECT_EQ(records[i].first, expectedIds[i]);
    // The record stores the entry's offset with 0x4000000 ORed in; an entry at offset 0x20 is
    // recorded as 0x4000020.
    EXPECT_EQ(records[i].second, offset | 0x4000000);
    EXPECT_EQ(Le16(&volume[offset]), expectedIds[i]);
    // Each entry starts with four bytes whose word at +2 counts the bytes after those four; a
    // 10-byte stored payload has 14 there and takes 18 bytes, so the next entry starts 18 further
    // on.
    offset += 4 + Le16(&volume[offset + 2]);
  }
  EXPECT_EQ(offset, volume.size());
  EXPECT_EQ(records.back(), std::make_pair(uint16_t(0xFFFF), uint32_t(0xFFFFFFFF)));

  const auto contents = test::ReadContents(dir.path());
  for (const auto& [key, versions] : contents) EXPECT_EQ(versions.size(), 1u);
  EXPECT_EQ(test::Current(contents), expected);
  EXPECT_EQ(contents.at(test::Key(RtText, 1)).front(), newest);
  EXPECT_EQ(game.catalogue().totalCount(), int(expected.size()));

  EXPECT_EQ(result->oldTotal, oldTotal);
  EXPECT_EQ(result->newSize, volume.size());
  // Signed, so growth rather than shrinkage would show as a negative count.
  EXPECT_EQ(result->freed, int64_t(oldTotal) - int64_t(volume.size()));
}

TEST_F(RebuildTest, RebuildingTwiceFreesNothing) {
  Open(test::TwoVolumeGame());
  ASSERT_TRUE(RebuildResources(game));
  const Bytes volume = FileBytes(dir / "resource.001"), map = FileBytes(dir / "resource.map");

  const auto again = RebuildResources(game);

  ASSERT_TRUE(again);
  EXPECT_EQ(FileBytes(dir / "resource.001"), volume);
  EXPECT_EQ(FileBytes(dir / "resource.map"), map);
  EXPECT_EQ(again->freed, 0);
}

TEST_F(RebuildTest, RemovedResourceDoesNotReachTheNewVolume) {
  const Bytes doomed = Payload(77, 64);
  test::GameBuilder b = test::TwoVolumeGame();
  b.add(RtSound, 9, doomed, 0, 1);
  Open(b);
  // Removal takes the resource out of the map, but its bytes stay in the volume until a rebuild,
  // as the next line checks.
  ASSERT_TRUE(RemoveResource(game, *game.catalogue().FindEntry(RtSound, 9, -1, -1)));
  ASSERT_TRUE(Contains(FileBytes(dir / "resource.001"), doomed));

  ASSERT_TRUE(RebuildResources(game));

  EXPECT_FALSE(Contains(FileBytes(dir / "resource.001"), doomed));
  EXPECT_EQ(test::ReadContents(dir.path()).count(test::Key(RtSound, 9)), 0u);
}

// An entry that claims more bytes than its volume holds stops the rebuild before anything is
// replaced: the game's files stay as they were, and the user is told which resource is short.
TEST_F(RebuildTest, AStoredLengthPastTheVolumesEndStopsTheRebuild) {
  test::GameBuilder b = test::TwoVolumeGame();
  b.add(RtSound, 7, Payload(7, 10), 0, 1);  // the last entry of resource.001
  Open(b);
  const auto sound = *game.catalogue().FindEntry(RtSound, 7, -1, -1);
  Bytes v1 = FileBytes(dir / "resource.001");
  // The word at +2 reads 14 here (4 + 10); setting it to 34 puts 20 of the claimed bytes past the
  // end of the file, which the message below quotes as 20 of 34.
  SetLe16(&v1[sound.offset + 2], 4 + 10 + 20);  // claims 20 more bytes than the volume holds
  {
    // A temporary stream, flushed and closed at the end of this statement, before the folder and
    // files are sampled.
    std::ofstream(dir / "resource.001", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(v1.data()), std::streamsize(v1.size()));
  }
  const auto before = FolderNames(dir.path());
  const Bytes map = FileBytes(dir / "resource.map");

  EXPECT_FALSE(RebuildResources(game));

  EXPECT_EQ(host.texts(), std::vector<std::string>{
                              "Resource Sound.007 in resource.001 is shorter than its header says (20 of 34 bytes are "
                              "missing)! Remove or replace it, then rebuild again. Nothing was changed."});
  EXPECT_EQ(FolderNames(dir.path()), before);
  EXPECT_EQ(FileBytes(dir / "resource.001"), v1);
  EXPECT_EQ(FileBytes(dir / "resource.map"), map);
}

TEST_F(RebuildTest, UpperCaseNamesAreKept) {
  test::GameBuilder b = test::TwoVolumeGame();
  b.upperCaseNames();
  Open(b);
  const auto before = test::Current(test::ReadContents(dir.path()));
  ASSERT_TRUE(RebuildResources(game));
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"RESOURCE.001", "RESOURCE.MAP"}));
  EXPECT_EQ(test::Current(test::ReadContents(dir.path())), before);
}

TEST_F(RebuildTest, MissingVolumeStopsWithNothingChanged) {
  test::GameBuilder b = test::TwoVolumeGame();
  b.add(RtText, 20, Payload(20, 8), 0, 2);
  Open(b);
  // The volume goes missing only after loading, so the failure comes from the rebuild's own open,
  // not from LoadGame.
  std::filesystem::remove(dir / "resource.002");  // gone after the game was opened
  const Bytes map = FileBytes(dir / "resource.map"), v0 = FileBytes(dir / "resource.000");

  EXPECT_FALSE(RebuildResources(game));

  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to open file " + (dir / "resource.002").string() + "!"});
  EXPECT_EQ(FileBytes(dir / "resource.map"), map);
  EXPECT_EQ(FileBytes(dir / "resource.000"), v0);
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"resource.000", "resource.001", "resource.map"}));
}

// Another program cutting a volume short while it is mapped: reads past the new end are
// refused (touching those pages would raise SIGBUS), reads before it still work.
TEST_F(RebuildTest, VolumeTruncatedWhileMappedIsRefusedNotCrashed) {
  test::GameBuilder b = test::TwoVolumeGame();
  // A 9000-byte payload puts the end of resource.002 far beyond the 4 bytes left after the
  // truncation below.
  b.add(RtText, 20, Payload(20, 9000), 0, 2);
  Open(b);
  const auto path = dir / "resource.002";
  // The volume object is kept across the truncation, so its mapping and recorded size predate the
  // change.
  const auto volume = game.Volume("resource.002");
  ASSERT_TRUE(volume);
  const uint64_t full = volume->size();
  ASSERT_TRUE(volume->readAt(full - 16, 16));
  std::filesystem::resize_file(path, 4);

  EXPECT_FALSE(volume->readAt(full - 16, 16));
  // Eight bytes from the start exceed the 4 still there; four bytes fit and still read.
  EXPECT_FALSE(volume->view(0, 8));
  EXPECT_TRUE(volume->readAt(0, 4));
}

TEST_F(RebuildTest, ProgressRunsFromZeroToEveryMapRecord) {
  Open(test::TwoVolumeGame());
  std::vector<std::pair<int, int>> steps;
  // Each map record is 6 bytes in this layout, so the size divided by 6 counts the records
  // including the terminator.
  const auto mapRecords = int(std::filesystem::file_size(dir / "resource.map") / 6);
  ASSERT_TRUE(RebuildResources(game, [&](int done, int maximum) { steps.push_back({done, maximum}); }));
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), std::make_pair(0, mapRecords));
  EXPECT_EQ(steps.back(), std::make_pair(mapRecords, mapRecords));
}

TEST(RebuildGenerations, LaterGenerationsAreNotRebuilt) {
  TempDir dir;
  // A map in the Sci1Six layout is turned down by RebuildResources with a message instead of being
  // rewritten.
  test::GameBuilder b(test::MapLayout::Sci1Six);
  b.add(RtText, 1, Payload(1, 10));
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  host.reports.clear();
  EXPECT_FALSE(RebuildResources(game));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Sorry! Unimplemented!"});
}

}  // namespace
}  // namespace kestrane
