/*
 * Checks the demo picture. Its stream must begin with the new-picture stream without its end byte,
 * end in 0xFF and contain every opcode from 0xF0 to 0xFE, found by walking it command by command.
 * Rendered, it must show given values at probe points on the visual, priority and control screens.
 */
#include "core/pictures/demo_picture.h"

#include <set>

#include <gtest/gtest.h>

#include "core/pictures/command_length.h"
#include "render_helpers.h"

namespace kestrane {
namespace {

TEST(DemoPicture, OpensLikeANewPictureAndUsesEveryKindOfCommand) {
  const Bytes s = BuildDemoPicture();
  const Bytes fresh = NewPictureStream();
  ASSERT_GT(s.size(), fresh.size());
  // Leaving out the new picture's 0xFF, which the demo replaces with its own commands.
  EXPECT_TRUE(std::equal(fresh.begin(), fresh.end() - 1, s.begin()));
  EXPECT_EQ(s.back(), 0xFF);
  std::set<uint8_t> used;
  PicWalkState state;
  // Walking by command offsets collects opcode bytes only, not argument bytes that happen to fall
  // in the opcode range.
  for (size_t at = 0; s[at] != 0xFF; at = commandLength(s, at, state)) used.insert(s[at]);
  for (uint8_t op : {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE})
    EXPECT_TRUE(used.count(op)) << std::hex << int(op);
}

TEST(DemoPicture, DrawsARoomOnAllThreeScreens) {
  const PictureRender p = testing::Render(BuildDemoPicture());
  struct Probe {
    const char* what;
    PicScreen screen;
    PicPoint at;
    uint8_t value;
  };
  const Probe probes[] = {
      {"back wall, cyan dither at an even pixel", PicScreen::Visual, {160, 40}, 0xB},
      {"back wall at an odd pixel", PicScreen::Visual, {161, 40}, 0x3},
      {"ceiling", PicScreen::Visual, {160, 10}, 8},
      {"left wall", PicScreen::Visual, {20, 90}, 7},
      {"door", PicScreen::Visual, {292, 100}, 6},
      {"window sky", PicScreen::Visual, {130, 60}, 9},
      {"floor at an odd pixel", PicScreen::Visual, {40, 185}, 0x6},
      {"outline", PicScreen::Visual, {60, 30}, 0},
      {"lamp", PicScreen::Visual, {90, 62}, 14},
      {"near band", PicScreen::Priority, {160, 170}, 12},
      {"far band", PicScreen::Priority, {160, 125}, 9},
      {"outline on priority", PicScreen::Priority, {160, 30}, 15},
      {"control line", PicScreen::Control, {160, 121}, 15},
      {"no control elsewhere", PicScreen::Control, {160, 160}, 0},
  };
  for (const Probe& probe : probes)
    EXPECT_EQ(p.pixel(probe.screen, probe.at.x, probe.at.y), probe.value) << probe.what;
  // Every area is filled: white shows only in the window's white and blue sky.
  for (const PicPoint& w : testing::Drawn(p, PicScreen::Visual, 0xFF)) {
    // Only white pixels are checked; any of them outside the window box would mean a region was
    // left unfilled.
    if (p.pixel(PicScreen::Visual, w.x, w.y) != 15) continue;
    ASSERT_TRUE(w.x > 120 && w.x < 200 && w.y > 50 && w.y < 95) << w.x << "," << w.y;
  }
}

}  // namespace
}  // namespace kestrane
