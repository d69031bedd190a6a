/*
 * Lays out a view's cels on one bitmap. SheetRows gathers each loop's cel count and largest cel
 * size, and CelSheet sizes the sheet from those rows and fills it with 0. It then pastes each cel,
 * got from CelToBitmap, with Blit, one row at a time from the top.
 */
#include "core/raster/cel_sheet.h"

#include <algorithm>
#include <vector>

namespace kestrane {

namespace {

struct SheetRow {
  int loop = 0;
  int cels = 0;
  LoopSize largest;
};

// The loops on the sheet with their cel counts and largest sizes; a mirror of a missing loop
// has no cels and makes an empty row.
std::vector<SheetRow> SheetRows(const ViewModel& view, std::optional<int> onlyLoop) {
  std::vector<SheetRow> rows;
  for (int i = 0; i < view.loopCount(); ++i) {
    if (onlyLoop && *onlyLoop != i) continue;
    const ViewLoop* loop = FindLoop(view, i);
    const ViewLoop* resolved = loop ? ResolveLoop(view, *loop) : nullptr;
    // An index that FindLoop does not find is skipped and makes no row at all.
    if (!loop) continue;
    rows.push_back({i, resolved ? resolved->celCount() : 0, resolved ? LoopMaxSize(view, *resolved) : LoopSize{}});
  }
  return rows;
}

// Copies every cel pixel with no bounds check, so the caller must place the cel wholly inside the
// sheet.
void Blit(DisplayBitmap& sheet, const DisplayBitmap& cel, int left, int top) {
  for (int y = 0; y < cel.height; ++y)
    for (int x = 0; x < cel.width; ++x)
      sheet.pixels[size_t(top + y) * size_t(sheet.width) + size_t(left + x)] =
          cel.pixels[size_t(y) * size_t(cel.width) + size_t(x)];
}

}  // namespace

DisplayBitmap CelSheet(const ViewModel& view, std::optional<int> onlyLoop, int spacing) {
  const int s = std::clamp(spacing, 0, kMaxSheetSpacing);
  const std::vector<SheetRow> rows = SheetRows(view, onlyLoop);
  int widest = 0, height = s;
  for (const SheetRow& row : rows) {
    // Example: spacing 2 and three cels at most 20 wide make a row of (2 + 20) * 3 = 66, so the
    // sheet is 2 + 66 = 68 wide.
    widest = std::max(widest, (s + row.largest.width) * row.cels);
    height += s + row.largest.height;
  }
  DisplayBitmap sheet;
  sheet.width = s + widest;
  sheet.height = height;
  sheet.palette = ViewSystemPalette(view);
  sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), 0);
  int y = s;
  for (const SheetRow& row : rows) {
    const auto [mw, mh] = row.largest;
    int x = s;
    for (int k = 0; k < row.cels; ++k) {
      if (const std::optional<DisplayBitmap> cel = CelToBitmap(view, row.loop, k, sheet.palette))
        Blit(sheet, *cel, x + (mw - cel->width) / 2, y + mh - cel->height);
      x += s + mw;
    }
    y += s + mh;
  }
  return sheet;
}

}  // namespace kestrane
