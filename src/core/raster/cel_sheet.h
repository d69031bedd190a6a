#pragma once
// The sheet the cel export writes: the cels of one loop or of every loop of a view laid out
// in rows, one row a loop, each cel centred in a column as wide as the loop's widest cel and
// standing on the row's base line, with `spacing` pixels around and between them.
#include <optional>

#include "core/raster/display_bitmap.h"
#include "core/raster/view_model.h"

namespace kestrane {

// Largest spacing the export takes (its entry holds two digits).
inline constexpr int kMaxSheetSpacing = 99;

// The sheet of the view's loops 0 ... loopCount - 1, or of `onlyLoop` alone, in the view's
// palette (the EGA colours when it has none). A loop of mw x mh at most makes a row of
// (spacing + mw) per cel and spacing + mh high; the sheet is spacing + the widest row wide and
// spacing + the rows' heights high. Mirror loops show their cels flipped. Pixels no cel covers
// are 0. Spacing is clamped to 0 ... kMaxSheetSpacing.
DisplayBitmap CelSheet(const ViewModel& view, std::optional<int> onlyLoop, int spacing);

}  // namespace kestrane
