#pragma once
// The flood fill's working memory, owned by a render context and reused by every fill it runs:
// making it afresh costs more than a typical fill. Nothing in it carries from one fill to the
// next: each fill stamps the grid rows it makes with its own number, and rows with an older
// stamp count as not made.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/pictures/pic_format.h"

namespace kestrane {

// The fill's room: at most this many points wait on its stack; a push beyond ends the fill.
inline constexpr size_t kFillStackPoints = 60800;

// The fill's grid: one border column (shared by the end of a row and the start of the next)
// and a border row above and below the screen. With an odd stride a cell's parity is that of
// the pixel's x + y.
inline constexpr size_t kFillGridStride = kScreenWidth + 1;
inline constexpr size_t kFillGridRows = kScreenHeight + 2;
// Bytes before and after the grid that runs may read (never fillable).
inline constexpr size_t kFillGridSlack = 8;

struct FillScratch {
  FillScratch() = default;
  // A copy (of a whole render context) gets memory of its own at its first fill.
  FillScratch(const FillScratch&) {}
  FillScratch& operator=(const FillScratch&) { return *this; }

  // Starts a fill: every row counts as not made yet. The memory is made at the first fill.
  void startFill() {
    if (!stack) {
      stack.reset(new uint16_t[kFillStackPoints + 8]);  // the fill writes before it reads
      state.assign(kFillGridSlack + kFillGridRows * kFillGridStride + kFillGridSlack, 0);
    }
    if (++fill == 0) {  // the numbers wrapped: old stamps could pass for new ones
      rowFill.fill(0);
      fill = 1;
    }
  }

  // Eight points past the limit that a run may write without counting them.
  std::unique_ptr<uint16_t[]> stack;
  std::vector<uint8_t> state;
  std::array<uint32_t, kFillGridRows> rowFill{};
  uint32_t fill = 0;
};

}  // namespace kestrane
