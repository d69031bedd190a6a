#include "core/raster/paint_image.h"

#include <array>

namespace kestrane {

PaintImage PaintImage::Filled(int width, int height, uint8_t colour) {
  PaintImage image;
  image.width = width > 0 ? width : 0;
  image.height = height > 0 ? height : 0;
  image.pixels.assign(size_t(image.width) * size_t(image.height), colour);
  return image;
}

bool BrushCovers(BrushStyle style, int x, int y) {
  // Positive remainders keep the hatch continuous for any coordinates.
  const auto on = [](int v) { return ((v % 8) + 8) % 8 == 0; };
  switch (style) {
    case BrushStyle::Solid: return true;
    case BrushStyle::Clear: return false;
    case BrushStyle::BDiagonal: return on(x + y);
    case BrushStyle::FDiagonal: return on(x - y);
    case BrushStyle::Cross: return on(x) || on(y);
    case BrushStyle::DiagCross: return on(x + y) || on(x - y);
    case BrushStyle::Horizontal: return on(y);
    case BrushStyle::Vertical: return on(x);
  }
  return false;
}

bool PenCovers(PenStyle style, int step) {
  // Runs of on and off pixels, starting with on.
  struct Pattern {
    int period;
    uint32_t bits;  // bit i set: step i of the period is painted
  };
  static constexpr std::array<Pattern, kPenStyleCount> kPatterns = {{
      {1, 0b1},                       // solid
      {12, 0b000111111111},           // dash: 9 on, 3 off
      {2, 0b01},                      // dot: every other pixel
      {12, 0b001100111111},           // dash dot: 6 on, 2 off, 2 on, 2 off
      {16, 0b0011001100111111},       // dash dot dot: 6 on, 2 off, 2 on, 2 off, 2 on, 2 off
      {1, 0b0},                       // clear
  }};
  const Pattern& p = kPatterns[size_t(style)];
  const int i = ((step % p.period) + p.period) % p.period;
  return (p.bits >> i) & 1;
}

void PaintPixel(PaintImage& image, int x, int y, const BrushInk& ink) {
  if (image.contains(x, y) && BrushCovers(ink.style, x, y)) image.at(x, y) = ink.colour;
}

void FillImage(PaintImage& image, uint8_t colour) { image.pixels.assign(image.pixels.size(), colour); }

}  // namespace kestrane
