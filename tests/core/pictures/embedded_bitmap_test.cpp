// Embedded bitmaps and VGA palettes of the SCI1 picture formats.
#include <gtest/gtest.h>

#include "render_helpers.h"

namespace kestrane {
namespace {

using testing::Count;
using testing::Render;
using testing::Rows;

// A bitmap record: n (offsets 3-4) counts the 7 header bytes after it and the cel data.
Bytes Record(uint8_t x, uint8_t y, uint16_t width, uint16_t height, uint8_t transparent, bool flip, const Bytes& cel) {
  // A zero byte, x, y, the count, then width and height as little-endian words, the transparent
  // colour, the flip flag and a zero. The seven-byte cel below gives a count of 14 and a 19-byte
  // record.
  Bytes r = {0x00, x, y};
  PutLe16(r, uint32_t(cel.size() + 7));
  PutLe16(r, width);
  PutLe16(r, height);
  r.insert(r.end(), {transparent, uint8_t(flip ? 1 : 0), 0x00});
  r.insert(r.end(), cel.begin(), cel.end());
  return r;
}

// An empty tail leaves the stream open, so further commands can be appended after the record.
Bytes Command(std::initializer_list<uint8_t> head, const Bytes& record, const Bytes& tail = {0xFF}) {
  Bytes s(head);
  s.insert(s.end(), record.begin(), record.end());
  s.insert(s.end(), tail.begin(), tail.end());
  return s;
}

const Bytes kVgaSixPixels = {0x06, 1, 2, 3, 4, 5, 6};  // six literal pixels

// The 3 x 2 cel at (10, 20) fills columns 10-12 of rows 20-21, and the cells around it keep the
// background. Coverage marks only the visual screen, and priority stays untouched.
TEST(EmbeddedBitmap, VgaBitmapLandsOnTheVisualScreen) {
  const PictureRender p = Render(Command({0xFE, 0x01}, Record(10, 20, 3, 2, 0, false, kVgaSixPixels)), PicFormat::Sci1Vga);
  EXPECT_EQ(Rows(p, PicScreen::Visual, 9, 20, 5, 2, 15), (std::vector<std::string>{".123.", ".456."}));
  EXPECT_EQ(p.pixel(PicScreen::Coverage, 10, 20), DrawingFlags::Visual);
  EXPECT_EQ(p.pixel(PicScreen::Coverage, 13, 20), 0);
  EXPECT_EQ(p.pixel(PicScreen::Priority, 10, 20), 0);
}

// The later line in colour 40 lands only beside the bitmap, at columns 9 and 13, while the
// bitmap's pixels keep their values.
TEST(EmbeddedBitmap, BitmapPixelsSurviveLaterVectorDrawing) {
  Bytes s = Command({0xFE, 0x01}, Record(10, 20, 3, 2, 0, false, kVgaSixPixels), {});
  const Bytes line = PicStreamBuilder().visual(40).line({{0, 20}, {20, 20}}).finish();
  s.insert(s.end(), line.begin(), line.end());
  const PictureRender p = Render(s, PicFormat::Sci1Vga);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 9, 20), 40);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 10, 20), 1);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 12, 20), 3);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 13, 20), 40);
}

TEST(EmbeddedBitmap, IsClippedAtTheScreensRightAndBottom) {
  // 68 x 3 at (254, 188): columns 254-319 and rows 188-189 remain. Each row is a run of 63
  // pixels and a run of 5 (repeat codes 0x80 | n).
  const Bytes cel = {0xBF, 1, 0x85, 2, 0xBF, 3, 0x85, 4, 0xBF, 5, 0x85, 6};
  // 0xBF is 0x80 | 63 and 0x85 is 0x80 | 5. Columns 254-316 take the first colour and 317-321 the
  // second, of which 317-319 are kept. The third row would be at 190 and is dropped, so colours 5
  // and 6 never appear.
  const PictureRender p = Render(Command({0xFE, 0x01}, Record(254, 188, 68, 3, 0, false, cel)), PicFormat::Sci1Vga);
  EXPECT_EQ(Rows(p, PicScreen::Visual, 315, 187, 5, 3, 15), (std::vector<std::string>{".....", "11222", "33444"}));
  EXPECT_EQ(p.pixel(PicScreen::Visual, 253, 188), 15);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 254, 188), 1);
  EXPECT_EQ(Count(p, PicScreen::Visual, 5) + Count(p, PicScreen::Visual, 6), 0);
  // A bitmap starting at row 190, below the last row 189, changes no pixel.
  const PictureRender below = Render(Command({0xFE, 0x01}, Record(0, 190, 1, 1, 0, false, {0x01, 7})), PicFormat::Sci1Vga);
  EXPECT_EQ(Count(below, PicScreen::Visual, 15), kScreenSize);
}

// Each row is reversed on its own: 1 2 3 / 4 5 6 become 3 2 1 / 6 5 4.
TEST(EmbeddedBitmap, FlippedBitmapsAreMirroredRowByRow) {
  const PictureRender p = Render(Command({0xFE, 0x01}, Record(10, 20, 3, 2, 0, true, kVgaSixPixels)), PicFormat::Sci1Vga);
  EXPECT_EQ(Rows(p, PicScreen::Visual, 10, 20, 3, 2, 15), (std::vector<std::string>{"321", "654"}));
}

TEST(EmbeddedBitmap, TransparentPixelsAreCopiedToo) {
  // Codes 0xC0 | n keep the transparent colour; the picture copies it like any pixel.
  const PictureRender p = Render(Command({0xFE, 0x01}, Record(0, 0, 3, 1, 9, false, {0xC2, 0x01, 4})), PicFormat::Sci1Vga);
  EXPECT_EQ(Rows(p, PicScreen::Visual, 0, 0, 3, 1, 15), (std::vector<std::string>{"994"}));
}

