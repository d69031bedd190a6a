/*
 * Writes SCI0 games whose first resources are damaged and checks that version detection still
 * opens them with no reports, then writes games that fit no version and checks the reason the
 * failed load gives. GameAfter adds the damage before the detectable resources, so the damaged
 * entries are what the scan meets first. Each case works in its own temporary folder with its own
 * host, so no case sees another's files or reports.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/archive/game.h"
#include "core/archive/map_loader.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "load_failure.h"
#include "builder/sci0_fixtures.h"
#include "support/recording_host.h"

// A damaged resource at the head of a method or a probed type must not keep the game from
// opening: its owner opens the game to remove it.
namespace kestrane {
namespace {

using test::GameBuilder;
using test::MapLayout;
using test::RecordingHost;
using test::TempDir;

// An LZW stream that says it unpacks to 60000 bytes from 16.
void AddUndecodable(GameBuilder& b, int type, int number) { b.addPacked(type, number, Bytes(16, 0xA5), 60000, 1); }

// The detectable SCI0 resources, all LZW-packed, after whatever `damage` added first.
GameBuilder GameAfter(const std::function<void(GameBuilder&)>& damage) {
  GameBuilder b(MapLayout::Sci0);
  // Running the damage first puts its entries ahead of the good view, vocabularies and script in
  // the map.
  damage(b);
  b.add(RtView, 1, test::MinimalEgaView(), 1)
      .add(RtVocab, 0, test::MinimalVocab0(), 1)
      .add(RtVocab, 999, test::MinimalVocab999(), 1)
      .add(RtScript, 1, test::MinimalScript(), 1);
  return b;
}

TEST(DetectVersion, ADamagedFirstResourceDoesNotKeepTheGameShut) {
  struct Case {
    const char* name;
    std::function<void(GameBuilder&)> damage;
  } cases[] = {
      {"the first LZW resource, a view, does not unpack", [](GameBuilder& b) { AddUndecodable(b, RtView, 0); }},
      {"the first three LZW resources do not unpack",
       [](GameBuilder& b) {
         AddUndecodable(b, RtView, 0);
         AddUndecodable(b, RtView, 5);
         AddUndecodable(b, RtPic, 2);  // pictures come after views in the scan
       }},
      {"the first view is cut short", [](GameBuilder& b) { b.add(RtView, 0, Bytes{0x02, 0x00, 0x00}, 1); }},
      {"the first script's chain never moves on",
       [](GameBuilder& b) { b.add(RtScript, 0, Bytes{2, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 1); }},
      {"the first LZW resource says it holds nothing",
       [](GameBuilder& b) { b.addPacked(RtView, 0, Bytes{0x00, 0x01}, 0, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const GameBuilder b = GameAfter(c.damage);
    b.write(dir.path());
    RecordingHost host;
    Game game(host);
    // The host's texts are printed when loading fails, to show what was reported.
    ASSERT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
    EXPECT_TRUE(host.reports.empty()) << ::testing::PrintToString(host.texts());
    // Every case must still reach the same version row, 1, from the good resources added after the
    // damage.
    EXPECT_EQ(game.versionRow(), 1);
    // Every resource is listed, the damaged ones too, so they can be removed.
    EXPECT_EQ(size_t(game.catalogue().totalCount()), b.resources().size());
  }
}

TEST(DetectVersion, AGameThatFitsNoVersionSaysWhy) {
  // A refusal's message is this lead, a reason, then this tail; the missing-volume case has no
  // tail.
  const std::string lead = "Unable to detect the SCI version of this game: ";
  const std::string tail = " The game is either damaged or not of a supported SCI version.";
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string message;
  } cases[] = {
      {"no LZW resource unpacks",
       [](auto& d) {
         GameBuilder b(MapLayout::Sci0);
         AddUndecodable(b, RtView, 0);
         AddUndecodable(b, RtPic, 3);
         // The message names only View.000 and Pic.003, the two resources that do not unpack, in
         // the order they were added.
         b.add(RtVocab, 0, test::MinimalVocab0());
         b.write(d);
       },
       lead + "no SCI version can decompress its resources packed with method 1 (View.000, Pic.003)." + tail},
      {"nothing to probe",
       [](auto& d) {
         GameBuilder b(MapLayout::Sci0);
         // A lone picture gives the detector none of the views, scripts or vocabularies it probes.
         b.add(RtPic, 1, Bytes(10, 1), 1);
         b.write(d);
       },
       lead + "its views, scripts and vocabularies 0, 900 and 999 match no SCI version." + tail},
      {"a sampled resource's volume header names another resource",
       [](auto& d) {
         const GameBuilder b = GameAfter([](GameBuilder&) {});
         b.write(d);
         Bytes vol = b.volumeBytes(0);
         // With no damage, resources()[0] is View 1. Writing View 7's identifier over its volume
         // header makes the map and the volume disagree, and the whole volume is then written back
         // over the old file.
         SetLe16(&vol[b.resources()[0].offset], PackIdentifier(RtView, 7));  // View 1's header
         std::ofstream(d / "resource.000", std::ios::binary)
             .write(reinterpret_cast<const char*>(vol.data()), std::streamsize(vol.size()));
       },
       kMismatchMessage},
      {"no volume holds a listed resource",
       [](auto& d) {
         GameBuilder b(MapLayout::Sci0);
         // The picture is listed in volume 2 with method 0; removing that volume leaves the map
         // naming only resources no volume holds.
         b.add(RtPic, 9, Bytes(10, 1), 0, 2);
         b.write(d);
         std::filesystem::remove(d / "resource.002");
       },
       lead + "none of the resources its map lists are in its volume files."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::ExpectLoadFails(c.make, c.message);
  }
}

}  // namespace
}  // namespace kestrane
