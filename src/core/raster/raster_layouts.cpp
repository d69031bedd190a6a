/*
 * Draws two preview images from models. A palette is drawn as a true-colour grid of cells. A font
 * is drawn as a character table: laid out on a half-width one-bit buffer, doubled, and converted
 * to a display bitmap. The font path calls LayOutFont twice with the same width and gap, once only
 * to measure the height and once to draw. That way the buffer sized from the first pass fits the
 * positions of the second. The drawing helpers clip to the image, so cells and glyphs that
 * overhang the edge are cut rather than written out of range.
 */
#include "core/raster/raster_layouts.h"

#include <algorithm>
#include <functional>

#include "core/raster/colour_words.h"

namespace kestrane {

namespace {

constexpr uint32_t kFrameBlack = 0x000000;
constexpr uint32_t kFrameGrey = 0x808080;

void FillRect(RgbImage& img, int left, int top, int right, int bottom, uint32_t colour) {
  left = std::max(left, 0), top = std::max(top, 0);
  // Clipping the rectangle to the image lets callers pass cells that overhang an edge.
  right = std::min(right, img.width), bottom = std::min(bottom, img.height);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) img.pixels[size_t(y) * size_t(img.width) + size_t(x)] = colour;
}

void Plot(RgbImage& img, int x, int y, uint32_t colour) {
  if (x >= 0 && y >= 0 && x < img.width && y < img.height) img.pixels[size_t(y) * size_t(img.width) + size_t(x)] = colour;
}

// An unfilled frame on the edge pixels of [left, right) x [top, bottom); a dotted one sets
// every other pixel going round.
void Frame(RgbImage& img, int left, int top, int right, int bottom, uint32_t colour, bool dotted) {
  // An empty or inverted rectangle draws nothing, and this keeps the right - 1 and bottom - 1
  // edges below meaningful.
  if (right <= left || bottom <= top) return;
  int step = 0;
  auto dot = [&](int x, int y) {
    if (!dotted || step++ % 2 == 0) Plot(img, x, y, colour);
  };
  // Sides are drawn clockwise from the top-left corner. `step` runs on across the corners, so the
  // dot pattern stays continuous all the way round. The loop guards on the bottom and left sides
  // stop a one-pixel-high or one-pixel-wide frame from drawing its single row or column twice.
  for (int x = left; x < right; ++x) dot(x, top);
  for (int y = top + 1; y < bottom; ++y) dot(right - 1, y);
  for (int x = right - 2; x >= left && bottom - 1 > top; --x) dot(x, bottom - 1);
  for (int y = bottom - 2; y > top && right - 1 > left; --y) dot(left, y);
}

// Both cell sides must pass each threshold. For example, a 10 x 6 cell gets gap 1, because 6 is
// not above 8.
int GridGap(int cw, int ch) {
  if (cw < 4 || ch < 4) return 0;
  if (!(cw > 8 && ch > 8)) return 1;
  if (!(cw > 16 && ch > 16)) return 2;
  return 3;
}

// Walks the font table layout, calling `place` with each character and its position; returns
// the y of the last line used (the start y when nothing was placed).
int LayOutFont(const FontModel& font, int width, int gap, const std::function<void(const FontChar&, int, int)>& place) {
  int x = gap, y = gap;
  bool placed = false;
  for (int i = 0; i < font.charCount; ++i) {
    const FontChar* ch = FindChar(font, i);
    if (!ch) continue;
    // A line wraps when the character plus its trailing gap would reach the width. A character
    // wider than the whole line is still placed at x = gap and overruns it.
    if (x + ch->width + gap >= width) {
      x = gap;
      y += font.lineHeight + gap;
    }
    if (place) place(*ch, x, y);
    x += ch->width + gap;
    placed = true;
  }
  // The result is the bottom of the last line including its gap. For example, with lineHeight 8,
  // gap 2 and one line, y stays 2 and the result is 12.
  return placed ? y + font.lineHeight + gap : y;
}

}  // namespace

