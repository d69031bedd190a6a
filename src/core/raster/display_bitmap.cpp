/*
 * Turns view cels, font characters and cursors into DisplayBitmaps. The palette builders make the
 * 256-entry SystemPalette, IndexedToBitmap copies the index bytes with optional flips, and the
 * thin wrappers pick the pixels and palette for each model.
 */
#include "core/raster/display_bitmap.h"

#include "core/raster/colour_words.h"

namespace kestrane {

SystemPalette FixedSystemPalette(const ColourTable& table) {
  SystemPalette p{};
  const size_t period = size_t(table.count) + 1;
  for (size_t k = 0; k < p.size(); ++k) {
    // Example: the 16 EGA colours give a period of 17, so entries 0-15 are the colours, 16 is
    // black and 17 starts over at colour 0.
    const size_t position = k % period;
    p[k] = position < table.count ? table.rgb[position] : 0;
  }
  return p;
}

SystemPalette ModelSystemPalette(const PaletteModel& palette) {
  SystemPalette p{};
  for (size_t k = 0; k < p.size(); ++k) {
    const PaletteEntry& e = palette.entries[k];
    p[k] = RgbWord(e.red, e.green, e.blue);
  }
  return p;
}

SystemPalette ViewSystemPalette(const ViewModel& view) {
  return view.palette ? ModelSystemPalette(*view.palette) : FixedSystemPalette(EgaPalette());
}

DisplayBitmap IndexedToBitmap(ByteSpan pixels, int width, int height, const SystemPalette& palette, bool flipX,
                              bool flipY) {
  DisplayBitmap bmp;
  bmp.width = width > 0 ? width : 0;
  bmp.height = height > 0 ? height : 0;
  bmp.palette = palette;
  bmp.pixels.assign(size_t(bmp.width) * size_t(bmp.height), 0);
  for (int y = 0; y < bmp.height; ++y) {
    const int ty = flipY ? bmp.height - 1 - y : y;
    for (int x = 0; x < bmp.width; ++x) {
      const size_t from = size_t(y) * size_t(bmp.width) + size_t(x);
      // A short buffer ends the copy here, and the pixels not yet written stay 0 from the assign
      // above.
      if (from >= pixels.size()) return bmp;
      const int tx = flipX ? bmp.width - 1 - x : x;
      bmp.pixels[size_t(ty) * size_t(bmp.width) + size_t(tx)] = pixels[from];
    }
  }
  return bmp;
}

std::optional<DisplayBitmap> CelToBitmap(const ViewModel& view, int loop, int cel, const SystemPalette& palette) {
  const ViewLoop* asked = FindLoop(view, loop);
  if (!asked) return std::nullopt;
  const ViewCel* c = FindCel(view, *asked, cel);
  if (!c) return std::nullopt;
  // The cel is flipped horizontally when it belongs to a loop other than the one asked for, as
  // happens when the asked loop mirrors another.
  return IndexedToBitmap(c->pixels, c->width, c->height, palette, c->loopIndex != asked->index);
}

std::optional<DisplayBitmap> CharToBitmap(const FontModel& font, int index) {
  const FontChar* ch = FindChar(font, index);
  if (!ch) return std::nullopt;
  return IndexedToBitmap(ch->pixels, ch->width, ch->height, FixedSystemPalette(FontColourTable()));
}

DisplayBitmap CursorToBitmap(const CursorModel& cursor, const ColourTable& table) {
  return IndexedToBitmap(cursor.pixels, kCursorSize, kCursorSize, FixedSystemPalette(table));
}

int ColourToIndex(uint32_t colour, const ColourTable& table) {
  // The scan runs downward, so a colour found in several slots gives the highest one. The result
  // is 0 both when nothing matches and when slot 0 matches.
  for (int i = int(table.count) - 1; i >= 0; --i)
    if (table.bgr[size_t(i)] == colour) return i;
  return 0;
}

}  // namespace kestrane
