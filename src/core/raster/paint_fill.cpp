#include "core/raster/paint_fill.h"

#include <vector>

namespace kestrane {

void FloodFill(PaintImage& image, int x, int y, const BrushInk& brush) {
  if (!image.contains(x, y)) return;
  const uint8_t target = image.at(x, y);
  // A hatched brush leaves pixels of the target colour behind, so the walk keeps its own marks
  // instead of testing whether a pixel was painted.
  std::vector<bool> seen(image.pixels.size(), false);
  std::vector<std::pair<int, int>> pending{{x, y}};
  seen[size_t(y) * size_t(image.width) + size_t(x)] = true;
  while (!pending.empty()) {
    const auto [px, py] = pending.back();
    pending.pop_back();
    PaintPixel(image, px, py, brush);
    for (const auto& [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
      if (!image.contains(nx, ny)) continue;
      const size_t at = size_t(ny) * size_t(image.width) + size_t(nx);
      if (seen[at] || image.pixels[at] != target) continue;
      seen[at] = true;
      pending.emplace_back(nx, ny);
    }
  }
}

}  // namespace kestrane
