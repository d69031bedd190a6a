#pragma once
// The flood fill as a plain walk, for checking the renderer's fill against: pop a point, skip
// it unless it is fillable, plot it, push its fillable neighbours up, left, right, down; a push
// onto a full stack ends the fill, and so does running out of steps.
#include <vector>

#include "core/pictures/render_context.h"

namespace kestrane::testing {

inline bool ReferenceFillable(const RenderContext& c, size_t offset) {
  const bool whiteCounts = (c.drawingFlags & DrawingFlags::Visual) != 0;
  return (c.coverage[offset] & c.drawingFlags) == 0 || (whiteCounts && c.drawn[offset] == kWhite);
}

inline void ReferenceFill(RenderContext& c, PicPoint start) {
  if (!RenderContext::Inside(start.x, start.y) || c.drawingFlags == 0) return;
  const size_t first = RenderContext::Offset(start.x, start.y);
  if (!ReferenceFillable(c, first)) return;
  if ((c.coverage[first] & c.drawingFlags) != 0 && c.format != PicFormat::Sci0) return;
  std::vector<size_t> stack{first};
  auto push = [&](size_t offset) {
    if (!ReferenceFillable(c, offset)) return true;
    if (stack.size() == kFillStackPoints) return false;
    stack.push_back(offset);
    return true;
  };
  for (uint32_t steps = c.limits.fillSteps; !stack.empty() && steps > 0; --steps) {
    const size_t offset = stack.back();
    stack.pop_back();
    if (!ReferenceFillable(c, offset)) continue;
    const int x = int(offset % kScreenWidth), y = int(offset / kScreenWidth);
    c.plotInside(offset, (x ^ y) & 1);
    if (y > 0 && !push(offset - kScreenWidth)) return;
    if (x > 0 && !push(offset - 1)) return;
    if (x < kScreenWidth - 1 && !push(offset + 1)) return;
    if (y < kScreenHeight - 1 && !push(offset + kScreenWidth)) return;
  }
}

// A context with blank screens: white visual, nothing drawn anywhere.
inline RenderContext BlankContext() {
  RenderContext c;
  c.drawn.assign(kScreenSize, kWhite);
  c.priority.assign(kScreenSize, 0);
  c.control.assign(kScreenSize, 0);
  c.coverage.assign(kScreenSize, 0);
  return c;
}

}  // namespace kestrane::testing
