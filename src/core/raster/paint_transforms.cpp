#include "core/raster/paint_transforms.h"

#include <algorithm>
#include <array>
#include <functional>

namespace kestrane {

namespace {

// The colour a value is shown in: as a fixed table's system palette repeats its colours, with
// black in the empty slot after the last one.
uint32_t ShownColour(size_t value, const ColourTable& table) {
  const size_t position = value % (size_t(table.count) + 1);
  return position < table.count ? table.rgb[position] : 0;
}

// Applies `colour` (0x00RRGGBB in, 0x00RRGGBB out) to every pixel through the table; each
// distinct value is worked out once.
void MapColours(PaintImage& image, const ColourTable& table, const std::function<uint32_t(uint32_t)>& colour) {
  std::array<uint8_t, 256> map{};
  for (size_t v = 0; v < map.size(); ++v) map[v] = NearestIndex(colour(ShownColour(v, table)), table);
  for (uint8_t& p : image.pixels) p = map[p];
}

// Rotates a row or column of `count` pixels starting at `first`, `stride` apart, by one
// toward the start (`towardStart`) or the end, then fills the vacated one as the mode says.
void ShiftLine(PaintImage& image, size_t first, size_t stride, int count, bool towardStart, ShiftMode mode,
               uint8_t colour) {
  if (count < 2) return;
  auto at = [&](int i) -> uint8_t& { return image.pixels[first + size_t(i) * stride]; };
  const int last = count - 1;
  const int vacated = towardStart ? last : 0;
  const uint8_t pushedOut = at(towardStart ? 0 : last);
  const uint8_t kept = at(vacated);
  if (towardStart)
    for (int i = 0; i < last; ++i) at(i) = at(i + 1);
  else
    for (int i = last; i > 0; --i) at(i) = at(i - 1);
  at(vacated) = mode == ShiftMode::WithLoop ? pushedOut : mode == ShiftMode::WithoutLoop ? kept : colour;
}

}  // namespace

void FlipHorizontal(PaintImage& image) {
  for (int y = 0; y < image.height; ++y) {
    auto row = image.pixels.begin() + ptrdiff_t(y) * image.width;
    std::reverse(row, row + image.width);
  }
}

void FlipVertical(PaintImage& image) {
  for (int y = 0; y < image.height / 2; ++y)
    std::swap_ranges(image.pixels.begin() + ptrdiff_t(y) * image.width,
                     image.pixels.begin() + ptrdiff_t(y + 1) * image.width,
                     image.pixels.begin() + ptrdiff_t(image.height - 1 - y) * image.width);
}

void Shift(PaintImage& image, ShiftDirection direction, ShiftMode mode, uint8_t colour) {
  const size_t w = size_t(image.width);
  switch (direction) {
    case ShiftDirection::Up:
    case ShiftDirection::Down:
      for (int x = 0; x < image.width; ++x)
        ShiftLine(image, size_t(x), w, image.height, direction == ShiftDirection::Up, mode, colour);
      break;
    case ShiftDirection::Left:
    case ShiftDirection::Right:
      for (int y = 0; y < image.height; ++y)
        ShiftLine(image, size_t(y) * w, 1, image.width, direction == ShiftDirection::Left, mode, colour);
      break;
  }
}

uint8_t NearestIndex(uint32_t rgb, const ColourTable& table) {
  int best = 0;
  long bestDistance = -1;
  // From the top down, so that of equally near colours the highest index wins.
  for (int i = int(table.count) - 1; i >= 0; --i) {
    const uint32_t c = table.rgb[size_t(i)];
    long d = 0;
    for (int shift : {16, 8, 0}) {
      const long delta = long((rgb >> shift) & 0xFF) - long((c >> shift) & 0xFF);
      d += delta * delta;
    }
    if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
  }
  return uint8_t(best);
}

void GreyScale(PaintImage& image, const ColourTable& table) {
  MapColours(image, table, [](uint32_t c) {
    const uint32_t g = (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3;
    return (g << 16) | (g << 8) | g;
  });
}

void Invert(PaintImage& image, const ColourTable& table) {
  MapColours(image, table, [](uint32_t c) { return ~c & 0xFFFFFF; });
}

void CanonicalColours(PaintImage& image, const ColourTable& table) {
  MapColours(image, table, [](uint32_t c) { return c; });
}

}  // namespace kestrane
