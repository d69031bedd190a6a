#pragma once
// Building colour tables from red, green and blue bytes: the two word orders every
// ColourTable carries, and the fixed tables of fonts and cursors.
#include <cstddef>
#include <cstdint>

#include "core/raster/ega_palette.h"

namespace kestrane {

// 0x00BBGGRR, the system's screen order.
constexpr uint32_t BgrWord(uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(b) << 16) | (uint32_t(g) << 8) | r;
}
// 0x00RRGGBB, the order image libraries use.
constexpr uint32_t RgbWord(uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// Sets slot `index` of a table to the colour in both word orders.
inline void SetTableColour(ColourTable& table, int index, uint8_t r, uint8_t g, uint8_t b) {
  table.bgr[size_t(index)] = BgrWord(r, g, b);
  table.rgb[size_t(index)] = RgbWord(r, g, b);
}

// The font table: 2 colours, 0 white (background) and 1 black (ink).
const ColourTable& FontColourTable();

// The cursor table of a cursor format: 0 black, 1 white, 2 teal, and 3 white in the 3-colour
// form (format 1) or light grey in the 4-colour form (every other format).
const ColourTable& CursorColourTable(int cursorFormat);

}  // namespace kestrane
