/*
 * Holds the fixed colour tables of fonts and cursors. Each table is built once, on its first call,
 * by MakeTable, which stores every listed colour in both word orders and sets the count to the
 * list's length.
 */
#include "core/raster/colour_words.h"

namespace kestrane {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

template <size_t N>
ColourTable MakeTable(const Rgb (&colours)[N]) {
  ColourTable t;
  t.count = uint16_t(N);
  for (size_t i = 0; i < N; ++i) SetTableColour(t, int(i), colours[i].r, colours[i].g, colours[i].b);
  return t;
}

}  // namespace

const ColourTable& FontColourTable() {
  static const ColourTable table = MakeTable({Rgb{0xFF, 0xFF, 0xFF}, Rgb{0, 0, 0}});
  return table;
}

const ColourTable& CursorColourTable(int cursorFormat) {
  static const ColourTable threeColour =
      MakeTable({Rgb{0, 0, 0}, Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x00, 0xA0, 0xA0}, Rgb{0xFF, 0xFF, 0xFF}});
  static const ColourTable fourColour =
      MakeTable({Rgb{0, 0, 0}, Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x00, 0xA0, 0xA0}, Rgb{0xDC, 0xDC, 0xDC}});
  // Every format other than 1 gets the four-colour table, unknown values included.
  return cursorFormat == 1 ? threeColour : fourColour;
}

}  // namespace kestrane
