// The flood fill: an explicit stack of at most 60800 points, neighbours pushed up, left,
// right, down. A pixel is fillable when none of the current drawing screens has drawn it yet,
// or when visual drawing is on and the vector visual buffer is white there.
//
// The exact order of pushes and pops is kept (it decides where a full stack ends a fill). The
// loop is compiled once per combination of drawing screens and works on raw pointers held in
// locals, so the compiler neither tests the flags nor reloads the screens on every pixel.
#include "core/pictures/render_context.h"

namespace kestrane {
namespace {

template <uint8_t Flags>
class Filler {
 public:
  explicit Filler(RenderContext& c)
      : m_coverage(c.coverage.data()),
        m_drawn(c.drawn.data()),
        m_priority(c.priority.data()),
        m_control(c.control.data()),
        m_visualPixel(c.visualPixel),
        m_priorityColour(c.priorityColour),
        m_controlColour(c.controlColour) {}

  bool fillable(size_t offset) const {
    constexpr bool whiteCounts = (Flags & DrawingFlags::Visual) != 0;
    return (m_coverage[offset] & Flags) == 0 || (whiteCounts && m_drawn[offset] == kWhite);
  }

  void plot(size_t offset, unsigned odd) const {
    if constexpr ((Flags & DrawingFlags::Visual) != 0) m_drawn[offset] = m_visualPixel[odd];
    if constexpr ((Flags & DrawingFlags::Priority) != 0) m_priority[offset] = m_priorityColour;
    if constexpr ((Flags & DrawingFlags::Control) != 0) m_control[offset] = m_controlColour;
    m_coverage[offset] |= Flags;
  }

  void run(size_t start, uint16_t* stack, uint32_t steps) const {
    size_t top = 0;
    stack[top++] = uint16_t(start);
    // A push that finds the stack full ends the whole fill.
    auto push = [&](size_t offset) {
      if (!fillable(offset)) return true;
      if (top == kFillStackPoints) return false;
      stack[top++] = uint16_t(offset);
      return true;
    };
    for (; top > 0 && steps > 0; --steps) {
      const size_t offset = stack[--top];
      if (!fillable(offset)) continue;
      const unsigned y = unsigned(offset) / kScreenWidth;
      const unsigned x = unsigned(offset) - y * kScreenWidth;
      plot(offset, (x ^ y) & 1);
      if (y > 0 && !push(offset - kScreenWidth)) return;
      if (x > 0 && !push(offset - 1)) return;
      if (x < kScreenWidth - 1 && !push(offset + 1)) return;
      if (y < kScreenHeight - 1 && !push(offset + kScreenWidth)) return;
    }
  }

 private:
  uint8_t* const m_coverage;
  uint8_t* const m_drawn;
  uint8_t* const m_priority;
  uint8_t* const m_control;
  const std::array<uint8_t, 2> m_visualPixel;
  const uint8_t m_priorityColour;
  const uint8_t m_controlColour;
};

template <uint8_t Flags>
void Fill(RenderContext& c, size_t start) {
  const Filler<Flags> filler(c);
  if (!filler.fillable(start)) return;
  // Starting on an already drawn white pixel is an SCI0 habit; later formats refuse it.
  if ((c.coverage[start] & Flags) != 0 && c.format != PicFormat::Sci0) return;
  c.fillStack.resize(kFillStackPoints);
  filler.run(start, c.fillStack.data(), c.limits.fillSteps);
}

}  // namespace

void FloodFill(RenderContext& c, PicPoint start) {
  if (!RenderContext::Inside(start.x, start.y)) return;
  const size_t offset = RenderContext::Offset(start.x, start.y);
  constexpr uint8_t V = DrawingFlags::Visual, P = DrawingFlags::Priority, C = DrawingFlags::Control;
  switch (c.drawingFlags) {
    // With every screen off a fill could only OR nothing into the coverage screen.
    case 0: return;
    case V: return Fill<V>(c, offset);
    case P: return Fill<P>(c, offset);
    case C: return Fill<C>(c, offset);
    case V | P: return Fill<V | P>(c, offset);
    case V | C: return Fill<V | C>(c, offset);
    case P | C: return Fill<P | C>(c, offset);
    default: return Fill<V | P | C>(c, offset);
  }
}

}  // namespace kestrane
