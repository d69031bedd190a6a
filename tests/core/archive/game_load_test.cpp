/*
 * Builds games in temporary folders with GameBuilder for each map layout, loads them through
 * Game::LoadGame and checks the detected version row, the host's statuses and reports, and the
 * catalogue. ExpectCatalogueMatches compares every catalogue entry with the builder's record and
 * reads each resource back. Failure cases damage files after the builder wrote them, such as
 * removing a volume or overwriting a header byte, and expect one message with an empty catalogue.
 * Missing volumes show the split between dropping their resources and failing the load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/archive/game.h"
#include "core/archive/map_loader.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "load_failure.h"
#include "support/recording_host.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::GameBuilder;
using test::MapLayout;
using test::RecordingHost;
using test::TempDir;

// The bytes of the std::string's characters, without a trailing NUL.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

void WriteBytes(const std::filesystem::path& p, const Bytes& b) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // game reads it.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// The catalogue must list exactly what the builder wrote, type by type in map order, and every
// resource must read back as its bytes.
void ExpectCatalogueMatches(Game& game, const GameBuilder& builder) {
  std::vector<test::BuiltResource> expected = builder.resources();
  // Stable, so resources of one type keep the order they were added in; the two text resources
  // numbered 1 must appear in that order.
  std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.type < b.type; });
  std::vector<ResourceEntry*> listed;
  for (int t = 0; t < kMapTypeCount; ++t)
    for (auto* e : game.catalogue().entries(t)) listed.push_back(e);
  // Stops here so a length mismatch cannot index past either list.
  ASSERT_EQ(listed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(ResourceName(expected[i].type, expected[i].number));
    ResourceEntry* e = listed[i];
    EXPECT_EQ(e->type, expected[i].type);
    EXPECT_EQ(e->number, expected[i].number);
    EXPECT_EQ(e->volume, expected[i].volume);
    EXPECT_EQ(e->offset, expected[i].offset);
    EXPECT_EQ(e->packedSize, expected[i].packed.size());
    EXPECT_EQ(e->unpackedSize, expected[i].data.size());
    // Reads the resource from its volume and decodes it, so every method used by the builder is
    // exercised.
    auto read = ReadResource(game, *e);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read.data, expected[i].data);
  }
}

TEST(LoadGame, Sci0WithEveryMethodIsDetectedAndListed) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b, 1);
  // The fourth argument of add is the method and the fifth the volume: text with method 2 and the
  // picture with method 1, both in volume 1, and the duplicate stored in volume 0.
  b.add(RtText, 1, Text("Hello, world.\0Second message\0"), 2, 1)
      .add(RtPic, 3, Bytes(3000, 0x42), 1, 1)
      .add(RtText, 1, Text("duplicate"), 0, 0);  // same type and number: both stay
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(game.versionRow(), 1);
  EXPECT_STREQ(game.version().name, "SCI 0.000.xxx (SECOND GEN)");
  ExpectCatalogueMatches(game, b);
  // The map is loaded again after its version is detected, before the resource information is
  // read.
  EXPECT_EQ(host.statuses, (std::vector<std::string>{"Loading Map...", "Detecting Map Version...", "Loading Map...",
                                                     "Loading Resource Information...", "Detecting SCI Version..."}));
}

TEST(LoadGame, ScriptsWithALeadingWordMeanTheOriginalGeneration) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b, 0, true);
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  EXPECT_EQ(game.versionRow(), 0);
}

TEST(LoadGame, EveryLayout) {
  struct Case {
    MapLayout layout;
    int row;
    bool twoVolumes;
  } cases[] = {
      {MapLayout::Sci0Compact, 1, true}, {MapLayout::Sci1Six, 7, true},
      {MapLayout::Sci1Five, 8, false},   {MapLayout::Sci32, 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.layout));
    TempDir dir;
    GameBuilder b(c.layout);
    if (c.layout == MapLayout::Sci0Compact) test::AddDetectableSci0(b);
    b.add(RtPic, 2, Bytes(301, 7)).add(RtView, 4, Bytes(40, 9), 0, c.twoVolumes ? 1 : 0).add(RtPic, 1, Bytes(5, 1));
    // Only the six-byte SCI1 layout is written with upper-case file names here.
    b.upperCaseNames(c.layout == MapLayout::Sci1Six);
    b.write(dir.path());
    RecordingHost host;
    Game game(host);
    ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
    EXPECT_TRUE(host.reports.empty()) << ::testing::PrintToString(host.texts());
    EXPECT_EQ(game.versionRow(), c.row);
    ExpectCatalogueMatches(game, b);
  }
}

TEST(LoadGame, StandardLocationsWithOnlyEvenVolumesKeepTheirVolumes) {
  // Volumes 0 and 2 leave bit 26 clear in every location word; bit 27 still marks them as
  // standard words, so the volume-2 resources are read from resource.002.
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b);
  b.add(RtPic, 5, Bytes(77, 5), 0, 2);
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  ExpectCatalogueMatches(game, b);
}

TEST(LoadGame, OnLineGameHoldsResourcesShorterThanFourBytes) {
  // The on-line volumes store the data length itself, so 2 is a valid stored size there; the
  // highest method 8 selects the on-line row.
  TempDir dir;
  GameBuilder b(MapLayout::Sci0Online);
  b.add(RtText, 1, Text("ok"))
      .add(RtPic, 2, Bytes(600, 0x42), 8)
      .add(RtScript, 3, Text("a script, packed with DCL: a script, packed"), 1, 1)
      .add(RtVocab, 4, Bytes{7}, 0, 1);
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(game.versionRow(), 10);
  ExpectCatalogueMatches(game, b);
}

TEST(LoadGame, StoredSizeBelowFourFailsWhereTheDetectedRowCountsTheHeaderFields) {
  // The SCI0 volumes store the data length plus 4: a stored 2 cannot be a header of theirs.
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b);
  b.add(RtText, 1, Text("ok"));
  b.write(dir.path());
  Bytes vol = b.volumeBytes(0);
  const uint32_t text = b.resources().back().offset;
  // Overwrites the byte two past the text resource's offset in volume 0, giving the stored size of
  // 2 described above.
  vol[text + 2] = 2;
  // Replaces the volume the builder wrote with the altered copy.
  WriteBytes(dir / "resource.000", vol);
  RecordingHost host;
  Game game(host);
  EXPECT_FALSE(game.LoadGame(dir.path().string()));
  EXPECT_EQ(host.reports, test::OneError(kMismatchMessage));
  // A failed load leaves nothing in the catalogue.
  EXPECT_EQ(game.catalogue().totalCount(), 0);
}

TEST(LoadGame, FailuresReportTheirMessageAndLeaveTheCatalogueEmpty) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string message;
  } cases[] = {
      {"no map", [](auto&) {},
       "No Map File Found! RESOURCE.MAP or RESMAP.000 could not be located in the specified directory or opened for "
       "reading!"},
      {"tiny map", [](auto& d) { WriteBytes(d / "resource.map", Bytes(5, 0xFF)); },
       "Invalid resource.map file! File too small!"},
      {"unterminated SCI0 map", [](auto& d) { WriteBytes(d / "resource.map", Bytes{1, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}); },
       "The game you are trying to load is either not a supported SCI version or corrupt/invalid!"},
      {"broken SCI32 header", [](auto& d) { WriteBytes(d / "resmap.000", Bytes{0x80, 0xFF, 0x7F, 0, 0, 0, 0}); },
       "An SCI32 game was found, but an error occured while attemping to load it. It is either an unsupported format "
       "or corrupt!"},
      {"SCI32 without its volume",
       [](auto& d) {
         GameBuilder b(MapLayout::Sci32);
         b.add(RtPic, 1, Bytes(4, 1));
         b.write(d);
         // The map still names volume 0, but its file is gone.
         std::filesystem::remove(d / "ressci.000");
       },
       "Could not open file: ressci.000!"},
      {"SCI1 volume header names another resource",
       [](auto& d) {
         GameBuilder b(MapLayout::Sci1Six);
         b.add(RtPic, 1, Bytes(4, 1));
         b.write(d);
         Bytes vol = b.volumeBytes(0);
         vol[1] = 2;  // number 2 where the map says 1
         WriteBytes(d / "resource.000", vol);
       },
       kMismatchMessage},
      {"SCI0 map larger than the catalogue",
       [](auto& d) {
         Bytes map;
         for (int i = 0; i < 70000; ++i) {
           // 70000 entries are more than the catalogue takes; masking the number with 0x7FF keeps
           // each identifier well formed, so only the count is at fault.
           PutLe16(map, PackIdentifier(RtPic, i & 0x7FF));
           PutLe32(map, 0);
         }
         // Six 0xFF bytes end an SCI0 map, as in the empty-game test.
         map.insert(map.end(), 6, 0xFF);
         WriteBytes(d / "resource.map", map);
       },
       kTooManyEntriesMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::ExpectLoadFails(c.make, c.message);
  }
}

TEST(LoadGame, PathTooLong) {
  RecordingHost host;
  Game game(host);
  // 1024 characters are rejected before any file is opened.
  EXPECT_FALSE(game.LoadGame(std::string(1024, 'a')));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Game path too long!"});
}

TEST(LoadGame, MissingVolumes) {
  {  // SCI0: dropped without a word
    TempDir dir;
    GameBuilder b(MapLayout::Sci0);
    test::AddDetectableSci0(b);
    b.add(RtPic, 9, Bytes(10, 1), 0, 2);
    b.write(dir.path());
    std::filesystem::remove(dir / "resource.002");
    RecordingHost host;
    Game game(host);
    ASSERT_TRUE(game.LoadGame(dir.path().string()));
    EXPECT_TRUE(host.reports.empty());
    // Only the resource in volume 2 is gone; the four that remain are those added by
    // AddDetectableSci0.
    EXPECT_EQ(game.catalogue().count(RtPic), 0);
    EXPECT_EQ(game.catalogue().totalCount(), 4);
  }
  {  // SCI1: a status warning, the volume's resources dropped
    TempDir dir;
    GameBuilder b(MapLayout::Sci1Six);
    b.add(RtPic, 1, Bytes(4, 1)).add(RtPic, 2, Bytes(4, 2), 0, 1);
    b.write(dir.path());
    std::filesystem::remove(dir / "resource.001");
    RecordingHost host;
    Game game(host);
    ASSERT_TRUE(game.LoadGame(dir.path().string()));
    EXPECT_TRUE(host.reports.empty());
    EXPECT_NE(std::find(host.statuses.begin(), host.statuses.end(), "WARNING! Could not open file: resource.001!"),
              host.statuses.end());
    ASSERT_EQ(game.catalogue().count(RtPic), 1);
    // The resource in volume 0 survives, and the one in the removed volume 1 does not.
    EXPECT_EQ(game.catalogue().head(RtPic)->number, 1);
  }
}

TEST(LoadGame, AMapOfOnlyTheEndMarkerIsANewEmptyGame) {
  TempDir dir;
  WriteBytes(dir / "resource.map", Bytes(6, 0xFF));
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(game.catalogue().totalCount(), 0);
  // No resources at all, so the startup row is kept.
  EXPECT_EQ(game.versionRow(), kRowStartup);
}

TEST(LoadGame, RecordsWhoseVolumesAreAllMissingStillFail) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  // Unlike the SCI0 case in MissingVolumes, nothing lives outside the removed volume, so dropping
  // its records leaves no resources and the load fails.
  b.add(RtPic, 9, Bytes(10, 1), 0, 2);
  b.write(dir.path());
  std::filesystem::remove(dir / "resource.002");
  RecordingHost host;
  Game game(host);
  EXPECT_FALSE(game.LoadGame(dir.path().string()));
}

TEST(LoadGame, Sci1MapWhoseSectionsFitBothWidths) {
  // Five 6-byte entries fill 30 bytes, which six 5-byte entries would fill too.
  TempDir dir;
  GameBuilder b(MapLayout::Sci1Six);
  for (int i = 0; i < 5; ++i) b.add(RtPic, i, Bytes(3, uint8_t(i)));
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  // The expected text must match the loader's message character for character.
  EXPECT_EQ(host.texts(),
            std::vector<std::string>{"Unable to detetect specific SCI1+ version. Detection will be implemented further."});
  ExpectCatalogueMatches(game, b);
}

TEST(LoadGame, FilesAreFoundWithoutRegardToCase) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci0);
  test::AddDetectableSci0(b, 2);
  b.upperCaseNames().write(dir.path());
  ASSERT_TRUE(std::filesystem::exists(dir / "RESOURCE.MAP"));
  RecordingHost host;
  Game game(host);
  // The trailing slash is dropped, so GamePath returns the folder without it.
  ASSERT_TRUE(game.LoadGame(dir.path().string() + "/"));
  EXPECT_EQ(game.GamePath(), dir.path().string());
  ExpectCatalogueMatches(game, b);
}

}  // namespace
}  // namespace kestrane
