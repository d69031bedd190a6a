// The flood fill: an explicit stack of at most 60800 points, neighbours pushed up, left,
// right, down. A pixel is fillable when none of the current drawing screens has drawn it yet,
// or when visual drawing is on and the vector visual buffer is white there.
//
// The exact order of pushes and pops is kept (it decides where a full stack ends a fill); the
// loop works on raw offsets so that a whole-screen fill stays well under a millisecond.
#include "core/pictures/render_context.h"

namespace kestrane {
namespace {

class Filler {
 public:
  explicit Filler(RenderContext& c)
      : m_c(c),
        m_coverage(c.coverage.data()),
        m_drawn(c.drawn.data()),
        m_flags(c.drawingFlags),
        m_whiteCounts((c.drawingFlags & DrawingFlags::Visual) != 0) {}

  bool fillable(size_t offset) const {
    return (m_coverage[offset] & m_flags) == 0 || (m_whiteCounts && m_drawn[offset] == kWhite);
  }
  bool fillableOnlyWhenWhite(size_t offset) const { return (m_coverage[offset] & m_flags) != 0; }

  void run(size_t start) {
    m_c.fillStack.resize(kFillStackPoints);
    uint16_t* const stack = m_c.fillStack.data();
    size_t top = 0;
    stack[top++] = uint16_t(start);
    // A push that finds the stack full ends the whole fill.
    auto push = [&](size_t offset) {
      if (!fillable(offset)) return true;
      if (top == kFillStackPoints) return false;
      stack[top++] = uint16_t(offset);
      return true;
    };
    for (uint32_t steps = m_c.limits.fillSteps; top > 0 && steps > 0; --steps) {
      const size_t offset = stack[--top];
      if (!fillable(offset)) continue;
      const unsigned y = unsigned(offset) / kScreenWidth;
      const unsigned x = unsigned(offset) - y * kScreenWidth;
      m_c.plotInside(offset, int((x ^ y) & 1));
      if (y > 0 && !push(offset - kScreenWidth)) return;
      if (x > 0 && !push(offset - 1)) return;
      if (x < kScreenWidth - 1 && !push(offset + 1)) return;
      if (y < kScreenHeight - 1 && !push(offset + kScreenWidth)) return;
    }
  }

 private:
  RenderContext& m_c;
  const uint8_t* m_coverage;
  const uint8_t* m_drawn;
  uint8_t m_flags;
  bool m_whiteCounts;
};

}  // namespace

void FloodFill(RenderContext& c, PicPoint start) {
  // With every screen off a fill could only OR nothing into the coverage screen.
  if (c.drawingFlags == 0 || !RenderContext::Inside(start.x, start.y)) return;
  Filler filler(c);
  const size_t offset = RenderContext::Offset(start.x, start.y);
  if (!filler.fillable(offset)) return;
  // Starting on an already drawn white pixel is an SCI0 habit; later formats refuse it.
  if (filler.fillableOnlyWhenWhite(offset) && c.format != PicFormat::Sci0) return;
  filler.run(offset);
}

}  // namespace kestrane