TEST(EmbeddedBitmap, EachFormatDrawsItsOwnCelEncoding) {
  // EGA runs (0xFE 0x07 in Sci1Ega) and Amiga runs (0xFE 0x01 in Amiga).
  const PictureRender ega = Render(Command({0xFE, 0x07}, Record(5, 5, 4, 1, 0, false, {0x2A, 0x2B})), PicFormat::Sci1Ega);
  EXPECT_EQ(Rows(ega, PicScreen::Visual, 5, 5, 4, 1, 15), (std::vector<std::string>{"AABB"}));
  const PictureRender amiga = Render(Command({0xFE, 0x01}, Record(5, 5, 4, 1, 0, false, {0x2B, 0x61})), PicFormat::Amiga);
  EXPECT_EQ(Rows(amiga, PicScreen::Visual, 5, 5, 4, 1, 15), (std::vector<std::string>{"555C"}));
}

TEST(EmbeddedBitmap, OtherFormatsReadTheSubOpcodesTheirOwnWay) {
  // In Sci0 0xFE 0x07 has no data: what follows is read as commands.
  const Bytes sci0 = {0xFE, 0x07, 0xF0, 0x04, 0xF6, 0x00, 0x01, 0x01, 0x00, 0x01, 0x01, 0xFF};
  EXPECT_EQ(Render(sci0, PicFormat::Sci0).pixel(PicScreen::Visual, 1, 1), 4);
  // In Sci1Ega 0xFE 0x01 is a palette: 41 bytes, nothing drawn.
  Bytes ega = {0xFE, 0x01, 0x01};
  ega.insert(ega.end(), 40, 0x44);
  ega.insert(ega.end(), {0xF0, 40, 0xF6, 0x00, 0x01, 0x01, 0x00, 0x01, 0x01, 0xFF});
  const PictureRender p = Render(ega, PicFormat::Sci1Ega);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 1, 1), 4);
  // A count of one shows that none of the skipped 0x44 bytes became pixels.
  EXPECT_EQ(Count(p, PicScreen::Visual, 4), 1);
}

// The oversized record is stepped over by its count, and the line after it still draws its four
// pixels, 0..3 on row 0.
TEST(EmbeddedBitmap, ABitmapTooLargeForAnyScreenIsSteppedOver) {
  Bytes s = Command({0xFE, 0x01}, Record(0, 0, 65535, 65535, 0, false, {0x01, 7}), {});
  const Bytes line = PicStreamBuilder().visual(40).line({{0, 0}, {3, 0}}).finish();
  s.insert(s.end(), line.begin(), line.end());
  const PictureRender p = Render(s, PicFormat::Sci1Vga);
  EXPECT_EQ(Count(p, PicScreen::Visual, 40), 4);
}

// Even a stream holding only the end opcode leaves Sci1Vga and Amiga with the default palette,
// while Sci1Ega gets none.
TEST(VgaPalette, VgaAndAmigaPicturesGetTheDefaultPaletteWhenTheyCarryNone) {
  for (PicFormat f : {PicFormat::Sci1Vga, PicFormat::Amiga}) {
    const PictureRender p = Render({0xFF}, f);
    ASSERT_TRUE(p.state.vgaPalette.has_value());
    EXPECT_EQ(p.state.vgaPalette->entries, DefaultPalette().entries);
  }
  EXPECT_FALSE(Render({0xFF}, PicFormat::Sci1Ega).state.vgaPalette.has_value());
}

TEST(VgaPalette, SetPaletteReplacesItInSci1Vga) {
  Bytes s = {0xFE, 0x02};
  for (int i = 0; i < 256; ++i) s.push_back(uint8_t(i));
  // 256 mapping bytes, four zero bytes and 256 four-byte entries make 1284 bytes, the block length
  // the walker skips. Entry i is {1, i, 255 - i, 7}, so entry 10 is {1, 10, 245, 7}.
  s.insert(s.end(), {0, 0, 0, 0});
  for (int i = 0; i < 256; ++i) s.insert(s.end(), {1, uint8_t(i), uint8_t(255 - i), 7});
  s.push_back(0xFF);
  const PictureRender p = Render(s, PicFormat::Sci1Vga);
  ASSERT_TRUE(p.state.vgaPalette.has_value());
  EXPECT_EQ(p.state.vgaPalette->entries[10], (PaletteEntry{1, 10, 245, 7}));
  EXPECT_EQ(p.state.vgaPalette->entries[255], (PaletteEntry{1, 255, 0, 7}));
  // In Sci0 the same sub-opcode skips 41 bytes and sets nothing.
  EXPECT_FALSE(Render(s, PicFormat::Sci0).state.vgaPalette.has_value());
}

TEST(VgaPalette, PriorityBarsAreSkippedWhenDrawing) {
  Bytes s = {0xFE, 0x04};
  for (int i = 0; i < 14; ++i) s.push_back(uint8_t(10 + i));
  const Bytes line = PicStreamBuilder().visual(40).line({{0, 0}, {3, 0}}).finish();
  s.insert(s.end(), line.begin(), line.end());
  const PictureRender p = Render(s, PicFormat::Sci1Vga);
  // The 14 bar bytes are skipped as one block, so the following line draws all four of its pixels.
  EXPECT_EQ(Count(p, PicScreen::Visual, 40), 4);
}

}  // namespace
}  // namespace kestrane
