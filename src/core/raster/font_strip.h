#pragma once
// The font tester's line of text: a strip 270 pixels wide and one line high on which each
// typed character is drawn at the pen, the pen moving on by its width; when a character would
// pass the right edge the strip scrolls left to make room.
#include "core/raster/font.h"
#include "core/raster/paint_image.h"

namespace kestrane {

inline constexpr int kFontStripWidth = 270;

struct FontStrip {
  PaintImage pixels;  // in the font table's values: 0 white, 1 black
  int penX = 0;       // where the next character goes; negative after one wider than the strip
};

// An empty, white strip as high as the font's line (at least 1).
FontStrip NewFontStrip(const FontModel& font);

// Draws character `code` at the pen. With w its width: when penX + w >= 270 the strip first
// scrolls left by penX + w - 269 and the pen moves to 269 - w; then the w columns at the pen
// are made white, the character drawn there (cut at the strip's edges) and the pen moves on by
// w. False, changing nothing, when `code` is not below the font's character count. A slot
// without a character has width 0.
bool TypeCharacter(FontStrip& strip, const FontModel& font, int code);

}  // namespace kestrane
