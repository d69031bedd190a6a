#pragma once
// The raster editor's drawing surface: an indexed image, and the inks that say what a painted
// pixel becomes. Tools are built from three independent pieces: how clicks become points (the
// editor), the pen shape that turns a point into pixels (paint_pen.h) and the ink that writes
// each pixel (here).
#include <cstdint>

#include "core/bytes.h"

namespace kestrane {

struct PaintImage {
  int width = 0;
  int height = 0;
  Bytes pixels;  // width * height colour indices, rows from the top

  // An image of the size with every pixel `colour`.
  static PaintImage Filled(int width, int height, uint8_t colour);
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  uint8_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  bool operator==(const PaintImage&) const = default;
};

// How a brush covers the surface: solid, not at all, or one of six hatches of period 8.
enum class BrushStyle : int { Solid, Clear, BDiagonal, FDiagonal, Cross, DiagCross, Horizontal, Vertical };
inline constexpr int kBrushStyleCount = 8;

// How an outline pen lays its pixels along a figure.
enum class PenStyle : int { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
inline constexpr int kPenStyleCount = 6;

// Whether the brush paints the pixel (x, y): hatches are lines on an 8 x 8 grid anchored at
// the image's origin, and what lies between them is left as it was.
bool BrushCovers(BrushStyle style, int x, int y);

// Whether the pen paints the step-th pixel of an outline; the patterns repeat along it.
bool PenCovers(PenStyle style, int step);

// The ink a brush writes: a colour through a brush style.
struct BrushInk {
  uint8_t colour = 0;
  BrushStyle style = BrushStyle::Solid;
};

// Writes the ink at (x, y) when the point is inside and the brush covers it.
void PaintPixel(PaintImage& image, int x, int y, const BrushInk& ink);

// Every pixel becomes `colour`.
void FillImage(PaintImage& image, uint8_t colour);

}  // namespace kestrane
