/*
 * Keeps the font tester's strip. NewFontStrip makes the white image. Each TypeCharacter call
 * scrolls the strip if needed, clears the character's columns and copies its pixels in at the pen.
 */
#include "core/raster/font_strip.h"

#include <algorithm>

namespace kestrane {

namespace {
constexpr uint8_t kWhite = 0;
}  // namespace

FontStrip NewFontStrip(const FontModel& font) {
  return {PaintImage::Filled(kFontStripWidth, std::max<int>(1, font.lineHeight), kWhite), 0};
}

bool TypeCharacter(FontStrip& strip, const FontModel& font, int code) {
  if (code < 0 || code >= font.charCount) return false;
  const FontChar* ch = FindChar(font, code);
  const int w = ch ? ch->width : 0;
  PaintImage& image = strip.pixels;
  if (strip.penX + w >= kFontStripWidth) {
    // Example: pen 260 and width 15 give a shift of 260 + 15 - 269 = 6, after which the pen sits
    // at 254 and the character ends at column 268.
    const int by = std::min(strip.penX + w - (kFontStripWidth - 1), image.width);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) image.at(x, y) = x + by < image.width ? image.at(x + by, y) : kWhite;
    strip.penX = kFontStripWidth - 1 - w;
  }
  for (int y = 0; y < image.height; ++y)
    for (int x = std::max(0, strip.penX); x < std::min(image.width, strip.penX + w); ++x) image.at(x, y) = kWhite;
  if (ch)
    for (int y = 0; y < std::min<int>(ch->height, image.height); ++y)
      for (int x = 0; x < w; ++x)
        if (const size_t at = size_t(y) * size_t(w) + size_t(x); image.contains(strip.penX + x, y) && at < ch->pixels.size())
          image.at(strip.penX + x, y) = ch->pixels[at];
  strip.penX += w;
  return true;
}

}  // namespace kestrane
