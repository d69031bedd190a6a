#pragma once
// The pen's point shape and the two pen tools' marks.
#include "core/raster/paint_image.h"

namespace kestrane {

// The square a pen of `size` covers at a point: the pixel itself for size 1 (or less),
// otherwise x - size/2 up to x + size/2 (exclusive) in both axes, so sizes 2 and 3 share a
// 2 x 2 square. Right and bottom are exclusive.
struct PenSquare {
  int left, top, right, bottom;
};
PenSquare PenSquareAt(int x, int y, int size);

// Paints the pen's square at (x, y) with the brush ink (colour and style).
void PenDot(PaintImage& image, int x, int y, int size, const BrushInk& ink);

// Over the pen's square at (x, y), every pixel of colour `from` becomes `to`.
void ReplaceDot(PaintImage& image, int x, int y, int size, uint8_t from, uint8_t to);

}  // namespace kestrane
