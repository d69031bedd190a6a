// Lines: Bresenham along the major axis (y when the deltas are equal), error starting at
// D - 1. Steps that cannot reach the screen are skipped arithmetically, so a line between two
// far-away points costs no more than one across the screen.
#include <cstdlib>

#include "core/pictures/render_context.h"

namespace kestrane {

void DrawLine(RenderContext& c, PicPoint from, PicPoint to) {
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const bool xMajor = dx > dy;
  const int64_t D = xMajor ? dx : dy;
  const int64_t d = xMajor ? dy : dx;
  const int majorStep = (xMajor ? to.x - from.x : to.y - from.y) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? to.y - from.y : to.x - from.x) < 0 ? -1 : 1;
  const int major0 = xMajor ? from.x : from.y;
  const int minor0 = xMajor ? from.y : from.x;
  const int64_t limit = xMajor ? kScreenWidth : kScreenHeight;

  // Steps k in [0, D] whose major coordinate major0 + majorStep * k lies on the screen.
  int64_t first = majorStep > 0 ? -int64_t(major0) : int64_t(major0) - (limit - 1);
  int64_t last = majorStep > 0 ? limit - 1 - major0 : int64_t(major0);
  if (first < 0) first = 0;
  if (last > D) last = D;
  if (first > last) return;

  // After k steps the minor coordinate has moved floor((2dk + D) / 2D) times (the error stays
  // in [0, 2D) after every step); with D = 0 the line is its start point.
  const int64_t minorMoves = D == 0 ? 0 : (2 * d * first + D) / (2 * D);
  int64_t e = D - 1 - 2 * d * first + 2 * D * minorMoves;
  int major = major0 + majorStep * int(first);
  int minor = minor0 + minorStep * int(minorMoves);
  for (int64_t k = first;; ++k) {
    if (xMajor) c.plot(major, minor);
    else c.plot(minor, major);
    if (k == last) break;
    major += majorStep;
    e -= 2 * d;
    if (e < 0) {
      minor += minorStep;
      e += 2 * D;
    }
  }
}

}  // namespace kestrane