RgbImage PaletteGrid(const PaletteModel& palette, int columns, int rows, int width, int height, uint32_t background) {
  RgbImage img;
  img.width = std::max(width, 0);
  img.height = std::max(height, 0);
  img.pixels.assign(size_t(img.width) * size_t(img.height), background);
  if (columns <= 0 || rows <= 0) return img;
  const int count = palette.table.count;
  // Only full rows of palette entries are drawn, so a partial last row is dropped. For example, 32
  // colours at 16 columns give 2 rows. `rows` only sets the cell height.
  const int gridRows = count / columns;
  const int cw = img.width / columns;
  const int ch = img.height / rows;
  const int gap = GridGap(cw, ch);
  // The horizontal leftover is split evenly on both sides. For example, width 100 at 16 columns
  // gives cells 6 wide, remainder 4, and x0 = 2.
  const int x0 = (img.width % columns) / 2;
  const int y0 = gridRows > 0 ? (img.height % gridRows) / 2 : 0;
  for (int k = 0; k < gridRows * columns; ++k) {
    const int left = x0 + (k % columns) * cw;
    const int top = y0 + (k / columns) * ch;
    // Entries are indexed by cell number, so `entries` must hold at least gridRows * columns
    // items.
    const PaletteEntry& e = palette.entries[size_t(k)];
    const uint32_t colour = RgbWord(e.red, e.green, e.blue);
    if (gap == 0) {
      FillRect(img, left, top, left + cw, top + ch, colour);
      continue;
    }
    const bool used = e.used != 0;
    // The frame covers the cell minus its gap, and the colour fills inside it, leaving a one-pixel
    // border. For example, cw 10 with gap 1 gives a frame on columns 0-8 of the cell and a fill on
    // 1-7.
    Frame(img, left, top, left + cw - gap, top + ch - gap, used ? kFrameBlack : kFrameGrey, !used);
    FillRect(img, left + 1, top + 1, left + cw - gap - 1, top + ch - gap - 1, colour);
  }
  return img;
}

// Passing no callback only walks the layout, yielding the height without drawing.
int FontTableHeight(const FontModel& font, int width, int gap) { return LayOutFont(font, width, gap, nullptr); }

DisplayBitmap FontTable(const FontModel& font, int imageWidth) {
  constexpr int kGap = 2;
  // An odd width loses its last pixel here, so the final image is `imageWidth` rounded down to
  // even.
  const int half = std::max(imageWidth, 0) / 2;
  const int halfHeight = FontTableHeight(font, half, kGap);
  Bytes text(size_t(half) * size_t(halfHeight), 0);
  // This pass uses the same width and gap as the measuring pass, so each character lands where the
  // height was computed for.
  LayOutFont(font, half, kGap, [&](const FontChar& ch, int x, int y) {
    for (int py = 0; py < ch.height; ++py)
      for (int px = 0; px < ch.width; ++px) {
        const int tx = x + px, ty = y + py;
        // Only the low bit of each glyph pixel is kept, giving the 0/1 indices of the font colour
        // table. Parts past the buffer's right or bottom edge are dropped.
        if (tx < half && ty < halfHeight) text[size_t(ty) * size_t(half) + size_t(tx)] = ch.pixels[size_t(py) * ch.width + size_t(px)] & 1;
      }
  });
  // Each pixel of the half-size drawing becomes 2 x 2.
  Bytes doubled(size_t(half) * 2 * size_t(halfHeight) * 2, 0);
  // Each output pixel reads source pixel (x / 2, y / 2). For example, output pixels (4, 6), (5,
  // 6), (4, 7) and (5, 7) all come from (2, 3).
  for (int y = 0; y < 2 * halfHeight; ++y)
    for (int x = 0; x < 2 * half; ++x)
      doubled[size_t(y) * size_t(2 * half) + size_t(x)] = text[size_t(y / 2) * size_t(half) + size_t(x / 2)];
  return IndexedToBitmap(doubled, 2 * half, 2 * halfHeight, FixedSystemPalette(FontColourTable()));
}

}  // namespace kestrane
