/*
 * Checks how points in the picture stream are packed as bytes. An absolute point is a prefix byte
 * followed by the low bytes of x and y. A medium step is a sign-and-magnitude y byte followed by a
 * signed x byte, and a short step is one byte holding two sign-and-magnitude nibbles. Decoders are
 * checked on fixed bytes and on 16-bit wraparound, and encoders on their exact output. Each
 * encoder's bytes are then read back by its decoder across a grid of steps, and the clamps move a
 * target to the nearest point whose step keeps the first byte below 0xF0.
 */
#include "core/pictures/pic_points.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(PicPoints, DecodesAbsolutePoints) {
  EXPECT_EQ(DecodeAbsolute(0x00, 10, 20), (PicPoint{10, 20}));
  // 0x10 puts 1 in x's bits 8-11, so x is 0x100 + 0x3F = 319; y's nibble is 0, so y is just 0xBD =
  // 189.
  EXPECT_EQ(DecodeAbsolute(0x10, 0x3F, 0xBD), (PicPoint{319, 189}));
  // The high nibble of p is x's bits 8-11, the low nibble y's.
  EXPECT_EQ(DecodeAbsolute(0x21, 0x05, 0x06), (PicPoint{0x205, 0x106}));
}

TEST(PicPoints, DecodesMediumRelativeStepsYFirst) {
  const PicPoint from{100, 100};
  EXPECT_EQ(DecodeMediumRelative(from, 0x05, 0x03), (PicPoint{103, 105}));
  // The first byte is y's step, with bit 7 as the sign (0x85 is -5); the second is x's step as a
  // signed byte (0xFD is -3).
  EXPECT_EQ(DecodeMediumRelative(from, 0x85, 0xFD), (PicPoint{97, 95}));
  // 0xEF takes 0x6F = 111 off y, giving -11; 0x80 is x minus 128, giving -28.
  EXPECT_EQ(DecodeMediumRelative(from, 0xEF, 0x80), (PicPoint{-28, -11}));
  EXPECT_EQ(DecodeMediumRelative(from, 0x7F, 0x7F), (PicPoint{227, 227}));
}

TEST(PicPoints, DecodesShortRelativeSteps) {
  const PicPoint from{50, 50};
  EXPECT_EQ(DecodeShortRelative(from, 0x00), from);
  EXPECT_EQ(DecodeShortRelative(from, 0x37), (PicPoint{53, 57}));
  // Each nibble is a sign bit over three magnitude bits, with x in the high nibble: 0xE is -6 and
  // 9 is -1.
  EXPECT_EQ(DecodeShortRelative(from, 0xE9), (PicPoint{44, 49}));
  EXPECT_EQ(DecodeShortRelative(from, 0x7F), (PicPoint{57, 43}));
}

TEST(PicPoints, RelativeStepsWrapAtSixteenBits) {
  EXPECT_EQ(DecodeMediumRelative({32767, 0}, 0x00, 0x01), (PicPoint{-32768, 0}));
  // Low nibble 9 steps y by -1, so -32768 wraps round to 32767.
  EXPECT_EQ(DecodeShortRelative({0, -32768}, 0x09), (PicPoint{0, 32767}));
}

TEST(PicPoints, EncodesWhatTheEditorWrites) {
  struct Case {
    const char* what;
    Bytes bytes;
    Bytes expected;
  };
  auto absolute = [](PicPoint p) { Bytes b; EncodeAbsolute(b, p); return b; };
  auto medium = [](PicPoint a, PicPoint b) { Bytes o; EncodeMediumRelative(o, a, b); return o; };
  auto small = [](PicPoint a, PicPoint b) { Bytes o; EncodeShortRelative(o, a, b); return o; };
  const Case cases[] = {
      {"absolute low x", absolute({10, 10}), {0x00, 0x0A, 0x0A}},
      {"absolute x over 255", absolute({300, 189}), {0x10, 0x2C, 0xBD}},
      {"medium down right", medium({10, 10}, {15, 20}), {0x0A, 0x05}},
      {"medium up left", medium({100, 100}, {90, 50}), {0xB2, 0xF6}},
      {"medium furthest up", medium({100, 150}, {100, 39}), {0xEF, 0x00}},
      {"short right down", small({10, 10}, {13, 17}), {0x37}},
      {"short left up", small({10, 10}, {4, 3}), {0xEF}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.what;
}

TEST(PicPoints, EncodingsReadBackTheirPoints) {
  const PicPoint from{160, 95};
  // dy stops at -111 because a step of -112 would need a first byte of 0xF0, which the ASSERT_LT
  // below forbids.
  for (int dy = -111; dy <= 127; dy += 7) {
    for (int dx = -128; dx <= 127; dx += 9) {
      Bytes b;
      const PicPoint to{from.x + dx, from.y + dy};
      EncodeMediumRelative(b, from, to);
      ASSERT_LT(b[0], 0xF0);
      ASSERT_EQ(DecodeMediumRelative(from, b[0], b[1]), to) << dx << "," << dy;
    }
  }
  for (int dy = -7; dy <= 7; ++dy) {
    // dx stops at -6 because -7 would make the high nibble 0xF and the byte 0xF0 or more.
    for (int dx = -6; dx <= 7; ++dx) {
      Bytes b;
      const PicPoint to{from.x + dx, from.y + dy};
      EncodeShortRelative(b, from, to);
      ASSERT_LT(b[0], 0xF0);
      ASSERT_EQ(DecodeShortRelative(from, b[0]), to) << dx << "," << dy;
    }
  }
}

TEST(PicPoints, ClampsStepsToWhatTheirFirstByteCanHold) {
  // y - 112 would need the first byte 0xF0; x - 7 in a short step 0xF0 and up.
  EXPECT_EQ(ClampMediumStep({100, 150}, {100, 38}), (PicPoint{100, 39}));
  EXPECT_EQ(ClampMediumStep({100, 10}, {100, 180}), (PicPoint{100, 137}));
  // x would move by -200, so it is held at the signed byte's -128: 200 - 128 = 72.
  EXPECT_EQ(ClampMediumStep({200, 10}, {0, 10}), (PicPoint{72, 10}));
  EXPECT_EQ(ClampMediumStep({0, 10}, {319, 10}), (PicPoint{127, 10}));
  // Both nibbles are held here: x's -10 becomes -6 (44) and y's +10 becomes 7 (57).
  EXPECT_EQ(ClampShortStep({50, 50}, {40, 60}), (PicPoint{44, 57}));
  EXPECT_EQ(ClampShortStep({50, 50}, {60, 40}), (PicPoint{56, 43}));
  EXPECT_EQ(ClampShortStep({50, 50}, {53, 48}), (PicPoint{53, 48}));
}

}  // namespace
}  // namespace kestrane
