/*
 * Rasterises lines and the shape tools' figures onto a PaintImage. DrawLine walks an integer
 * Bresenham line and stamps a pen dot at each step the pen style's pattern covers. DrawShape turns
 * the two corners into a half-open Box and picks a Region predicate by tool tag. It fills that
 * region through PaintPixel with the brush, then outlines the region's edge pixels with solid pen
 * dots. Fill and outline use the same predicate, so they agree on which pixels belong to the
 * figure.
 */
#include "core/raster/paint_shapes.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/raster/paint_pen.h"

namespace kestrane {

namespace {

struct Box {
  int left, top, right, bottom;
  // Half-open on both axes: a box from 0 to 4 holds x = 0..3.
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Whether a pixel belongs to a figure filling the box.
using Region = std::function<bool(int x, int y)>;

// Inside the ellipse of radii (rx, ry) centred on (cx, cy), judged at the pixel's centre.
bool InEllipse(double cx, double cy, double rx, double ry, int x, int y) {
  // Adding 0.5 tests the pixel's centre. With a box 0..4 wide, rx is 2 and the centre is 2, so
  // pixel 0 gives dx = -0.75.
  const double dx = (x + 0.5 - cx) / rx;
  const double dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

Region EllipseRegion(const Box& b) {
  const double rx = (b.right - b.left) / 2.0;
  const double ry = (b.bottom - b.top) / 2.0;
  return [=](int x, int y) { return b.holds(x, y) && InEllipse(b.left + rx, b.top + ry, rx, ry, x, y); };
}

Region RoundRectRegion(const Box& b) {
  // The corners are quarters of an 8 x 8 ellipse, smaller when the box is.
  const double rx = std::min(4.0, (b.right - b.left) / 2.0);
  const double ry = std::min(4.0, (b.bottom - b.top) / 2.0);
  return [=](int x, int y) {
    if (!b.holds(x, y)) return false;
    // Outside the corner bands the centre follows the pixel, which makes that axis's distance
    // zero. With a box 0..20 wide and rx 4, x = 10 tests against 10.5 (always in), x = 1 against
    // the corner centre 4, and x = 17 against 16.
    const double cx = x < b.left + rx ? b.left + rx : x >= b.right - rx ? b.right - rx : x + 0.5;
    const double cy = y < b.top + ry ? b.top + ry : y >= b.bottom - ry ? b.bottom - ry : y + 0.5;
    return InEllipse(cx, cy, rx, ry, x, y);
  };
}

Region RectRegion(const Box& b) {
  return [=](int x, int y) { return b.holds(x, y); };
}

void FillRegion(PaintImage& image, const Box& b, const Region& inside, const BrushInk& brush) {
  for (int y = std::max(b.top, 0); y < std::min(b.bottom, image.height); ++y)
    for (int x = std::max(b.left, 0); x < std::min(b.right, image.width); ++x)
      if (inside(x, y)) PaintPixel(image, x, y, brush);
}

// The region's edge: its pixels with a neighbour (left, right, above, below) outside it. The
// pen's pattern runs with x + y, which walks each side of the figure one step a pixel.
void OutlineRegion(PaintImage& image, const Box& b, const Region& inside, const OutlinePen& pen) {
  const BrushInk ink{pen.colour, BrushStyle::Solid};
  // This loops over the whole box rather than clipping it to the image. PenDot clips each square
  // itself, and a wide pen centred just outside the image can still reach into it.
  for (int y = b.top; y < b.bottom; ++y)
    for (int x = b.left; x < b.right; ++x) {
      if (!inside(x, y)) continue;
      // Every region rejects points outside the box, so the box's border pixels always count as
      // edge.
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      // Along a horizontal or vertical side, x + y rises by one per pixel, so dashes keep their
      // length on every side.
      if (edge && PenCovers(pen.style, x + y)) PenDot(image, x, y, pen.size, ink);
    }
}

}  // namespace

void DrawLine(PaintImage& image, int x1, int y1, int x2, int y2, const OutlinePen& pen) {
  const BrushInk ink{pen.colour, BrushStyle::Solid};
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  // Ends as soon as the end point is reached, before drawing it. For (0,0) to (3,1): dx 3, dy -1,
  // error 2. The steps draw (0,0), (1,0) and then (2,1), where both branches fire, and the loop
  // stops at (3,1).
  for (int step = 0; x1 != x2 || y1 != y2; ++step) {
    if (PenCovers(pen.style, step)) PenDot(image, x1, y1, pen.size, ink);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    // Both tests can pass in one step, which moves diagonally.
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void DottedLine(PaintImage& image, int x1, int y1, int x2, int y2, uint8_t colour) {
  // The dot pattern has period 2, so the first pixel and every other one after it are painted.
  DrawLine(image, x1, y1, x2, y2, OutlinePen{colour, 1, PenStyle::Dot});
}

void DrawShape(PaintImage& image, int x1, int y1, int x2, int y2, int tool, const OutlinePen& pen,
               const BrushInk& brush) {
  const Box b{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // A box with zero width or height has no pixels, so nothing is drawn.
  if (b.left == b.right || b.top == b.bottom) return;
  Region region;
  bool fill = false, outline = true;
  switch (tool) {
    case ShapeRect: region = RectRegion(b); break;
    // The commas chain the assignments within one statement.
    case ShapeFilledRect: region = RectRegion(b), fill = true, outline = false; break;
    case ShapeRoundRect: region = RoundRectRegion(b); break;
    case ShapeFilledRoundRect: region = RoundRectRegion(b), fill = true; break;
    case ShapeEllipse: region = EllipseRegion(b); break;
    case ShapeFilledEllipse: region = EllipseRegion(b), fill = true; break;
    default: return;
  }
  // Filling first lets the outline lie over the fill's edge pixels.
  if (fill) FillRegion(image, b, region, brush);
  if (outline) OutlineRegion(image, b, region, pen);
}

}  // namespace kestrane
