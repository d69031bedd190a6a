/*
 * Checks the EGA colour table: sixteen colours, each held in both BGR and RGB word order, with the
 * other 240 slots zero. Also checks the dither helpers, which pick a nibble by the parity of x +
 * y.
 */
#include "core/raster/ega_palette.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(EgaPalette, HoldsSixteenColoursInBothOrders) {
  const ColourTable& t = EgaPalette();
  EXPECT_EQ(t.count, 16);
  struct Row {
    int index;
    uint32_t bgr;
    uint32_t rgb;
  };
  // Colour 5 has red 128 and colour 10 red 0; the others follow the usual EGA ramp.
  const Row rows[] = {
      {0, 0x000000, 0x000000},  {1, 0xA00000, 0x0000A0},  {5, 0xA00080, 0x8000A0},
      {6, 0x0050A0, 0xA05000},  {10, 0x50FF00, 0x00FF50}, {12, 0x5050FF, 0xFF5050},
      {15, 0xFFFFFF, 0xFFFFFF},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(t.bgr[r.index], r.bgr) << "colour " << r.index;
    EXPECT_EQ(t.rgb[r.index], r.rgb) << "colour " << r.index;
  }
  for (int i = 16; i < 256; ++i) {
    ASSERT_EQ(t.bgr[i], 0u);
    ASSERT_EQ(t.rgb[i], 0u);
  }
}

// An even x + y takes the low nibble and an odd one the high nibble: 318 + 189 = 507 is odd,
// giving 9. MakeDitherCode puts the first colour's low nibble high and the second's low, so (0x1F,
// 0x2E) gives 0xFE.
TEST(DitherCode, HighNibbleAtOddSumLowAtEven) {
  EXPECT_EQ(DitherColour(0x91, 0, 0), 1);
  EXPECT_EQ(DitherColour(0x91, 1, 0), 9);
  EXPECT_EQ(DitherColour(0x91, 0, 1), 9);
  EXPECT_EQ(DitherColour(0x91, 1, 1), 1);
  EXPECT_EQ(DitherColour(0x91, 318, 189), 9);
  EXPECT_EQ(DitherColour(0x44, 7, 3), 4);
  EXPECT_EQ(MakeDitherCode(9, 1), 0x91);
  EXPECT_EQ(MakeDitherCode(0x1F, 0x2E), 0xFE);
}

}  // namespace
}  // namespace kestrane
