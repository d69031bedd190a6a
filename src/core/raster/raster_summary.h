#pragma once
// Plain-text summaries of views, fonts and cursors (what `kestrane-cli summary` prints).
#include <string>
#include <vector>

#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/view_model.h"

namespace kestrane {

// "Loops: n", the palette it carries, then per loop in index order its cels and their sizes
// ("Loop 0: 2 cels: 16x20 (0, 0), 16x21 (1, 0)") or "Loop 1: mirror of loop 0".
std::vector<std::string> ViewSummary(const ViewModel& view);

// Character slots and how many hold a character, the line height, the widest and tallest.
std::vector<std::string> FontSummary(const FontModel& font);

// The hot spot as the cursor format places it and the colours used.
std::vector<std::string> CursorSummary(const CursorModel& cursor, int cursorFormat);

}  // namespace kestrane
