#pragma once
// The palette grid of the palette previews and editor, and the font table of the font
// previews: images laid out from a palette or a font.
#include <cstdint>
#include <vector>

#include "core/raster/display_bitmap.h"

namespace kestrane {

// A true-colour image, 0x00RRGGBB per pixel, rows from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Draws a palette as a grid of `columns` cells per row on a width x height image filled with
// `background` (0x00RRGGBB). Cells of width / columns by height / rows; the grid has
// colourCount / columns rows (2 for Amiga colours at 16 columns), centred by the remainders.
// Cells of 4 pixels and more get a gap (1 to 3 pixels by size) and a frame: black solid for a
// used entry, grey dotted for an unused one.
RgbImage PaletteGrid(const PaletteModel& palette, int columns, int rows, int width, int height, uint32_t background);

// The height a font table laid out on a bitmap `width` wide with `gap` between characters
// needs: characters run left to right from (gap, gap), a new line of lineHeight + gap when the
// next would reach the right edge.
int FontTableHeight(const FontModel& font, int width, int gap);

// Every character of the font as running text, drawn on a bitmap half the image's width with
// gap 2 and shown at twice the size: an image `imageWidth` wide (rounded down to even) and as
// high as the laid-out text needs, in the font table's colours (0 white, 1 black).
DisplayBitmap FontTable(const FontModel& font, int imageWidth);

}  // namespace kestrane
