// The four cel run-length encodings: each run kind, flips, runs across rows, short data, and
// the writers' run choices.
#include <gtest/gtest.h>

#include "core/raster/cel_codecs.h"

namespace kestrane {
namespace {

Bytes DecodeEga(const Bytes& data, int w, int h, bool flip, bool* ok = nullptr) {
  Bytes px(size_t(w * h), 0xEE);
  const bool good = DecodeEgaCel(data, px, w, h, flip);
  if (ok) *ok = good;
  return px;
}

TEST(EgaCel, RunsPlaceColoursRowByRow) {
  // Row 0: two of colour 1, one of 2. Row 1: three of 3.
  EXPECT_EQ(DecodeEga({0x21, 0x12, 0x33}, 3, 2, false), (Bytes{1, 1, 2, 3, 3, 3}));
}

TEST(EgaCel, ZeroLengthRunsProduceNothingAndLongRunsAreCutAtTheRowEnd) {
  // 0x05 is a run of length 0; 0xF4 would place 15 pixels in a row of 2: the rest is dropped
  // and the next row starts with the next byte.
  EXPECT_EQ(DecodeEga({0x05, 0xF4, 0x27}, 2, 2, false), (Bytes{4, 4, 7, 7}));
}

TEST(EgaCel, FlipPlacesFromTheRightEdge) {
  EXPECT_EQ(DecodeEga({0x21, 0x12, 0x13, 0x24}, 3, 2, true), (Bytes{2, 1, 1, 4, 4, 3}));
}

TEST(EgaCel, DataThatEndsEarlyFails) {
  bool ok = true;
  DecodeEga({0x21}, 3, 2, false, &ok);
  EXPECT_FALSE(ok);
}

TEST(EgaCel, EncoderRunsAreAtMost15AndUseTheLowNibble) {
  Bytes px(17, 0x12);  // colour 0x12 is written as 2
  px[16] = 3;
  Bytes out;
  EXPECT_EQ(EncodeEgaCel(px, 17, 1, out), 3u);
  EXPECT_EQ(out, (Bytes{0xF2, 0x12, 0x13}));
}

TEST(EgaCel, EncoderEndsRunsAtRowBoundaries) {
  Bytes out;
  EncodeEgaCel(Bytes{5, 5, 5, 5}, 2, 2, out);
  EXPECT_EQ(out, (Bytes{0x25, 0x25}));
}

Bytes DecodeVga(const Bytes& data, int w, int h, uint8_t t, bool flip, bool* ok = nullptr) {
  Bytes px(size_t(w * h), 0xEE);
  const bool good = DecodeVgaCel(data, px, w, h, t, flip);
  if (ok) *ok = good;
  return px;
}

TEST(VgaCel, LiteralRepeatAndTransparentCodes) {
  // 2 literals, 3 transparent, a repeat of 2: the transparent run and the repeat cross rows.
  const Bytes data = {0x02, 0x10, 0x11, 0xC3, 0x82, 0x44};
  EXPECT_EQ(DecodeVga(data, 3, 3, 9, false), (Bytes{0x10, 0x11, 9, 9, 9, 0x44, 0x44, 9, 9}));
}

TEST(VgaCel, RunsAcceptLengthsUpTo63And127) {
  Bytes data = {0xFF, 0xBF, 0x07, 0x7F};
  for (int i = 0; i < 127; ++i) data.push_back(uint8_t(i));
  Bytes px = DecodeVga(data, 253, 1, 1, false);
  EXPECT_EQ(px[0], 1);
  EXPECT_EQ(px[62], 1);
  EXPECT_EQ(px[63], 7);
  EXPECT_EQ(px[125], 7);
  EXPECT_EQ(px[126], 0);
  EXPECT_EQ(px[252], 126);
}

TEST(VgaCel, FlipReversesEachRowAfterDecoding) {
  EXPECT_EQ(DecodeVga({0x03, 1, 2, 3, 0x83, 4}, 3, 2, 0, true), (Bytes{3, 2, 1, 4, 4, 4}));
}

TEST(VgaCel, RunPassingTheEndIsCutAndShortDataFails) {
  bool ok = false;
  EXPECT_EQ(DecodeVga({0xBF, 5}, 2, 2, 0, false, &ok), (Bytes{5, 5, 5, 5}));
  EXPECT_TRUE(ok);
  DecodeVga({0x04, 1, 2}, 2, 2, 0, false, &ok);
  EXPECT_FALSE(ok);
  DecodeVga({0x81}, 2, 2, 0, false, &ok);
  EXPECT_FALSE(ok);
}

TEST(VgaCel, EncoderPicksTransparentRepeatAndLiteralRuns) {
  // Row 0: 5 5 5 t; row 1: 7 8 t t.
  Bytes out;
  EXPECT_EQ(EncodeVgaCel(Bytes{5, 5, 5, 0, 7, 8, 0, 0}, out, 4, 2, 0), 7u);
  EXPECT_EQ(out, (Bytes{0x83, 5, 0xC1, 0x02, 7, 8, 0xC2}));
}

TEST(VgaCel, EncoderComparesARowsLastPixelWithTheNextRowsFirst) {
  // The 4 ending row 0 equals the 4 starting row 1, so it is a repeat run of 1; the cel's
  // very last pixel has no successor and is a literal.
  Bytes out;
  EncodeVgaCel(Bytes{1, 4, 4, 2}, out, 2, 2, 0);
  EXPECT_EQ(out, (Bytes{0x01, 1, 0x81, 4, 0x02, 4, 2}));
}

TEST(VgaCel, EncoderLiteralRunsHoldTransparentPixelsAndStopBeforeAPair) {
  Bytes out;
  EncodeVgaCel(Bytes{1, 0, 2, 3, 3}, out, 5, 1, 0);
  EXPECT_EQ(out, (Bytes{0x03, 1, 0, 2, 0x82, 3}));
}

TEST(VgaCel, EncoderRunsStopAt31) {
  Bytes px(40, 6);
  Bytes out;
  EncodeVgaCel(px, out, 40, 1, 0);
  EXPECT_EQ(out, (Bytes{0x9F, 6, 0x89, 6}));
  Bytes clear(33, 0);
  out.clear();
  EncodeVgaCel(clear, out, 33, 1, 0);
  EXPECT_EQ(out, (Bytes{0xDF, 0xC2}));
  Bytes ramp;
  for (int i = 1; i <= 33; ++i) ramp.push_back(uint8_t(i));
  out.clear();
  EncodeVgaCel(ramp, out, 33, 1, 0);
  ASSERT_EQ(out.size(), 35u);
  EXPECT_EQ(out[0], 31);
  EXPECT_EQ(out[32], 2);
}

TEST(VgaCel, EncodedCelsDecodeToTheSamePixels) {
  Bytes px;
  for (int i = 0; i < 12 * 7; ++i) px.push_back(uint8_t((i * 7 / 5) % 4 == 0 ? 3 : (i / 3) % 5));
  Bytes out;
  EncodeVgaCel(px, out, 12, 7, 3);
  EXPECT_EQ(DecodeVga(out, 12, 7, 3, false), px);
}

TEST(AmigaCel, ColourRunsAndTransparentRuns) {
  // (2 << 3) | 3: three of colour 2; (4 << 3) | 0: four transparent; (31 << 3) | 1: colour 31.
  Bytes px(8, 0xEE);
  ASSERT_TRUE(DecodeAmigaCel(Bytes{0x13, 0x20, 0xF9}, px, 4, 2, 6, false));
  EXPECT_EQ(px, (Bytes{2, 2, 2, 6, 6, 6, 6, 31}));
  ASSERT_TRUE(DecodeAmigaCel(Bytes{0x13, 0x20, 0xF9}, px, 4, 2, 6, true));
  EXPECT_EQ(px, (Bytes{6, 2, 2, 2, 31, 6, 6, 6}));
  EXPECT_FALSE(DecodeAmigaCel(Bytes{0x13}, px, 4, 2, 6, false));
}

TEST(SplitCel, RawCelsCopyFromTheCodeStream) {
  Bytes px(4, 0);
  ASSERT_TRUE(DecodeSplitCel(Bytes{9, 8, 7, 6, 5}, {}, px, 2, 2, 0, false));
  EXPECT_EQ(px, (Bytes{9, 8, 7, 6}));
  EXPECT_FALSE(DecodeSplitCel(Bytes{9, 8, 7}, {}, px, 2, 2, 0, false));
}

TEST(SplitCel, CodesTakePixelBytesFromTheLiteralStream) {
  Bytes px(6, 0);
  ASSERT_TRUE(DecodeSplitCel(Bytes{0x01, 0xC2, 0x83}, Bytes{4, 6}, px, 2, 3, 9, true));
  EXPECT_EQ(px, (Bytes{4, 9, 9, 6, 6, 6}));
  EXPECT_FALSE(DecodeSplitCel(Bytes{0x01, 0xC2, 0x83}, Bytes{4}, px, 2, 3, 9, true));
}

TEST(CelDecoders, RefuseABufferSmallerThanTheCel) {
  Bytes px(3, 0);
  EXPECT_FALSE(DecodeEgaCel(Bytes{0x41}, px, 2, 2, false));
  EXPECT_FALSE(DecodeVgaCel(Bytes{0x84, 1}, px, 2, 2, 0, false));
}

}  // namespace
}  // namespace kestrane
