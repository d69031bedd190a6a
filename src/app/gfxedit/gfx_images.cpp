/*
 * Turns the core's pixel buffers into `QImage`s for display. `IndexedImage` builds an 8-bit image
 * with the bitmap's palette as its colour table. `RgbQImage` builds a 32-bit image. Both force
 * every colour fully opaque.
 */
#include "app/gfxedit/gfx_images.h"

#include <cstring>

namespace kestrane {

QImage IndexedImage(const DisplayBitmap& bitmap) {
  // A bitmap with no width or height gives a null `QImage`, which callers check with `isNull`
  // before showing it.
  if (bitmap.width < 1 || bitmap.height < 1) return {};
  QImage image(bitmap.width, bitmap.height, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (uint32_t colour : bitmap.palette) table << (0xFF000000u | colour);
  image.setColorTable(table);
  // Rows are copied one at a time because `QImage` pads each scanline to a multiple of 4 bytes.
  // The bitmap's rows are packed `width` bytes apart, so a width of 5 means a source stride of 5
  // but a scanline stride of 8.
  for (int y = 0; y < bitmap.height; ++y)
    std::memcpy(image.scanLine(y), bitmap.pixels.data() + size_t(y) * size_t(bitmap.width), size_t(bitmap.width));
  return image;
}

QImage RgbQImage(const RgbImage& rgb) {
  QImage image(rgb.width, rgb.height, QImage::Format_RGB32);
  for (int y = 0; y < rgb.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // ORing in `0xFF000000` sets the alpha byte to 255 whatever the top byte of the stored colour
    // was.
    for (int x = 0; x < rgb.width; ++x) line[x] = 0xFF000000u | rgb.at(x, y);
  }
  return image;
}

}  // namespace kestrane
