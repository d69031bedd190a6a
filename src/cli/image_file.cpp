#include "cli/image_file.h"

#include <png.h>

namespace kestrane::cli {

std::optional<Bytes> EncodePng(const IndexedImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = png_uint_32(image.colours.size());
  Bytes colormap;
  for (uint32_t rgb : image.colours) colormap.insert(colormap.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)});

  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, colormap.data())) return std::nullopt;
  Bytes out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, colormap.data())) return std::nullopt;
  out.resize(size);
  return out;
}

Bytes EncodeBmp(const IndexedImage& image) {
  constexpr uint32_t kHeaderSize = 14 + 40;
  const uint32_t colours = uint32_t(image.colours.size());
  const uint32_t rowSize = (uint32_t(image.width) + 3) & ~3u;
  const uint32_t dataAt = kHeaderSize + 4 * colours;
  Bytes out;
  out.reserve(dataAt + rowSize * uint32_t(image.height));
  // File header: "BM", file size, two reserved words, where the pixels start.
  out.insert(out.end(), {'B', 'M'});
  PutLe32(out, dataAt + rowSize * uint32_t(image.height));
  PutLe32(out, 0);
  PutLe32(out, dataAt);
  // Information header: size, width, height (positive: rows bottom-up), one plane, 8 bits,
  // no compression, image size, 2835 pixels per metre (72 dpi) both ways, colours used and
  // important.
  for (uint32_t v : {40u, uint32_t(image.width), uint32_t(image.height)}) PutLe32(out, v);
  PutLe16(out, 1);
  PutLe16(out, 8);
  for (uint32_t v : {0u, rowSize * uint32_t(image.height), 2835u, 2835u, colours, colours}) PutLe32(out, v);
  for (uint32_t rgb : image.colours) out.insert(out.end(), {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16), 0});
  for (int y = image.height - 1; y >= 0; --y) {
    const auto row = image.pixels.begin() + ptrdiff_t(y) * image.width;
    out.insert(out.end(), row, row + image.width);
    out.resize(out.size() + (rowSize - uint32_t(image.width)), 0);
  }
  return out;
}

}  // namespace kestrane::cli
