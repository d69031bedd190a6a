/*
 * Tests the pattern pen: the shape of each circle and rectangle size, how a stamp's centre is kept
 * on the screen, textured stamps that take one spray bit per shape pixel, how the texture byte is
 * read, pens that step from their last point, and a few entries of the pen tables. Each case
 * builds a short stream with PicStreamBuilder, renders it, and reads the visual screen back
 * through Drawn or Rows, where 15 marks an undrawn pixel. Drawn gives points ordered by row, then
 * by column, so its first and last points are the top-left and bottom-right of a stamp.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/pictures/pen_tables.h"
#include "render_helpers.h"

namespace kestrane {
namespace {

using testing::Drawn;
using testing::Render;
using testing::Rows;

// Renders a stream that sets the visual colour to 0, sets the pattern flags to `flags` and stamps
// once at `at` with `texture`, so that any pixel that is not 15 belongs to that one stamp.
PictureRender Stamp(uint8_t flags, PicPoint at, uint8_t texture = 0) {
  return Render(PicStreamBuilder().visual(0).pattern(flags).absPen({at}, texture).finish());
}

// The circles as drawn, row by row ('X' drawn), in a box of 2s + 2 by 2s + 1 around (100, 100).
std::vector<std::string> CircleRows(int s) {
  // Rows turns pixels equal to 15 into '.' and all others into colour digits; the loop below turns
  // each digit into 'X'. The box is one column wider than the tallest shape so the empty right
  // column shows up.
  auto rows = Rows(Stamp(uint8_t(s), {100, 100}), PicScreen::Visual, 100 - s, 100 - s, 2 * s + 2, 2 * s + 1, 15);
  for (std::string& r : rows)
    for (char& ch : r) ch = ch == '.' ? '.' : 'X';
  return rows;
}

TEST(Pattern, CirclesHaveTheirShapes) {
  using R = std::vector<std::string>;
  EXPECT_EQ(CircleRows(0), (R{"X."}));
  EXPECT_EQ(CircleRows(1), (R{".X..", "XXX.", ".X.."}));
  EXPECT_EQ(CircleRows(2), (R{".XXX..", "XXXXX.", "XXXXX.", "XXXXX.", ".XXX.."}));
  EXPECT_EQ(CircleRows(3), (R{"..XXX...", ".XXXXX..", "XXXXXXX.", "XXXXXXX.", "XXXXXXX.", ".XXXXX..", "..XXX..."}));
  EXPECT_EQ(CircleRows(4), (R{"...XXX....", ".XXXXXXX..", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.",
                              "XXXXXXXXX.", ".XXXXXXX..", "...XXX...."}));
  // Size 5 is not symmetric top to bottom.
  EXPECT_EQ(CircleRows(5), (R{"....XXX.....", "..XXXXXXX...", ".XXXXXXXXX..", ".XXXXXXXXX..", "XXXXXXXXXXX.",
                              "XXXXXXXXXXX.", "XXXXXXXXXXX.", ".XXXXXXXXX..", ".XXXXXXXXX..", "..XXXXXXX...",
                              "...XXXXX...."}));
  const std::string full6 = "XXXXXXXXXXXXX.";
  EXPECT_EQ(CircleRows(6), (R{"....XXXXX.....", "..XXXXXXXXX...", ".XXXXXXXXXXX..", ".XXXXXXXXXXX..", full6, full6,
                              full6, full6, full6, ".XXXXXXXXXXX..", ".XXXXXXXXXXX..", "..XXXXXXXXX...",
                              "....XXXXX....."}));
  const std::string full7 = "XXXXXXXXXXXXXXX.";
  EXPECT_EQ(CircleRows(7), (R{".....XXXXX......", "...XXXXXXXXX....", "..XXXXXXXXXXX...", ".XXXXXXXXXXXXX..",
                              ".XXXXXXXXXXXXX..", full7, full7, full7, full7, full7, ".XXXXXXXXXXXXX..",
                              ".XXXXXXXXXXXXX..", "..XXXXXXXXXXX...", "...XXXXXXXXX....", ".....XXXXX......"}));
}

TEST(Pattern, RectanglesAreOneColumnWiderThanTall) {
  using V = std::vector<PicPoint>;
  // With the Rectangle flag even size 0 covers two pixels, while size 0 without it covers one.
  // Size 2 covers x 48-53 and y 58-62: 2s + 2 columns by 2s + 1 rows.
  EXPECT_EQ(Drawn(Stamp(PatternFlags::Rectangle, {50, 60}), PicScreen::Visual, 15), (V{{50, 60}, {51, 60}}));
  EXPECT_EQ(Drawn(Stamp(0, {50, 60}), PicScreen::Visual, 15), (V{{50, 60}}));
  const auto rect = Drawn(Stamp(PatternFlags::Rectangle | 2, {50, 60}), PicScreen::Visual, 15);
  EXPECT_EQ(rect.size(), 6u * 5u);
  EXPECT_EQ(rect.front(), (PicPoint{48, 58}));
  EXPECT_EQ(rect.back(), (PicPoint{53, 62}));
}

// One stamp of a size-7 rectangle (16 by 15 pixels) at `at`, with the corners and pixel count that
// are expected after clamping and after pixels past x = 319 are dropped.
struct ClampCase {
  PicPoint at;
  PicPoint topLeft;      // of the drawn rectangle
  PicPoint bottomRight;  // of the drawn rectangle
  size_t pixels;
};

TEST(Pattern, CentresAreKeptInsideTheScreen) {
  const ClampCase cases[] = {
      {{0, 0}, {0, 0}, {15, 14}, 16 * 15},            // centred at (7, 7)
      {{319, 189}, {305, 175}, {319, 189}, 15 * 15},  // centred at (312, 182); x = 320 falls off
      {{313, 100}, {306, 93}, {319, 107}, 14 * 15},   // stays at 313: x = 320 and 321 fall off
      {{314, 100}, {305, 93}, {319, 107}, 15 * 15},   // 314 > 313: moved to 312
      {{100, 182}, {93, 175}, {108, 189}, 16 * 15},   // y = 182 = 190 - 7 - 1 stays
      {{100, 183}, {93, 175}, {108, 189}, 16 * 15},   // y >= 183 moves to 182
  };
  // The front and back of Drawn's list are the rectangle's corners because Drawn orders its points
  // by row.
  for (const ClampCase& c : cases) {
    const auto drawn = Drawn(Stamp(PatternFlags::Rectangle | 7, c.at), PicScreen::Visual, 15);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size(), c.pixels) << c.at.x << "," << c.at.y;
    EXPECT_EQ(drawn.front(), c.topLeft) << c.at.x << "," << c.at.y;
    EXPECT_EQ(drawn.back(), c.bottomRight) << c.at.x << "," << c.at.y;
  }
}

// Worked through: a size-1 rectangle at x = 2 covers x 1-4; at x = -3, compared as unsigned, the
// centre counts as too far right and moves to 318, so it covers 317-320 and 320 is dropped.
TEST(Pattern, NegativeCentresCountAsBeyondTheFarEdge) {
  // A medium step from x = 2 to x = -3: compared unsigned, -3 is past 320 - s.
  const Bytes s = PicStreamBuilder().visual(0).pattern(PatternFlags::Rectangle | 1).mediumPen({{2, 50}, {-3, 50}}).finish();
  const auto drawn = Drawn(Render(s), PicScreen::Visual, 15);
  // The first stamp at (2, 50): x 1-4; the second at 319 - 1 = 318: x 317-320 (320 off).
  std::vector<int> xs;
  // Only row 50 is collected, so each stamp adds its columns once and the list keeps Drawn's order
  // by column.
  for (const PicPoint& p : drawn)
    if (p.y == 50) xs.push_back(p.x);
  EXPECT_EQ(xs, (std::vector<int>{1, 2, 3, 4, 317, 318, 319}));
}

// Size 1 has nine pixels, which take spray bits from the texture's start; the shown bits decide
// which of those pixels get drawn.
TEST(Pattern, TexturedRectanglesFollowTheSprayBits) {
  using V = std::vector<PicPoint>;
  // Texture 0 starts at spray bit 0: of bits 0-11 only 2, 8 and 11 are set.
  EXPECT_EQ(Drawn(Stamp(PatternFlags::Textured | PatternFlags::Rectangle | 1, {50, 50}, 0), PicScreen::Visual, 15),
            (V{{51, 49}, {49, 51}, {52, 51}}));
  // Texture 56 starts at bit 247: bits 247-254, then 0-3 (bit 255 is never used). Set: 253, 2.
  EXPECT_EQ(Drawn(Stamp(PatternFlags::Textured | PatternFlags::Rectangle | 1, {50, 50}, 56), PicScreen::Visual, 15),
            (V{{51, 50}, {51, 51}}));
  // A size-0 textured rectangle of texture 0 reads bits 0 and 1: nothing.
  EXPECT_TRUE(Drawn(Stamp(PatternFlags::Textured | PatternFlags::Rectangle, {50, 50}, 0), PicScreen::Visual, 15).empty());
}

TEST(Pattern, TexturedCirclesAdvanceOnlyOnShapePixels) {
  // Size 1 circle: shape pixels (1,0) (0,1) (1,1) (2,1) (1,2) take spray bits t, t+1 ... t+4.
  // Texture 1 starts at bit 24; of bits 24-28 (0x24 = 00100100) only 26 is set: the centre.
  using V = std::vector<PicPoint>;
  EXPECT_EQ(Drawn(Stamp(PatternFlags::Textured | 1, {50, 50}, 1), PicScreen::Visual, 15), (V{{50, 50}}));
}

// The two streams differ only in bit zero of the texture byte: both must give the same visual
// screen, and the odd one must still read as texture number 1.
TEST(Pattern, TextureBytesSetTheTextureNumberIgnoringBitZero) {
  const Bytes odd = {0xF0, 0x00, 0xF9, 0x31, 0xFA, 0x03, 0x00, 50, 50, 0xFF};
  const Bytes even = {0xF0, 0x00, 0xF9, 0x31, 0xFA, 0x02, 0x00, 50, 50, 0xFF};
  const PictureRender a = Render(odd);
  EXPECT_EQ(a.state.textureNumber, 1);
  EXPECT_EQ(a.screens[0], Render(even).screens[0]);
  EXPECT_EQ(Render({0xF9, 0x20, 0xFA, 0xFF, 0x00, 0x00, 0x00, 0xFF}).state.textureNumber, 0);
}

TEST(Pattern, EachStampRestartsItsSprayBits) {
  const auto one = Drawn(Stamp(PatternFlags::Textured | PatternFlags::Rectangle | 1, {50, 50}, 0), PicScreen::Visual, 15);
  const Bytes twice = PicStreamBuilder()
                          .visual(0)
                          .pattern(PatternFlags::Textured | PatternFlags::Rectangle | 1)
                          .absPen({{50, 50}, {100, 50}}, 0)
                          .finish();
  const auto both = Drawn(Render(twice), PicScreen::Visual, 15);
  std::vector<PicPoint> expected;
  for (const PicPoint& p : one) expected.push_back(p);
  for (const PicPoint& p : one) expected.push_back({p.x + 50, p.y});
  // Each stamp restarts its spray bits, so the second stamp is the first one moved 50 to the
  // right. Sorting by row, then by column, puts the expected points in Drawn's order.
  std::sort(expected.begin(), expected.end(), [](PicPoint a, PicPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  EXPECT_EQ(both, expected);
}

TEST(Pattern, PensStepRelativeToTheirPreviousPoint) {
  using V = std::vector<PicPoint>;
  const Bytes shortPen = PicStreamBuilder().visual(0).pattern(0).shortPen({{10, 10}, {16, 13}, {10, 6}}).finish();
  // Each short-pen point is a step from the one before it: (10, 10), then (16, 13), then back to
  // (10, 6). The list is in row order, so (10, 6) comes first.
  EXPECT_EQ(Drawn(Render(shortPen), PicScreen::Visual, 15), (V{{10, 6}, {10, 10}, {16, 13}}));
  const Bytes mediumPen = PicStreamBuilder().visual(0).pattern(0).mediumPen({{10, 10}, {60, 100}}).finish();
  EXPECT_EQ(Drawn(Render(mediumPen), PicScreen::Visual, 15), (V{{10, 10}, {60, 100}}));
}

TEST(PenTables, SprayStartsAndShapesMatchTheirBytes) {
  EXPECT_TRUE(SprayBit(2));
  EXPECT_FALSE(SprayBit(0));
  EXPECT_EQ(kSprayStartTable[127], 0);
  EXPECT_EQ(kSprayStartTable[56], 0xF7);
  // Index 254 wraps to 0, which is why bit 255 never takes part in a stamp.
  EXPECT_EQ(NextSprayIndex(254), 0);
  EXPECT_EQ(NextSprayIndex(253), 254);
}

}  // namespace
}  // namespace kestrane
