// Fonts and cursors laid out by hand: decoding, encoding back byte for byte, the bit layouts'
// edges, damaged bodies and the writers' refusals.
#include <gtest/gtest.h>

#include "core/raster/colour_words.h"
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

// A font of 3 slots: slot 0 a 9 x 2 character, slot 1 empty, slot 2 a 0 x 5 character.
Bytes FontBody() {
  // Little-endian words: the font word, 3 slots and line height 10. Then one offset for each slot:
  // slot 1's 0 marks no character, and slots 0 and 2 point at bytes 12 and 18. Each record is a
  // width byte, a height byte, then rows of whole bytes.
  return {0x34, 0x12, 0x03, 0x00, 0x0A, 0x00,                // font word, 3 slots, line height 10
          0x0C, 0x00, 0x00, 0x00, 0x12, 0x00,                // offsets
          0x09, 0x02, 0b10000000, 0b10000000, 0b01010101, 0b00000000,  // 9 x 2, two bytes a row
          0x00, 0x05};
}

TEST(Font, DecodesHeaderAndCharacters) {
  auto font = DecodeFont(FontBody());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->fontWord, 0x1234);
  EXPECT_EQ(font->charCount, 3);
  EXPECT_EQ(font->lineHeight, 10);
  // Only two characters, because slot 1 has none.
  ASSERT_EQ(font->chars.size(), 2u);
  EXPECT_FALSE(FindChar(*font, 1));
  const FontChar* wide = FindChar(*font, 0);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width, 9);
  // The ninth pixel is the top bit of each row's second byte.
  EXPECT_EQ(wide->pixels, (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  const FontChar* empty = FindChar(*font, 2);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->height, 5);
  // A 0-wide character keeps its height and has no pixels.
  EXPECT_TRUE(empty->pixels.empty());
}

TEST(Font, EncodesBackByteForByte) {
  test::RecordingHost host;
  EXPECT_EQ(EncodeFont(*DecodeFont(FontBody()), host), FontBody());
}

// Two slots of line height 8, with slot 0 at 13 and slot 1 at 10. The writer puts records in slot
// order, so the offsets become 10 and 13.
TEST(Font, RecordsStoredInAnotherOrderGetNewOffsetsAndTheSameCharacters) {
  Bytes body = {0x00, 0x00, 0x02, 0x00, 0x08, 0x00, 0x0D, 0x00, 0x0A, 0x00,
                0x01, 0x01, 0x80,   // slot 1's record first
                0x02, 0x01, 0x40};  // slot 0's
  auto font = DecodeFont(body);
  ASSERT_TRUE(font);
  test::RecordingHost host;
  const Bytes written = *EncodeFont(*font, host);
  EXPECT_EQ(written, (Bytes{0x00, 0x00, 0x02, 0x00, 0x08, 0x00, 0x0A, 0x00, 0x0D, 0x00, 0x02, 0x01, 0x40, 0x01, 0x01, 0x80}));
  EXPECT_EQ(DecodeFont(written)->chars.at(1).pixels, font->chars.at(1).pixels);
}

TEST(Font, DamagedBodiesGiveNoFont) {
  const Bytes good = FontBody();
  // Every shorter prefix, down to the empty body, is refused.
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(DecodeFont(ByteSpan(good).first(n))) << "cut at " << n;
  Bytes far = good;
  far[6] = 0xFF;  // slot 0's offset past the end
  EXPECT_FALSE(DecodeFont(far));
  Bytes many = good;
  many[3] = 0x7F;  // a table longer than the body
  EXPECT_FALSE(DecodeFont(many));
}

// Each refusal sends one message to the host, in the order the fonts were tried: slot 2 is not
// below charCount 2, slot 1 appears twice, and 2 x 1 needs 2 pixels, not 1.
TEST(Font, WriterRefusesSlotsOutsideTheTableOrTakenTwice) {
  FontModel font;
  font.charCount = 2;
  font.chars.push_back({2, 0, 0, {}});
  test::RecordingHost host;
  EXPECT_FALSE(EncodeFont(font, host));
  font.chars = {{1, 0, 0, {}}, {1, 0, 0, {}}};
  EXPECT_FALSE(EncodeFont(font, host));
  font.chars = {{0, 2, 1, {1}}};
  EXPECT_FALSE(EncodeFont(font, host));
  EXPECT_EQ(host.texts(), (std::vector<std::string>{"Character 2 is outside the font's 2 slots.",
                                                   "Character 1 appears twice.",
                                                   "Character 0 has the wrong number of pixels."}));
}

