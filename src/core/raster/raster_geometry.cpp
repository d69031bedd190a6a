/*
 * Standalone integer geometry helpers with no shared state. They compute a compass bearing by
 * trigonometry, test strict containment in a rectangle, crop or pad a row-major byte buffer from
 * its top-left corner, and divide a coordinate by a zoom factor.
 */
#include "core/raster/raster_geometry.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

int Bearing(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return 0;
  const double dx = double(x2) - x1;
  const double dy = double(y2) - y1;
  const double e = dx / std::sqrt(dx * dx + dy * dy);
  // The product atan(e / sqrt(1 - e²)) is asin(e), converted from radians to degrees. The ±1 case
  // is taken separately because that formula would divide by zero there.
  double f = (e == 1.0 || e == -1.0) ? 90.0 * e : std::atan(e / std::sqrt(1.0 - e * e)) * 57.29577951308232;
  if (dy < 0) f = 180.0 - f;
  else if (dx < 0) f += 360.0;
  f = f < 180.0 ? f + 180.0 : f - 180.0;
  // Subtracting 360 and taking the absolute value turns a straight-up 0 into 360, so only equal
  // points give 0. For example, up-right (dx 1, dy -1): f = 45, then 135, then 315, and |315 -
  // 360| = 45.
  return int(std::abs(std::trunc(f - 360.0)));
}

bool InsideRect(int left, int top, int right, int bottom, int x, int y) {
  return left < x && x < right && top < y && y < bottom;
}

Bytes ResizePixels(ByteSpan pixels, int oldWidth, int oldHeight, int newWidth, int newHeight, uint8_t fill) {
  newWidth = std::max(newWidth, 0), newHeight = std::max(newHeight, 0);
  Bytes out(size_t(newWidth) * size_t(newHeight), fill);
  const int w = std::min(std::max(oldWidth, 0), newWidth);
  const int h = std::min(std::max(oldHeight, 0), newHeight);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source is read with its own width as the stride. Bytes past the end of `pixels` leave
      // the fill value in place.
      const size_t from = size_t(y) * size_t(oldWidth) + size_t(x);
      if (from < pixels.size()) out[size_t(y) * size_t(newWidth) + size_t(x)] = pixels[from];
    }
  return out;
}

int ScaledCoordinate(int a, int zoom) { return (a == 0 || zoom == 0) ? 0 : a / zoom; }

}  // namespace kestrane
