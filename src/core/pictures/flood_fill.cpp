// The flood fill: an explicit stack of at most 60800 points, neighbours pushed up, left,
// right, down. A pixel is fillable when none of the current drawing screens has drawn it yet,
// or when visual drawing is on and the vector visual buffer is white there.
//
// The exact order of pushes and pops is kept: it decides where a full stack or the step limit
// ends a fill. For speed the walk tests fillability on a byte grid with a border instead of on
// the screens: border cells are never fillable, so no step tests the screen's edges. A grid row
// is made from the screens when the walk first comes next to it, so a small fill costs a few
// rows, not the screen. The point pushed last is taken next without testing it again (nothing
// can have changed it). Where the walk runs along a row, eight pixels are stepped at once,
// with the same pushes the single steps would make. The screens are written once at the end,
// from the grid's plotted marks: a pixel gets the same colours however often it is plotted.
#include <algorithm>
#include <bit>
#include <cstring>

#include "core/pictures/render_context.h"

namespace kestrane {
namespace {

constexpr size_t kStride = kFillGridStride;
constexpr size_t kGridRows = kFillGridRows;
constexpr uint8_t kFillable = 1, kPlotted = 2;

// Runs along a row step eight pixels at a time, one byte per pixel in a 64-bit word; rows are
// made and copied back sixteen at a time in the compiler's portable vectors.
constexpr uint64_t kEachByte = 0x0101010101010101;
using Pixels16 = uint8_t __attribute__((vector_size(16)));
static_assert(kScreenWidth % 16 == 0);

uint64_t Load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Store8(uint8_t* p, uint64_t v) { std::memcpy(p, &v, sizeof v); }
Pixels16 Load16(const uint8_t* p) {
  Pixels16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Store16(uint8_t* p, Pixels16 v) { std::memcpy(p, &v, sizeof v); }
bool None(Pixels16 v) {
  uint64_t halves[2];
  std::memcpy(halves, &v, sizeof v);
  return (halves[0] | halves[1]) == 0;
}
// `set` in the bytes where `mask` is 0xFF, `keep` elsewhere.
uint64_t Select(uint64_t mask, uint64_t set, uint64_t keep) { return (set & mask) | (keep & ~mask); }

// Eight stack points at once.
using Points8 = uint16_t __attribute__((vector_size(16)));
// Multiplying a word of 0/1 bytes by this gathers byte k's bit into bit k of the top byte.
constexpr uint64_t kGatherBytes = 0x0102040810204080;

// For each set of eight pixels (bit k: the pixel at byte k), the byte numbers of its members
// in walking order: rising for a walk to the right, falling for one to the left.
template <int Dir>
constexpr auto kWalkOrder = [] {
  std::array<std::array<uint16_t, 8>, 256> order{};
  for (unsigned set = 0; set < 256; ++set) {
    size_t next = 0;
    for (unsigned k = 0; k < 8; ++k) {
      const unsigned byte = Dir > 0 ? k : 7 - k;
      if ((set >> byte) & 1) order[set][next++] = uint16_t(byte);
    }
  }
  return order;
}();

// Eight pixels of a grid row from `cell` on in direction `Dir` (+1 right, -1 left), read at
// once: which of them a run along the row passes, the fillable pixels above them, marking them
// plotted. Byte k of a word is the pixel at the k-th lowest address.
template <int Dir>
class Chunk {
  static_assert(std::endian::native == std::endian::little, "pixel bytes are read lowest address first");

 public:
  Chunk(uint8_t* grid, size_t cell) : m_grid(grid), m_low(ptrdiff_t(Dir > 0 ? cell : cell - 7)) {}

  // How many pixels, from `cell` on, have nothing fillable below and a fillable next pixel.
  size_t pure() const {
    const uint64_t stops = (row(kStride) | ~row(Dir)) & kEachByte;
    if (stops == 0) return 8;
    return size_t(Dir > 0 ? std::countr_zero(stops) : std::countl_zero(stops)) / 8;
  }

  // Pushes the fillable pixels above the first `n`, in walking order: eight points are written
  // at once (the stack has room beyond its top), the top moves past the fillable ones.
  void pushAbove(size_t n, uint16_t* stack, size_t& top) const {
    const uint64_t above = row(-ptrdiff_t(kStride)) & walked(n);
    const unsigned fillable = unsigned((above * kGatherBytes) >> 56);
    Points8 points;
    std::memcpy(&points, kWalkOrder<Dir>[fillable].data(), sizeof points);
    points += uint16_t(m_low - ptrdiff_t(kStride));
    std::memcpy(stack + top, &points, sizeof points);
    top += size_t((above * kEachByte) >> 56);  // the sum of the 0/1 bytes
  }

  void markPlotted(size_t n) const {
    uint8_t* const at = m_grid + m_low;
    Store8(at, Select(walked(n) * 0xFF, kPlotted * kEachByte, Load8(at)));
  }

 private:
  // The eight bytes `shift` cells from the chunk's.
  uint64_t row(ptrdiff_t shift) const { return Load8(m_grid + m_low + shift); }

  // kEachByte limited to the first `n` pixels in walking order.
  static uint64_t walked(size_t n) {
    if (n == 0) return 0;
    return Dir > 0 ? kEachByte >> (8 * (8 - n)) : kEachByte << (8 * (8 - n));
  }

  uint8_t* const m_grid;
  const ptrdiff_t m_low;
};

size_t CellOf(size_t offset) {
  const size_t y = offset / kScreenWidth;
  return (y + 1) * kStride + (offset - y * kScreenWidth) + 1;
}

template <uint8_t Flags>
class Filler {
  static constexpr bool kVisual = (Flags & DrawingFlags::Visual) != 0;

 public:
  Filler(RenderContext& c, FillScratch& scratch)
      : m_c(c),
        m_scratch(scratch),
        m_grid(scratch.state.data() + kFillGridSlack),
        m_stack(scratch.stack.get()),
        // A pixel plotted white stays fillable: the white rule sees only the colour.
        m_afterPlot{uint8_t(kPlotted | (kVisual && c.visualPixel[0] == kWhite)),
                    uint8_t(kPlotted | (kVisual && c.visualPixel[1] == kWhite))},
        m_runs(m_afterPlot[0] == kPlotted && m_afterPlot[1] == kPlotted) {}

  bool fillable(size_t offset) const {
    return (m_c.coverage[offset] & Flags) == 0 || (kVisual && m_c.drawn[offset] == kWhite);
  }

  // Walks from `cell` (fillable, its row made) until the stack is empty, a push finds it full,
  // or the steps run out; every point taken off the stack is a step.
  void walk(size_t cell, uint32_t steps) {
    uint8_t* const grid = m_grid;
    uint16_t* const stack = m_stack;
    size_t top = 0;
    if (steps-- == 0) return;  // taking the start off the stack
    // The rows next to the walk's row are made whenever it changes rows.
    size_t row = cell / kStride;
    makeRowsAround(row);
    for (;;) {
      grid[cell] = m_afterPlot[cell & 1];
      const uint8_t up = grid[cell - kStride] & kFillable;
      const uint8_t left = grid[cell - 1] & kFillable;
      const uint8_t right = grid[cell + 1] & kFillable;
      const uint8_t down = grid[cell + kStride] & kFillable;
      if (top + 4 <= kFillStackPoints) {
        if (up) stack[top++] = uint16_t(cell - kStride);
        if (left) stack[top++] = uint16_t(cell - 1);
        if (right) stack[top++] = uint16_t(cell + 1);
        if (down) stack[top++] = uint16_t(cell + kStride);
      } else if (!pushNearlyFull(cell, top)) {
        return;
      }
      if ((up | left | right | down) == 0) {
        // Back down the stack: points pushed earlier may have been plotted since.
        if (!popFillable(cell, top, steps)) return;
        row = cell / kStride;
        makeRowsAround(row);
        continue;
      }
      if (steps-- == 0) return;
      cell = stack[--top];  // the last push: still fillable
      if (down != 0) {
        makeRow(++row + 1);
      } else if ((left | right) == 0) {
        makeRow(--row - 1);
      } else if (m_runs) {
        // Along a row: the pixel just left is plotted, so each step pushes only the pixel above
        // (when fillable) and the next one, which it takes at once.
        cell = right != 0 ? runAlong<+1>(cell, top, steps) : runAlong<-1>(cell, top, steps);
      }
    }
  }

  void makeRowsAround(size_t row) {
    makeRow(row - 1);
    makeRow(row + 1);
  }

  // Makes grid row `row` from the screens, once per fill.
  void makeRow(size_t row) {
    if (m_scratch.rowFill[row] == m_scratch.fill) return;
    m_scratch.rowFill[row] = m_scratch.fill;
    uint8_t* const cells = m_grid + row * kStride;
    cells[0] = 0;
    if (row == 0 || row == kGridRows - 1) {
      std::fill(cells, cells + kStride, uint8_t(0));
      return;
    }
    const uint8_t* const coverage = m_c.coverage.data() + (row - 1) * kScreenWidth;
    const uint8_t* const drawn = m_c.drawn.data() + (row - 1) * kScreenWidth;
    for (size_t x = 0; x < size_t(kScreenWidth); x += 16) {
      Pixels16 open = Pixels16((Load16(coverage + x) & Flags) == 0);
      if constexpr (kVisual) open |= Pixels16(Load16(drawn + x) == kWhite);
      Store16(cells + 1 + x, open & kFillable);
    }
  }

  // Copies what the walk plotted to the screens, over the rows it made.
  void plotMarked() const {
    const FillScratch& scratch = m_scratch;
    for (size_t row = 1; row <= size_t(kScreenHeight); ++row) {
      if (scratch.rowFill[row] != scratch.fill) continue;
      const uint8_t* const cells = m_grid + row * kStride + 1;
      const size_t from = (row - 1) * kScreenWidth;
      // The dither pair by x + y, starting at this row's first pixel.
      const uint8_t a = m_c.visualPixel[(row - 1) & 1], b = m_c.visualPixel[row & 1];
      const Pixels16 visual{a, b, a, b, a, b, a, b, a, b, a, b, a, b, a, b};
      for (size_t x = 0; x < size_t(kScreenWidth); x += 16) {
        const Pixels16 plotted = Pixels16((Load16(cells + x) & kPlotted) != 0);
        if (None(plotted)) continue;
        uint8_t* const coverage = &m_c.coverage[from + x];
        Store16(coverage, Load16(coverage) | (plotted & Flags));
        if constexpr (kVisual) StoreSelected(&m_c.drawn[from + x], plotted, visual);
        if constexpr ((Flags & DrawingFlags::Priority) != 0)
          StoreSelected(&m_c.priority[from + x], plotted, Pixels16{} + m_c.priorityColour);
        if constexpr ((Flags & DrawingFlags::Control) != 0)
          StoreSelected(&m_c.control[from + x], plotted, Pixels16{} + m_c.controlColour);
      }
    }
  }

 private:
  static void StoreSelected(uint8_t* at, Pixels16 mask, Pixels16 set) {
    Store16(at, (set & mask) | (Load16(at) & ~mask));
  }

  // Steps along the row from `cell` in direction `Dir` while each pixel has nothing fillable
  // below it and a fillable pixel next to it, as the general step would; returns the pixel
  // where that ends (taken off the stack, not yet plotted). Stops early, leaving the rest to
  // the general step, where the stack or the steps could run out. Works eight pixels at a time.
  template <int Dir>
  size_t runAlong(size_t cell, size_t& top, uint32_t& steps) const {
    // Each step pushes at most one point for good and takes one step.
    const size_t room = kFillStackPoints - std::min(kFillStackPoints, top + 1);
    const size_t most = std::min<size_t>(room, steps);
    size_t remaining = most;
    while (remaining != 0) {
      const Chunk<Dir> chunk(m_grid, cell);
      const size_t n = std::min(remaining, chunk.pure());
      chunk.pushAbove(n, m_stack, top);
      chunk.markPlotted(n);
      cell += size_t(ptrdiff_t(Dir) * ptrdiff_t(n));
      remaining -= n;
      if (n < 8) break;
    }
    steps -= uint32_t(most - remaining);
    return cell;
  }

  // Takes points off the stack until a fillable one, into `cell`; false when the stack or the
  // steps run out first.
  bool popFillable(size_t& cell, size_t& top, uint32_t& steps) const {
    const size_t from = top, last = top - std::min<size_t>(top, steps);
    while (top > last) {
      cell = m_stack[--top];
      if ((m_grid[cell] & kFillable) != 0) {
        steps -= uint32_t(from - top);
        return true;
      }
    }
    steps -= uint32_t(from - top);
    return false;
  }

  // The pushes one at a time when the stack may fill: a push onto a full stack ends the fill.
  bool pushNearlyFull(size_t cell, size_t& top) const {
    for (const size_t next : {cell - kStride, cell - 1, cell + 1, cell + kStride}) {
      if ((m_grid[next] & kFillable) == 0) continue;
      if (top == kFillStackPoints) return false;
      m_stack[top++] = uint16_t(next);
    }
    return true;
  }

  RenderContext& m_c;
  FillScratch& m_scratch;
  uint8_t* const m_grid;
  uint16_t* const m_stack;
  const std::array<uint8_t, 2> m_afterPlot;
  const bool m_runs;
};

template <uint8_t Flags>
void Fill(RenderContext& c, size_t start) {
  FillScratch& scratch = c.fillScratch;
  scratch.startFill();
  Filler<Flags> filler(c, scratch);
  if (!filler.fillable(start)) return;
  // Starting on an already drawn white pixel is an SCI0 habit; later formats refuse it.
  if ((c.coverage[start] & Flags) != 0 && c.format != PicFormat::Sci0) return;
  const size_t cell = CellOf(start);
  filler.makeRow(cell / kStride);
  filler.walk(cell, c.limits.fillSteps);
  filler.plotMarked();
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
