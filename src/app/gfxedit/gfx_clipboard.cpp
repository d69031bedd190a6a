/*
 * Converts between raster images and clipboard data. RasterMimeData writes the own format (a
 * 4-byte size header, then one byte per pixel) together with an RGB picture built from the colour
 * table. ClipboardRaster prefers the own format and rejects data whose length disagrees with its
 * header. Otherwise it falls back on any image, matched pixel by pixel to the nearest colours
 * through ImageRaster. ScaledRaster and CroppedRaster reshape a pasted image to a chosen size.
 */
#include "app/gfxedit/gfx_clipboard.h"

#include <QImage>

#include "core/raster/paint_transforms.h"

namespace kestrane {

QMimeData* RasterMimeData(const PaintImage& image, const ColourTable& colours) {
  QByteArray own;
  // Width, then height, each low byte first: a width of 300 gives 0x2C, 0x01. Only the low 16 bits
  // of each are kept.
  for (int word : {image.width, image.height}) own.append(char(word & 0xFF)).append(char((word >> 8) & 0xFF));
  own.append(reinterpret_cast<const char*>(image.pixels.data()), qsizetype(image.pixels.size()));
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) picture.setPixel(x, y, 0xFF000000u | colours.rgb[image.at(x, y)]);
  auto* data = new QMimeData;
  data->setData(kRasterMimeType, own);
  data->setImageData(picture);
  return data;
}

std::optional<PaintImage> ClipboardRaster(const QMimeData* data, const ColourTable& colours) {
  if (!data) return std::nullopt;
  if (data->hasFormat(kRasterMimeType)) {
    const QByteArray own = data->data(kRasterMimeType);
    const auto* b = reinterpret_cast<const uint8_t*>(own.constData());
    // At least the 4-byte header is needed before the header can be read.
    if (own.size() < 4) return std::nullopt;
    PaintImage image{b[0] | (b[1] << 8), b[2] | (b[3] << 8), {}};
    // The pixel count must match exactly: a 3 x 2 image needs 4 + 6 = 10 bytes.
    if (image.width < 1 || image.height < 1 || own.size() - 4 != qsizetype(image.width) * image.height) return std::nullopt;
    image.pixels.assign(b + 4, b + own.size());
    CanonicalColours(image, colours);
    return image;
  }
  if (!data->hasImage()) return std::nullopt;
  return ImageRaster(qvariant_cast<QImage>(data->imageData()), colours);
}

std::optional<PaintImage> ImageRaster(const QImage& source, const ColourTable& colours) {
  const QImage picture = source.convertToFormat(QImage::Format_RGB32);
  if (picture.isNull() || picture.width() < 1 || picture.height() < 1) return std::nullopt;
  PaintImage image = PaintImage::Filled(picture.width(), picture.height(), 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.at(x, y) = NearestIndex(picture.pixel(x, y) & 0xFFFFFF, colours);
  return image;
}

PaintImage ScaledRaster(const PaintImage& image, int width, int height) {
  PaintImage scaled = PaintImage::Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) scaled.at(x, y) = image.at(x * image.width / width, y * image.height / height);
  return scaled;
}

PaintImage CroppedRaster(const PaintImage& image, int width, int height) {
  PaintImage cropped = PaintImage::Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) cropped.at(x, y) = image.at(x, y);
  return cropped;
}

}  // namespace kestrane
