// The flood fill: an explicit stack of at most 60800 points, neighbours pushed up, left,
// right, down. A pixel is fillable when none of the current drawing screens has drawn it yet,
// or when visual drawing is on and the vector visual buffer is white there.
#include "core/pictures/render_context.h"

namespace kestrane {
namespace {

class Filler {
 public:
  explicit Filler(RenderContext& c)
      : m_c(c),
        m_flags(c.drawingFlags),
        m_whiteCounts(c.drawingFlags & DrawingFlags::Visual) {}

  bool fillable(size_t offset) const {
    return (m_c.coverage[offset] & m_flags) == 0 || (m_whiteCounts && m_c.drawn[offset] == kWhite);
  }
  bool fillableOnlyWhenWhite(size_t offset) const { return (m_c.coverage[offset] & m_flags) != 0; }

  void run(int x, int y) {
    std::vector<uint16_t>& stack = m_c.fillStack;
    stack.clear();
    stack.reserve(kFillStackPoints);
    stack.push_back(uint16_t(RenderContext::Offset(x, y)));
    for (uint32_t steps = 0; steps < m_c.limits.fillSteps && !stack.empty(); ++steps) {
      const size_t offset = stack.back();
      stack.pop_back();
      if (!fillable(offset)) continue;
      const int px = int(offset % kScreenWidth);
      const int py = int(offset / kScreenWidth);
      m_c.plotInside(offset, (px ^ py) & 1);
      if ((py > 0 && !push(offset - kScreenWidth)) || (px > 0 && !push(offset - 1)) ||
          (px < kScreenWidth - 1 && !push(offset + 1)) || (py < kScreenHeight - 1 && !push(offset + kScreenWidth)))
        return;
    }
  }

 private:
  // False when the stack is full: the whole fill ends there.
  bool push(size_t offset) {
    if (!fillable(offset)) return true;
    if (m_c.fillStack.size() >= kFillStackPoints) return false;
    m_c.fillStack.push_back(uint16_t(offset));
    return true;
  }

  RenderContext& m_c;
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
  filler.run(start.x, start.y);
}

}  // namespace kestrane
