#include <gtest/gtest.h>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/write_journal.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/resource_save.h"
#include "compiler_fixture.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::GameBuilder;
using test::TempDir;

struct SavedGame {
  TempDir dir;
  GameBuilder builder;
  SavedGame() {
    builder.add(RtVocab, 999, {1, 2, 3}, 0, 1);
    builder.write(dir.path());
  }
  std::string path() const { return dir.path().string(); }
  Bytes map() const { return *ReadWholeFile(dir / builder.mapFileName()); }
  Bytes volume() const { return *ReadWholeFile(dir / builder.volumeFileName(1)); }
};

TEST(SaveCompiledResource, AppendsAndPutsANewEntryInFrontOfTheMap) {
  SavedGame g;
  const Bytes oldMap = g.map();
  const size_t oldVolume = g.volume().size();
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 12, Bytes{9, 8, 7}, 1));
  const Bytes map = g.map();
  ASSERT_EQ(map.size(), oldMap.size() + 6);
  EXPECT_EQ(Le16(map.data()), PackIdentifier(RtScript, 12));
  EXPECT_EQ(Le32(map.data() + 2), PackLocation(1, uint32_t(oldVolume)));
  EXPECT_TRUE(std::equal(oldMap.begin(), oldMap.end(), map.begin() + 6));
  const Bytes volume = g.volume();
  const Bytes record(volume.begin() + std::ptrdiff_t(oldVolume), volume.end());
  EXPECT_EQ(record, (Bytes{0x0C, 0x10, 7, 0, 3, 0, 0, 0, 9, 8, 7}));
  EXPECT_EQ(LoadGameResource(g.path(), RtScript, 12).data, (Bytes{9, 8, 7}));
}

TEST(SaveCompiledResource, RecompilingTheLastSavedResourceOverwritesInPlace) {
  SavedGame g;
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 12, Bytes{1, 2, 3, 4}, 1));
  const Bytes map = g.map();
  const size_t volumeSize = g.volume().size();
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 12, Bytes{5, 6, 7, 8}, 1));
  EXPECT_EQ(g.map(), map);
  EXPECT_EQ(g.volume().size(), volumeSize);
  EXPECT_EQ(LoadGameResource(g.path(), RtScript, 12).data, (Bytes{5, 6, 7, 8}));
  // Another resource appends; the first one is then no longer the map's first entry.
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 13, Bytes{1}, 1));
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 12, Bytes{4, 4}, 1));
  EXPECT_EQ(g.map().size(), map.size() + 12);
  EXPECT_EQ(LoadGameResource(g.path(), RtScript, 12).data, (Bytes{4, 4}));
}

TEST(SaveCompiledResource, ShorterDataInPlaceLeavesTheNextSaveAppending) {
  SavedGame g;
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 1, Bytes{1, 2, 3, 4}, 1));
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 1, Bytes{1, 2}, 1));
  const size_t mapSize = g.map().size();
  ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 1, Bytes{3}, 1));
  EXPECT_EQ(g.map().size(), mapSize + 6);
  EXPECT_EQ(LoadGameResource(g.path(), RtScript, 1).data, (Bytes{3}));
}

TEST(SaveCompiledResource, RefusesWithoutMapOrVolumeAndLeavesFilesAlone) {
  SavedGame g;
  const Bytes map = g.map();
  EXPECT_FALSE(SaveCompiledResource(g.path(), RtScript, 1, Bytes{1}, 2));  // no resource.002
  EXPECT_FALSE(SaveCompiledResource(g.path(), RtScript, 1, Bytes(65532, 0), 1));
  EXPECT_FALSE(SaveCompiledResource(g.path(), RtScript, 2048, Bytes{1}, 1));
  EXPECT_EQ(g.map(), map);
  TempDir empty;
  EXPECT_FALSE(SaveCompiledResource(empty.path().string(), RtScript, 1, Bytes{1}, 1));
}

// A volume as long as the 26-bit offset reaches cannot take another record.
TEST(SaveCompiledResource, RefusesToAppendPastTheLocationWordsOffset) {
  SavedGame g;
  const Bytes map = g.map();
  const auto volume = g.dir / g.builder.volumeFileName(1);
  std::filesystem::resize_file(volume, 0x4000000);  // sparse: nothing is written
  EXPECT_FALSE(SaveCompiledResource(g.path(), RtScript, 1, Bytes{1}, 1));
  EXPECT_EQ(g.map(), map);
  EXPECT_EQ(std::filesystem::file_size(volume), 0x4000000u);
}

