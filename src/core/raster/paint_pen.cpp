/*
 * Turns a pen point into the square of pixels it covers, then either writes brush ink there or
 * swaps one colour for another. Both marks go through PenSquareAt and the clipping loop ForSquare,
 * so for the same point and size they touch exactly the same pixels.
 */
#include "core/raster/paint_pen.h"

namespace kestrane {

namespace {

// Calls `visit` for each pixel of the square that lies inside the image.
template <class Visit>
void ForSquare(const PaintImage& image, const PenSquare& s, Visit visit) {
  for (int y = s.top; y < s.bottom; ++y)
    for (int x = s.left; x < s.right; ++x)
      if (image.contains(x, y)) visit(x, y);
}

}  // namespace

PenSquare PenSquareAt(int x, int y, int size) {
  if (size <= 1) return {x, y, x + 1, y + 1};
  // Integer halving drops an odd size to the even size below it: size 5 gives half 2, covering x -
  // 2 to x + 1, the same 4 x 4 square as size 4.
  const int half = size / 2;
  return {x - half, y - half, x + half, y + half};
}

void PenDot(PaintImage& image, int x, int y, int size, const BrushInk& ink) {
  ForSquare(image, PenSquareAt(x, y, size), [&](int px, int py) { PaintPixel(image, px, py, ink); });
}

void ReplaceDot(PaintImage& image, int x, int y, int size, uint8_t from, uint8_t to) {
  ForSquare(image, PenSquareAt(x, y, size), [&](int px, int py) {
    // The brush style plays no part here; only pixels exactly equal to `from` change.
    if (image.at(px, py) == from) image.at(px, py) = to;
  });
}

}  // namespace kestrane