TEST(Font, WriterRefusesBodiesOver64000Bytes) {
  FontModel font;
  font.charCount = 256;
  // Each 255 x 30 record takes 2 + 32 x 30 = 962 bytes, and 256 of them come to 246,272 bytes.
  for (uint16_t i = 0; i < 256; ++i) font.chars.push_back({i, 255, 30, Bytes(255 * 30, 1)});
  test::RecordingHost host;
  EXPECT_FALSE(EncodeFont(font, host));
  EXPECT_EQ(host.texts(),
            std::vector<std::string>{"The font is too large to be saved: its data would take more than 64000 bytes."});
}

Bytes CursorBody(uint16_t word0, uint16_t word1) {
  // 68 bytes: two words, then 16 row words of plane A from byte 4 and 16 of plane B from byte 36.
  // Each word's top bit is column 0.
  Bytes b(68, 0);
  SetLe16(b.data(), word0);
  SetLe16(b.data() + 2, word1);
  SetLe16(b.data() + 4, 0xC000);   // plane A row 0: columns 0 and 1
  SetLe16(b.data() + 36, 0xA001);  // plane B row 0: columns 0, 2 and 15
  return b;
}

TEST(Cursor, PixelsComeFromTheTwoPlanes) {
  auto c = DecodeCursor(CursorBody(3, 4));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->hotX, 3);
  EXPECT_EQ(c->hotY, 4);
  EXPECT_EQ(c->centred, 4);
  // A pixel is 2 for a plane A bit plus 1 for a plane B bit: column 0 has both (3), column 1 A
  // only (2), columns 2 and 15 B only (1).
  EXPECT_EQ(c->pixels[0], 3);
  EXPECT_EQ(c->pixels[1], 2);
  EXPECT_EQ(c->pixels[2], 1);
  EXPECT_EQ(c->pixels[15], 1);
  EXPECT_EQ(c->pixels[16], 0);
  // One byte short of 68 is refused.
  EXPECT_FALSE(DecodeCursor(Bytes(67, 0)));
}

TEST(Cursor, ThreeColourFormStoresOnlyTheCentredFlag) {
  auto c = DecodeCursor(CursorBody(0, 1));
  EXPECT_EQ(EncodeCursor(*c, 1), CursorBody(0, 1));
  // In the three-colour form a centred cursor's hot spot is 8.
  EXPECT_EQ(CursorHotSpot(*c, 1).x, 8);
  c->hotX = 5;
  // The three-colour form does not store hotX, so changing it leaves the body unchanged.
  EXPECT_EQ(EncodeCursor(*c, 1), CursorBody(0, 1));
}

TEST(Cursor, ACentredFlagWithAZeroLowByteStaysCentred) {
  auto c = DecodeCursor(CursorBody(0, 0x0100));
  ASSERT_TRUE(c);
  EXPECT_EQ(CursorHotSpot(*c, 1).y, 8);
  const Bytes written = EncodeCursor(*c, 1);
  // The flag read from 0x0100 is written back as a low byte of 1, so it still reads as centred.
  EXPECT_EQ(written[2], 1);
  EXPECT_EQ(CursorHotSpot(*DecodeCursor(written), 1).y, 8);
}

TEST(Cursor, FourColourFormKeepsTheHotSpot) {
  const Bytes body = CursorBody(7, 11);
  auto c = DecodeCursor(body);
  // The four-colour form writes both hot spot words back as they were.
  EXPECT_EQ(EncodeCursor(*c, 2), body);
  EXPECT_EQ(CursorHotSpot(*c, 2).x, 7);
  EXPECT_EQ(CursorHotSpot(*c, 2).y, 11);
}

TEST(Cursor, AllValuesSurviveARoundTrip) {
  CursorModel c;
  // i * 5 % 4 cycles through all four pixel values.
  for (size_t i = 0; i < c.pixels.size(); ++i) c.pixels[i] = uint8_t(i * 5 % 4);
  EXPECT_EQ(DecodeCursor(EncodeCursor(c, 1))->pixels, c.pixels);
  CursorModel fresh;
  fresh.pixels.fill(1);  // the new-cursor template: plane A clear, plane B set
  const Bytes body = EncodeCursor(fresh, 1);
  // With every pixel 1, plane A's first row is clear and plane B's is all set.
  EXPECT_EQ(Le16(body.data() + 4), 0);
  EXPECT_EQ(Le16(body.data() + 36), 0xFFFF);
}

TEST(FixedTables, FontAndCursorColours) {
  EXPECT_EQ(FontColourTable().count, 2);
  EXPECT_EQ(FontColourTable().bgr[0], 0xFFFFFFu);
  EXPECT_EQ(FontColourTable().bgr[1], 0u);
  EXPECT_EQ(CursorColourTable(1).count, 4);
  EXPECT_EQ(CursorColourTable(1).rgb[2], 0x00A0A0u);
  EXPECT_EQ(CursorColourTable(1).rgb[3], 0xFFFFFFu);
  EXPECT_EQ(CursorColourTable(2).rgb[3], 0xDCDCDCu);
}

}  // namespace
}  // namespace kestrane
