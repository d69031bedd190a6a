// The bitmap pictures of Sci11 and Sci32, and stand-alone picture files.
#include <gtest/gtest.h>

#include "core/pictures/bitmap_picture.h"
#include "core/pictures/picture_file.h"
#include "core/pictures/renderer.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

// A cel header at `at`: width, height, displacements, transparent colour, encoded flag, and the
// code and literal stream offsets at +24 and +28.
void PutCel(Bytes& body, size_t at, uint16_t w, uint16_t h, int16_t dx, int16_t dy, uint8_t transparent, bool encoded,
            uint32_t codes, uint32_t literals) {
  // Grows the body so the whole 32-byte header fits, which lets a cel be written past the current
  // end; a body that is already longer keeps its size.
  if (body.size() < at + 32) body.resize(at + 32);
  SetLe16(&body[at], w);
  SetLe16(&body[at + 2], h);
  // The displacements are signed but stored as their 16-bit two's-complement pattern: -3 is
  // written as 0xFFFD and is expected back as -3.
  SetLe16(&body[at + 4], uint16_t(dx));
  SetLe16(&body[at + 6], uint16_t(dy));
  body[at + 8] = transparent;
  body[at + 9] = encoded ? 1 : 0;
  // Each 32-bit offset is split into little-endian halves, low word first; an offset of 100 writes
  // 100 at +24 and 0 at +26.
  SetLe16(&body[at + 24], codes & 0xFFFF);
  SetLe16(&body[at + 26], codes >> 16);
  SetLe16(&body[at + 28], literals & 0xFFFF);
  SetLe16(&body[at + 30], literals >> 16);
}

void Append(Bytes& body, const Bytes& more) { body.insert(body.end(), more.begin(), more.end()); }

// Sci11: priority table at 40, cel header at 68, raw pixels at 100.
Bytes Sci11Raw() {
  // The 40-byte header is all zero apart from the fields set below. Word 0 (40) is where the
  // priority table starts; moving it so the table runs past the data is refused by the
  // damaged-header cases.
  Bytes body(40, 0);
  SetLe16(&body[0], 40);
  // Byte 4 marks that a bitmap is present; clearing it still gives a picture, but one with an
  // empty bitmap.
  body[4] = 1;
  SetLe16(&body[32], 68);
  // PutLe16 appends, so the fourteen bar words 30..43 fill bytes 40-67 and end exactly where the
  // cel header at 68 begins (40 + 14 x 2 = 68).
  for (int i = 0; i < 14; ++i) PutLe16(body, uint32_t(30 + i));
  // A 4 x 2 unencoded cel with displacement (-3, 5) and transparent colour 9, whose pixels start
  // at 100; PutCel grows the body from 68 to 100 bytes (68 + 32).
  PutCel(body, 68, 4, 2, -3, 5, 9, false, 100, 0);
  // Exactly width x height = 8 raw pixel bytes, so the body ends at 108.
  Append(body, {1, 2, 3, 4, 5, 6, 7, 8});
  return body;
}

// The cel supplies size, displacement, transparent colour and pixels, and the table supplies the
// bars. No vector stream is kept (data stays empty) and nothing is reported.
TEST(BitmapPicture, Sci11TakesItsCelPaletteAndBars) {
  test::RecordingHost host;
  const auto p = ReadBitmapPicture(Sci11Raw(), PicFormat::Sci11, PicEditMode::Preview, host);
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(p->isBitmap());
  EXPECT_EQ(p->bitmap.width, 4);
  EXPECT_EQ(p->bitmap.height, 2);
  EXPECT_EQ(p->bitmap.xDisplacement, -3);
  EXPECT_EQ(p->bitmap.yDisplacement, 5);
  EXPECT_EQ(p->bitmap.clearColour, 9);
  EXPECT_EQ(p->bitmap.pixels, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  // Bar i is 30 + i, so index 0 holds 30 and index 13 holds 43.
  EXPECT_EQ(p->priorityBars[0], 30);
  EXPECT_EQ(p->priorityBars[13], 43);
  // The body sets no palette field, so the bitmap is expected to keep the default palette.
  EXPECT_EQ(p->bitmap.palette.entries, DefaultPalette().entries);
  EXPECT_TRUE(p->data.empty());
  EXPECT_TRUE(host.reports.empty());
}

// With 0x80 | n as a repeat of the next literal, 0xC0 | n as n transparent pixels and a plain n as
// n literals, the codes 0x83 0xC2 0x01 give 7 7 7 0xEE 0xEE 8, the six pixels of the 3 x 2 cel.
TEST(BitmapPicture, Sci32DecodesTwoStreamCelsAndExtendedPalettes) {
  // Header: cel header at 16, palette at 48. Codes at 100: repeat 3 of the next literal, 2
  // transparent, 1 literal. Literals at 110.
  Bytes body(16, 0);
  SetLe16(&body[0], 16);
  // Word 6 points at the palette at 48, right after the 32-byte cel header at 16.
  SetLe16(&body[6], 48);
  PutCel(body, 16, 3, 2, 0, 0, 0xEE, true, 100, 110);
  Bytes palette(37 + 8, 0);
  palette[10] = 1;   // holds colours
  palette[25] = 4;   // first colour
  palette[26] = 0;   // entries at 37
  // Two entries follow from first colour 4, so colours 4 and 5 are set from the two four-byte
  // entries below.
  SetLe16(&palette[29], 2);
  palette[32] = 0;   // four bytes per entry
  const Bytes entries = {1, 10, 20, 30, 1, 40, 50, 60};
  std::copy(entries.begin(), entries.end(), palette.begin() + 37);
  Append(body, palette);
  // Zero padding up to offset 100, where the cel header's code offset points.
  body.resize(100, 0);
  Append(body, {0x83, 0xC2, 0x01});
  // Pads from the end of the three code bytes (100-102) to the literal offset 110.
  body.resize(110, 0);
  Append(body, {7, 8});
  test::RecordingHost host;
  const auto p = ReadBitmapPicture(body, PicFormat::Sci32, PicEditMode::Preview, host);
  // If the read fails, the first host report is printed to show why the body was refused.
  ASSERT_TRUE(p.has_value()) << (host.reports.empty() ? "" : host.reports[0].text);
  EXPECT_EQ(p->bitmap.pixels, (Bytes{7, 7, 7, 0xEE, 0xEE, 8}));
  EXPECT_EQ(p->bitmap.palette.entries[4], (PaletteEntry{1, 10, 20, 30}));
  EXPECT_EQ(p->bitmap.palette.entries[5], (PaletteEntry{1, 40, 50, 60}));
  // No bars are given in this body, so the default bars are expected.
  EXPECT_EQ(p->priorityBars, kDefaultPriorityBars);
}

// CreatePicture hands bitmap formats to the bitmap reader. The 8 raw pixels are kept, no vector
// data is stored, and rendering the result leaves its first screen empty.
TEST(BitmapPicture, CreatePictureBuildsBitmapFormatsWithoutRendering) {
  SilentHost host;
  const auto p = CreatePicture(Sci11Raw(), PicEditMode::Preview, PicFormat::Sci11, host);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->bitmap.pixels.size(), 8u);
  EXPECT_TRUE(p->data.empty());
  EXPECT_TRUE(renderPicture(*p, 0).screens[0].empty());
}

