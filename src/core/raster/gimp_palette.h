#pragma once
// VGA palettes as GIMP palette files (.gpl), the text format Linux painting programs share:
// a "GIMP Palette" line, "Name:" and "Columns:" lines, "#" comments, then one colour a line
// as red, green and blue (0-255) and an optional name.
#include <optional>
#include <string>
#include <string_view>

#include "core/raster/palette.h"

namespace kestrane {

// The name a written entry gets when its used flag is 0; reading gives such entries flag 0.
inline constexpr std::string_view kUnusedColourName = "(unused)";

// The 256 entries of the palette, 16 columns, each named "Index n", unused entries with
// " (unused)" after it.
std::string WriteGimpPalette(const PaletteModel& palette, std::string_view name);

struct GimpPaletteResult {
  std::optional<PaletteModel> palette;
  std::string error;  // why the text was refused, with the line number
};

// Reads a GIMP palette over `base`: its colours replace entries 0, 1, 2 ... in order, used
// unless named "(unused)" at the end; entries past the file's colours keep base's. The result
// is finished (FinishPalette) and keeps base's `embedded` flag. Refused: a first line other
// than "GIMP Palette", a colour line that is not three numbers 0-255, more than 256 colours.
GimpPaletteResult ReadGimpPalette(std::string_view text, const PaletteModel& base);

}  // namespace kestrane
