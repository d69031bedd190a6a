#include "core/raster/cel_codecs.h"

namespace kestrane {

namespace {

constexpr int kMaxVgaRun = 31;

// The pixels of a cel read as one sequence: a row's last pixel is followed by the first of the
// next row, and the cel's very last pixel by none.
struct CelSequence {
  ByteSpan pixels;
  size_t area;
  // Whether pixel i equals the pixel after it (false for the last pixel of the cel).
  bool equalsNext(size_t i) const { return i + 1 < area && pixels[i] == pixels[i + 1]; }
};

}  // namespace

size_t EncodeEgaCel(ByteSpan pixels, int width, int height, Bytes& out) {
  const size_t before = out.size();
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels.data() + size_t(y) * size_t(width);
    for (int x = 0; x < width;) {
      const uint8_t colour = row[x];
      int n = 1;
      while (n < 15 && x + n < width && row[x + n] == colour) ++n;
      out.push_back(uint8_t((n << 4) | (colour & 0x0F)));
      x += n;
    }
  }
  return out.size() - before;
}

size_t EncodeVgaCel(ByteSpan pixels, Bytes& out, int width, int height, uint8_t transparent) {
  const size_t before = out.size();
  const CelSequence cel{pixels, size_t(width) * size_t(height)};
  for (int y = 0; y < height; ++y) {
    const size_t rowStart = size_t(y) * size_t(width);
    const size_t rowEnd = rowStart + size_t(width);
    for (size_t x = rowStart; x < rowEnd;) {
      const uint8_t colour = pixels[x];
      if (colour == transparent || cel.equalsNext(x)) {
        int n = 1;
        while (n < kMaxVgaRun && x + size_t(n) < rowEnd && pixels[x + size_t(n)] == colour) ++n;
        if (colour == transparent) {
          out.push_back(uint8_t(0xC0 | n));
        } else {
          out.push_back(uint8_t(0x80 | n));
          out.push_back(colour);
        }
        x += size_t(n);
        continue;
      }
      // A literal run stops at the row's end, at 31 pixels, or before two equal pixels.
      const size_t codeAt = out.size();
      out.push_back(0);
      int n = 0;
      do {
        out.push_back(pixels[x]);
        ++x;
        ++n;
      } while (x < rowEnd && n < kMaxVgaRun && !cel.equalsNext(x));
      out[codeAt] = uint8_t(n);
    }
  }
  return out.size() - before;
}

}  // namespace kestrane
