#pragma once
// Whole-image transforms of the raster editor: flips, one-pixel shifts, and the colour
// transforms (grey scale, invert) whose results are reduced to the colours of a table.
#include <cstdint>

#include "core/raster/ega_palette.h"
#include "core/raster/paint_image.h"

namespace kestrane {

// Pixel (x, y) takes the old (width - 1 - x, y).
void FlipHorizontal(PaintImage& image);
// Pixel (x, y) takes the old (x, height - 1 - y).
void FlipVertical(PaintImage& image);

// What fills the row or column a shift vacates.
enum class ShiftMode : int {
  WithLoop = 0,     // the row or column pushed out comes back on the other side
  WithoutLoop = 1,  // the vacated row or column keeps its old pixels
  WithColour = 2,   // the vacated row or column takes the colour
};
enum class ShiftDirection { Up, Down, Left, Right };

// Moves every pixel one step in the direction.
void Shift(PaintImage& image, ShiftDirection direction, ShiftMode mode, uint8_t colour);

// The index of the table colour nearest to 0x00RRGGBB `rgb` (squared distance per channel); an
// exact match gives the highest index holding that colour, as ColourToIndex does.
uint8_t NearestIndex(uint32_t rgb, const ColourTable& table);

// Every pixel's colour (r, g, b) becomes grey (r + g + b) / 3, reduced to the table.
void GreyScale(PaintImage& image, const ColourTable& table);
// Every pixel's colour (r, g, b) becomes (255 - r, 255 - g, 255 - b), reduced to the table.
void Invert(PaintImage& image, const ColourTable& table);

// Each pixel becomes the highest index holding its colour, so that equal colours are equal
// values (a table may hold one colour at several indices); values past the table's count
// take the colour they are shown in (the table repeats, black between its rounds).
void CanonicalColours(PaintImage& image, const ColourTable& table);

}  // namespace kestrane
