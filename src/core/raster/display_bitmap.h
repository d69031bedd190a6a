#pragma once
// Indexed pixels made displayable: an 8-bit image and the 256-colour palette it is shown with.
// The desktop app turns one into a QImage (Format_Indexed8); the CLI writes it as PNG.
#include <array>
#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/raster/cursor.h"
#include "core/raster/ega_palette.h"
#include "core/raster/font.h"
#include "core/raster/palette.h"
#include "core/raster/view_model.h"

namespace kestrane {

// 256 colours as 0x00RRGGBB, in pixel-value order.
using SystemPalette = std::array<uint32_t, 256>;

struct DisplayBitmap {
  int width = 0;
  int height = 0;
  Bytes pixels;  // width * height values, rows from the top
  SystemPalette palette{};
};

// The palette of a fixed table (EGA, font, cursor): entry k takes the table colour at position
// k mod (count + 1), so the colours repeat with black (the empty slot at `count`) between.
SystemPalette FixedSystemPalette(const ColourTable& table);
// The palette of a VGA palette: its 256 entries in order.
SystemPalette ModelSystemPalette(const PaletteModel& palette);
// The palette a view is shown with: its own, or the EGA colours when it has none.
SystemPalette ViewSystemPalette(const ViewModel& view);

// An image of width * height pixels; flipX writes each row right to left, flipY the rows
// bottom to top. Missing pixels (a short buffer) are 0.
DisplayBitmap IndexedToBitmap(ByteSpan pixels, int width, int height, const SystemPalette& palette, bool flipX = false,
                              bool flipY = false);

// The cel shown by a loop, flipped when the loop is a mirror; nothing when the loop or cel
// does not exist.
std::optional<DisplayBitmap> CelToBitmap(const ViewModel& view, int loop, int cel, const SystemPalette& palette);

// A font character in the font table's colours; nothing when the slot has no character.
std::optional<DisplayBitmap> CharToBitmap(const FontModel& font, int index);

// The 16 x 16 cursor in the given table's colours.
DisplayBitmap CursorToBitmap(const CursorModel& cursor, const ColourTable& table);

// The highest index (from count - 1 down) whose 0x00BBGGRR colour equals `colour` exactly; 0
// when none does.
int ColourToIndex(uint32_t colour, const ColourTable& table);

}  // namespace kestrane
