#pragma once
// Indexed images written as PNG (through libpng) or as 8-bit BMP files: the pictures of
// `render-pic` and the cel sheets of `export-view`.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"

namespace kestrane::cli {

struct IndexedImage {
  int width = 0;
  int height = 0;
  Bytes pixels;                  // width * height colour indices, rows from the top
  std::vector<uint32_t> colours;  // 0xRRGGBB for each index, at most 256
};

// A palette PNG of the image; nothing when libpng refuses it.
std::optional<Bytes> EncodePng(const IndexedImage& image);

// An uncompressed 8-bit BMP of the image (rows bottom-up, each padded to four bytes).
Bytes EncodeBmp(const IndexedImage& image);

}  // namespace kestrane::cli