// A map in the compact form (volume in the top 4 bits) keeps naming the right volumes when the
// new record is put in front of it.
TEST(SaveCompiledResource, CompactMapKeepsEveryLocation) {
  TempDir dir;
  test::WriteCompactMapGame(dir.path(), Bytes(20, 1), Bytes(20, 2));
  ASSERT_TRUE(SaveCompiledResource(dir.path().string(), RtScript, 12, Bytes{9, 9}, 2));
  SilentHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  const std::pair<int, Bytes> expected[] = {{1, Bytes(20, 1)}, {2, Bytes(20, 2)}};
  for (const auto& [number, data] : expected) {
    ResourceEntry* e = game.catalogue().FindEntry(RtText, number, -1, -1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ReadResource(game, *e).data, data) << number;
  }
  ResourceEntry* script = game.catalogue().FindEntry(RtScript, 12, -1, -1);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->volume, 2);
  EXPECT_EQ(ReadResource(game, *script).data, (Bytes{9, 9}));
}

// A save into the game the application has open records what it wrote in that game's catalogue,
// as a reload would find it: appended resources as new entries, one overwritten in place with
// its new size; the open game reads the new bytes at once. (Texts stand in for scripts, whose
// bytes the generation probes of the reload would read.)
TEST(SaveCompiledResource, TheOpenGamesCatalogueSeesEverySave) {
  TempDir dir;
  test::WriteCompactMapGame(dir.path(), Bytes(20, 1), Bytes(20, 2));
  SilentHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  const Bytes classes{0, 0, 2, 0}, one{9, 9}, inPlace{8, 8, 8}, other{7};
  const struct {
    const char* name;
    std::vector<ResourceWrite> writes;
  } saves[] = {
      {"appended", {{RtText, 12, one, 2}}},
      {"in place", {{RtText, 12, inPlace, 2}}},
      {"two volumes", {{RtText, 13, other, 2}, {RtVocab, 996, classes, 1}}},
  };
  for (const auto& save : saves) {
    ASSERT_TRUE(SaveCompiledResources(dir.path().string(), save.writes, &game)) << save.name;
    EXPECT_EQ(test::CatalogueRecords(game), test::ReloadedRecords(game)) << save.name;
    for (const ResourceWrite& w : save.writes) {
      ResourceEntry* entry = game.catalogue().LastEntryOfType(w.type);
      ASSERT_NE(entry, nullptr) << save.name;
      EXPECT_EQ(entry->number, w.number) << save.name;
      EXPECT_EQ(ReadResource(game, *entry).data, Bytes(w.data.begin(), w.data.end())) << save.name;
    }
  }
}

// A failed step anywhere in a save leaves the game reading either the old or the new script:
// before the commit the files are as they were (an appended record is cut back), after it the
// next save or load finishes the change.
TEST(SaveCompiledResource, AFailureAtAnyStepLeavesTheOldOrTheNewScript) {
  for (const bool inPlace : {false, true}) {
    SavedGame probe;
    if (inPlace) {
      ASSERT_TRUE(SaveCompiledResource(probe.path(), RtScript, 12, Bytes{1, 2, 3}, 1));
    }
    FileFaults counted;
    ASSERT_TRUE(SaveCompiledResource(probe.path(), RtScript, 12, Bytes{7, 7, 7, 7}, 1, nullptr, &counted));
    const int steps = counted.count;
    ASSERT_GT(steps, 0);
    for (int step = 1; step <= steps; ++step) {
      SavedGame g;
      if (inPlace) {
        ASSERT_TRUE(SaveCompiledResource(g.path(), RtScript, 12, Bytes{1, 2, 3}, 1));
      }
      const Bytes map = g.map();
      const Bytes volume = g.volume();
      FileFaults fault{step, 0};
      const bool saved = SaveCompiledResource(g.path(), RtScript, 12, Bytes{7, 7, 7, 7}, 1, nullptr, &fault);
      SilentHost host;
      RecoverInterruptedWrites(g.dir.path(), host);
      const Bytes now = LoadGameResource(g.path(), RtScript, 12).data;
      if (saved || now == Bytes{7, 7, 7, 7}) {
        EXPECT_EQ(now, (Bytes{7, 7, 7, 7})) << "step " << step << (inPlace ? " in place" : " appended");
      } else {
        EXPECT_EQ(g.map(), map) << "step " << step;
        EXPECT_EQ(g.volume(), volume) << "step " << step;
      }
      EXPECT_FALSE(JournalPresent(g.dir.path())) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace kestrane
