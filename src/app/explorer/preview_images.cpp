/*
 * Turns indexed bitmaps into QImages for the preview pages. Pictures, palette grids and font
 * tables are all drawn through ToImage.
 */
#include "app/explorer/preview_images.h"

#include <QPainter>

#include "core/pictures/picture.h"
#include "core/pictures/picture_render.h"
#include "core/raster/colour_words.h"

namespace kestrane {

QImage ToImage(const DisplayBitmap& bitmap, int scale) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  QImage image(bitmap.width, bitmap.height, QImage::Format_Indexed8);
  QList<QRgb> colours(256);
  // Setting the top byte makes each colour fully opaque; all 256 entries are filled whatever the
  // bitmap uses.
  for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | bitmap.palette[size_t(i)];
  image.setColorTable(colours);
  for (int y = 0; y < bitmap.height; ++y)
    std::copy_n(bitmap.pixels.begin() + ptrdiff_t(y) * bitmap.width, bitmap.width, image.scanLine(y));
  // Fast (nearest) scaling repeats pixels without blending, so enlarged images stay sharp.
  if (scale > 1) image = image.scaled(bitmap.width * scale, bitmap.height * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return image;
}

QImage PictureImage(const Picture& picture, const PictureRender& render, PicScreen screen) {
  // A bitmap picture uses its own palette. A drawn picture uses the render's VGA palette only on
  // the visual screen and only when one is set; otherwise it uses the fixed EGA palette.
  if (picture.isBitmap()) {
    const PictureBitmap& bitmap = picture.bitmap;
    return ToImage(IndexedToBitmap(bitmap.pixels, bitmap.width, bitmap.height, ModelSystemPalette(bitmap.palette)));
  }
  const auto& vgaPalette = render.state.vgaPalette;
  const bool vga = screen == PicScreen::Visual && vgaPalette;
  const SystemPalette palette = vga ? ModelSystemPalette(*vgaPalette) : FixedSystemPalette(EgaPalette());
  return ToImage(IndexedToBitmap(render.screen(screen), kScreenWidth, kScreenHeight, palette));
}

// The index is masked to 0–255, so 300 reads entry 44.
QColor TableColour(const ColourTable& table, int index) { return QColor::fromRgb(table.rgb[size_t(index) & 0xFF]); }

QImage PaletteGrid(const ColourTable& table, int columns, int rows, int width, int height, const QColor& background) {
  QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
  image.fill(background);
  QPainter p(&image);
  // Cells have fractional sizes that spread the grid over the whole image. Each is inset one pixel
  // so the background shows as lines between them, and at most 256 cells are drawn.
  const double cw = double(width) / columns, ch = double(height) / rows;
  for (int i = 0; i < columns * rows && i < 256; ++i) {
    const QRectF cell((i % columns) * cw, (i / columns) * ch, cw, ch);
    p.fillRect(cell.adjusted(1, 1, -1, -1), TableColour(table, i));
  }
  return image;
}

QImage FontTableImage(const FontModel& font, int width) {
  // Cells as wide as the widest character plus a gap, wrapped to the width.
  int cellW = 4, cellH = qMax<int>(font.lineHeight, 1);
  for (const FontChar& c : font.chars) {
    cellW = qMax(cellW, int(c.width));
    cellH = qMax(cellH, int(c.height));
  }
  cellW += 4;
  cellH += 4;
  const int columns = qMax(1, width / cellW);
  const int rows = qMax(1, (int(font.chars.size()) + columns - 1) / columns);
  // The image is at least one cell wide even when the given width is smaller than a cell.
  QImage image(qMax(width, cellW), rows * cellH, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const SystemPalette palette = FixedSystemPalette(FontColourTable());
  for (size_t i = 0; i < font.chars.size(); ++i) {
    const FontChar& c = font.chars[i];
    const QImage glyph = ToImage(IndexedToBitmap(c.pixels, c.width, c.height, palette));
    // The 2-pixel offset centres each glyph's 4-pixel gap around it; empty glyphs are skipped.
    const int x = int(i % size_t(columns)) * cellW + 2, y = int(i / size_t(columns)) * cellH + 2;
    if (!glyph.isNull()) p.drawImage(x, y, glyph);
  }
  return image;
}

}  // namespace kestrane
