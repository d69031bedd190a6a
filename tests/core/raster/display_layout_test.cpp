// Conversions to displayable images, the palette grid, the font table and the small geometry
// helpers.
#include <gtest/gtest.h>

#include "core/raster/colour_words.h"
#include "core/raster/display_bitmap.h"
#include "core/raster/raster_geometry.h"
#include "core/raster/raster_layouts.h"

namespace kestrane {
namespace {

// The first flag mirrors each row and the second reverses the order of the rows; with neither, the
// pixels come back unchanged.
TEST(IndexedToBitmap, FlipsRowsAndColumns) {
  const Bytes px = {1, 2, 3, 4, 5, 6};
  const SystemPalette pal = FixedSystemPalette(EgaPalette());
  EXPECT_EQ(IndexedToBitmap(px, 3, 2, pal).pixels, px);
  EXPECT_EQ(IndexedToBitmap(px, 3, 2, pal, true, false).pixels, (Bytes{3, 2, 1, 6, 5, 4}));
  EXPECT_EQ(IndexedToBitmap(px, 3, 2, pal, false, true).pixels, (Bytes{4, 5, 6, 1, 2, 3}));
  EXPECT_EQ(IndexedToBitmap(px, 3, 2, pal, true, true).pixels, (Bytes{6, 5, 4, 3, 2, 1}));
}

// A fixed table of n colours fills 0..n-1, then one black entry, then the table again. EGA's 16
// give 15 white, 16 black and 17 its colour 0; the font's 2 give white, black, black, white.
TEST(SystemPalettes, FixedTablesRepeatWithBlackBetween) {
  const SystemPalette ega = FixedSystemPalette(EgaPalette());
  EXPECT_EQ(ega[15], 0xFFFFFFu);
  EXPECT_EQ(ega[16], 0u);
  EXPECT_EQ(ega[17], EgaRgb(0));
  EXPECT_EQ(ega[18], EgaRgb(1));
  const SystemPalette font = FixedSystemPalette(FontColourTable());
  EXPECT_EQ(font[0], 0xFFFFFFu);
  EXPECT_EQ(font[1], 0u);
  EXPECT_EQ(font[2], 0u);
  EXPECT_EQ(font[3], 0xFFFFFFu);
  PaletteModel vga = DefaultPalette();
  // The entry's last three fields become the 0xRRGGBB value 0x010203.
  vga.entries[200] = {1, 1, 2, 3};
  EXPECT_EQ(ModelSystemPalette(vga)[200], 0x010203u);
}

TEST(CelToBitmap, MirrorLoopsShowTheirSourceFlipped) {
  ViewModel view;
  AddCel(view, InsertLoop(view, -1), -1, 0, 2, 1)->pixels = {1, 2};
  InsertLoop(view, -1);
  MirrorLoop(view, *FindLoop(view, 1), 0);
  const SystemPalette pal = ViewSystemPalette(view);
  // Loop 1 mirrors loop 0, so its cel shows 1, 2 reversed; a cel or a loop that does not exist
  // gives no bitmap.
  EXPECT_EQ(CelToBitmap(view, 0, 0, pal)->pixels, (Bytes{1, 2}));
  EXPECT_EQ(CelToBitmap(view, 1, 0, pal)->pixels, (Bytes{2, 1}));
  EXPECT_FALSE(CelToBitmap(view, 1, 1, pal));
  EXPECT_FALSE(CelToBitmap(view, 2, 0, pal));
  EXPECT_EQ(pal[1], EgaRgb(1));  // no palette: EGA colours
}

TEST(CharAndCursorBitmaps, UseTheirFixedTables) {
  FontModel font;
  font.charCount = 1;
  font.chars.push_back({0, 2, 1, {0, 1}});
  auto ch = CharToBitmap(font, 0);
  ASSERT_TRUE(ch);
  // Pixel 1 of the character maps to black through the font table, and slot 1 lies past the font's
  // single slot.
  EXPECT_EQ(ch->palette[ch->pixels[1]], 0u);
  EXPECT_FALSE(CharToBitmap(font, 1));
  CursorModel cursor;
  // Value 3 in the second cursor table is 0xDCDCDC; the cursor bitmap is 16 wide.
  cursor.pixels[17] = 3;
  DisplayBitmap bmp = CursorToBitmap(cursor, CursorColourTable(2));
  EXPECT_EQ(bmp.width, 16);
  EXPECT_EQ(bmp.palette[bmp.pixels[17]], 0xDCDCDCu);
}

TEST(ColourToIndex, HighestMatchingIndexOrZero) {
  ColourTable t = EgaPalette();
  EXPECT_EQ(ColourToIndex(EgaBgr(9), t), 9);
  EXPECT_EQ(ColourToIndex(0x123456, t), 0);
  // Entry 12 now matches colour 1 as well, and the scan keeps the highest matching index.
  SetTableColour(t, 12, 0, 0, 160);  // colour 1 again
  EXPECT_EQ(ColourToIndex(EgaBgr(1), t), 12);
  EXPECT_EQ(ColourToIndex(0, CursorColourTable(1)), 0);
}

TEST(PaletteGrid, CellsWithoutAGapAreSolid) {
  PaletteModel p = DefaultPalette();
  // 48 / 16 gives cells of 3, so (5,0) is in cell 1, (3,3) in row 1, column 1 (entry 17), and
  // (47,47) in entry 255.
  const RgbImage img = PaletteGrid(p, 16, 16, 48, 48, 0xABCDEF);  // cells of 3: no gap
  EXPECT_EQ(img.at(0, 0), p.table.rgb[0]);
  EXPECT_EQ(img.at(5, 0), p.table.rgb[1]);
  EXPECT_EQ(img.at(3, 3), p.table.rgb[17]);
  EXPECT_EQ(img.at(47, 47), p.table.rgb[255]);
}

TEST(PaletteGrid, GapsFramesAndCentring) {
  PaletteModel p = DefaultPalette();
  p.entries[1].used = 1;
  FinishPalette(p);
  // 16 columns over 165 pixels: cells of 10, 5 pixels left over, the grid starts at x = 2.
  const RgbImage img = PaletteGrid(p, 16, 16, 165, 160, 0x123456);
  // The grid starts at x = 2, so (0,0) is background.
  EXPECT_EQ(img.at(0, 0), 0x123456u);
  EXPECT_EQ(img.at(12, 0), 0x000000u);                   // entry 1's frame: used, black
  EXPECT_EQ(img.at(15, 4), p.table.rgb[1]);              // its inside
  EXPECT_EQ(img.at(20, 4), 0x123456u);                   // the gap of 2 (cells of 10)
  EXPECT_EQ(img.at(2, 0), 0x808080u);                    // entry 0 unused: grey dots
  EXPECT_EQ(img.at(3, 0), 0x123456u);
}

TEST(PaletteGrid, AmigaColoursGiveTwoRows) {
  PaletteModel p = DefaultPalette();
  // Only the first 32 entries are drawn; the rest of the image is background.
  p.table.count = 32;
  const RgbImage img = PaletteGrid(p, 16, 16, 32, 32, 0x010101);
  EXPECT_EQ(img.at(0, 0), p.table.rgb[0]);
  // Cells of 2 x 2 (32 / 16); 32 colours fill two rows of cells, then the background shows.
  EXPECT_EQ(img.at(2, 0), p.table.rgb[1]);
  EXPECT_EQ(img.at(0, 2), p.table.rgb[16]);
  EXPECT_EQ(img.at(0, 4), 0x010101u);
}

// Character i is widths[i] by lineHeight, every pixel inked 1.
FontModel FontOfWidths(std::vector<uint8_t> widths, uint16_t lineHeight) {
  FontModel font;
  font.charCount = uint16_t(widths.size());
  font.lineHeight = lineHeight;
  for (size_t i = 0; i < widths.size(); ++i)
    font.chars.push_back({uint16_t(i), widths[i], uint8_t(lineHeight), Bytes(size_t(widths[i]) * lineHeight, 1)});
  return font;
}

TEST(FontTable, LinesBreakBeforeTheRightEdge) {
  const FontModel font = FontOfWidths({4, 4, 4}, 5);
  // Width 20: x = 2, 8, then 14 + 4 + 2 >= 20 breaks.
  EXPECT_EQ(FontTableHeight(font, 20, 2), 2 + 7 + 7);
  // At width 100 all three fit on one line: the margin of 2 plus one step of 5 + 2.
  EXPECT_EQ(FontTableHeight(font, 100, 2), 9);
  // A font without characters is only the top margin.
  EXPECT_EQ(FontTableHeight(FontModel{}, 100, 2), 2);
}

TEST(FontTable, ACharacterTooWideForTheWidthGoesOnALineOfItsOwn) {
  const FontModel font = FontOfWidths({30, 30}, 4);
  // The two 30-wide characters take three line steps of 4 + 2 at width 20.
  EXPECT_EQ(FontTableHeight(font, 20, 2), 2 + 6 + 6 + 6);
}

TEST(FontTable, DrawsAtTwiceTheSize) {
  FontModel font;
  font.charCount = 2;
  font.lineHeight = 2;
  font.chars.push_back({1, 2, 2, {1, 0, 0, 1}});
  const DisplayBitmap img = FontTable(font, 20);
  EXPECT_EQ(img.width, 20);
  EXPECT_EQ(img.height, 2 * 6);
  auto at = [&](int x, int y) { return img.pixels[size_t(y) * 20 + size_t(x)]; };
  // Each font pixel becomes 2 x 2: the character's top-left pixel covers (4,4) to (5,5) and its
  // bottom-right pixel starts at (6,6).
  EXPECT_EQ(at(4, 4), 1);
  EXPECT_EQ(at(5, 5), 1);
  EXPECT_EQ(at(6, 4), 0);
  EXPECT_EQ(at(6, 6), 1);
  EXPECT_EQ(at(3, 3), 0);
  EXPECT_EQ(img.palette[1], 0u);
}

TEST(Bearing, CompassDirections) {
  const struct {
    int x2, y2, degrees;
  } cases[] = {{0, -1, 360}, {1, 0, 90}, {0, 1, 180}, {-1, 0, 270}, {1, 1, 135}, {-1, -1, 315}, {1, -1, 45}, {-3, 4, 216}};
  for (const auto& c : cases) EXPECT_EQ(Bearing(0, 0, c.x2, c.y2), c.degrees) << c.x2 << "," << c.y2;
  // Identical points give 0.
  EXPECT_EQ(Bearing(5, 5, 5, 5), 0);
}

TEST(Geometry, InsideRectIsStrict) {
  // Points on the left or bottom edge are outside.
  EXPECT_TRUE(InsideRect(0, 0, 10, 10, 5, 5));
  EXPECT_FALSE(InsideRect(0, 0, 10, 10, 0, 5));
  EXPECT_FALSE(InsideRect(0, 0, 10, 10, 5, 10));
}

TEST(Geometry, ResizeKeepsTheTopLeftAndFillsTheRest) {
  // The 3 x 2 image becomes 2 x 3: each row keeps its first two pixels, and the new row is filled
  // with 9. A width of 0 gives no pixels.
  EXPECT_EQ(ResizePixels(Bytes{1, 2, 3, 4, 5, 6}, 3, 2, 2, 3, 9), (Bytes{1, 2, 4, 5, 9, 9}));
  EXPECT_EQ(ResizePixels(Bytes{1, 2}, 2, 1, 0, 4, 9), Bytes{});
}

TEST(Geometry, ScaledCoordinateTruncatesTowardZero) {
  // 7 / 2 and -7 / 2 both drop the fraction; a divisor of 0 gives 0.
  EXPECT_EQ(ScaledCoordinate(7, 2), 3);
  EXPECT_EQ(ScaledCoordinate(-7, 2), -3);
  EXPECT_EQ(ScaledCoordinate(7, 0), 0);
  EXPECT_EQ(ScaledCoordinate(0, 4), 0);
}

}  // namespace
}  // namespace kestrane