// Each body damages one thing: a cel offset far past the end, pixels cut to 4 of 8 by ending at
// 104, a 65535 x 65535 cel, and a bar offset of 100 whose 28 bytes run past the 108-byte body. The
// fifth body is a bare 20 bytes of zeros. Every one fails with the same single report.
TEST(BitmapPicture, DamagedHeadersAreRefused) {
  Bytes celOutside = Sci11Raw();
  SetLe16(&celOutside[32], 0x7FFF);
  Bytes pixelsMissing = Sci11Raw();
  pixelsMissing.resize(104);
  Bytes huge = Sci11Raw();
  SetLe16(&huge[68], 65535);
  SetLe16(&huge[70], 65535);
  Bytes barsOutside = Sci11Raw();
  SetLe16(&barsOutside[0], 100);
  const Bytes cases[] = {celOutside, pixelsMissing, huge, barsOutside, Bytes(20, 0)};
  for (const Bytes& body : cases) {
    test::RecordingHost host;
    EXPECT_FALSE(ReadBitmapPicture(body, PicFormat::Sci11, PicEditMode::Preview, host).has_value());
    EXPECT_EQ(host.texts(), (std::vector<std::string>{"The picture's bitmap is damaged."}));
  }
}

// With the bitmap byte cleared, the reader still succeeds but yields a 0-wide bitmap with no
// pixels.
TEST(BitmapPicture, Sci11WithoutABitmapHasNothingToShow) {
  Bytes body = Sci11Raw();
  body[4] = 0;
  test::RecordingHost host;
  const auto p = ReadBitmapPicture(body, PicFormat::Sci11, PicEditMode::Preview, host);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->bitmap.width, 0);
  EXPECT_TRUE(p->bitmap.pixels.empty());
}

// A picture file is the two bytes 0x81 0x00 before the stream: parsing strips them and
// PictureFileBytes puts them back, so the two functions round-trip.
TEST(PictureFile, ReadsTheStreamAfterThePicHeader) {
  test::RecordingHost host;
  EXPECT_EQ(ParsePictureFile(Bytes{0x81, 0x00, 0xF1, 0xFF}, "pic.001", host), (Bytes{0xF1, 0xFF}));
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(PictureFileBytes(Bytes{0xF1, 0xFF}), (Bytes{0x81, 0x00, 0xF1, 0xFF}));
}

// A wrong first byte, a wrong second byte, a one-byte file and an empty file each fail with a
// single error that names the file.
TEST(PictureFile, RefusesOtherTypesAndShortFiles) {
  const Bytes cases[] = {{0x80, 0x00, 0xFF}, {0x81, 0x01, 0xFF}, {0x81}, {}};
  for (const Bytes& file : cases) {
    test::RecordingHost host;
    EXPECT_FALSE(ParsePictureFile(file, "view.003", host).has_value());
    EXPECT_EQ(host.reports, test::OneError("The file your are trying to open, view.003, is not a valid SCI Pic "
                                           "resource, or does not contain a valid header"));
  }
}

}  // namespace
}  // namespace kestrane
