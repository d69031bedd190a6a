/*
 * Decodes run-length cel pixel data into a pixel buffer. A ByteCursor reads the input with a
 * sticky failure flag that callers check after each read. A PixelWalk places the VGA, Amiga and
 * two-stream output in row-major order and cuts runs at the cel's end. The VGA and two-stream
 * forms share one code walk that differs only in where the pixel bytes come from. Each decoder
 * first checks that the buffer holds width * height bytes.
 */
#include "core/raster/cel_codecs.h"

#include <algorithm>

#include "core/raster/view_model.h"

namespace kestrane {

namespace {

// Reads bytes from a span; `failed` is sticky once a read passes the end.
struct ByteCursor {
  ByteSpan data;
  size_t pos = 0;
  bool failed = false;
  uint8_t next() {
    // Past the end it returns 0 and sets the flag instead of reading.
    if (pos >= data.size()) {
      failed = true;
      return 0;
    }
    return data[pos++];
  }
};

// The pixel walk that the VGA, Amiga and two-stream readers share: pixels are placed in one
// row-major sequence; a run that would pass the end of the cel is cut there.
struct PixelWalk {
  PixelSpan pixels;
  size_t pos = 0;
  bool full() const { return pos >= pixels.size(); }
  size_t clip(size_t n) const { return std::min(n, pixels.size() - pos); }
  void fill(size_t n, uint8_t colour) {
    n = clip(n);
    std::fill_n(pixels.begin() + ptrdiff_t(pos), n, colour);
    pos += n;
  }
  void skip(size_t n) { pos += clip(n); }
};

// Negative sizes are refused before they are turned into size_t.
bool SizeFits(PixelSpan pixels, int width, int height) {
  return width >= 0 && height >= 0 && pixels.size() >= size_t(width) * size_t(height);
}

// Walks VGA codes; pixel bytes come from `literals` (the same cursor as the codes for the
// one-stream form).
bool WalkVgaCodes(ByteCursor& codes, ByteCursor& literals, PixelWalk& walk) {
  while (!walk.full()) {
    const uint8_t code = codes.next();
    if (codes.failed) return false;
    if ((code & 0x80) == 0) {
      // Literal bytes past the cel's end are not read, so a run that gets cut never fails for
      // bytes it would drop anyway.
      for (size_t n = walk.clip(code); n > 0; --n) {
        walk.pixels[walk.pos++] = literals.next();
        if (literals.failed) return false;
      }
    } else if ((code & 0xC0) == 0x80) {
      const uint8_t colour = literals.next();
      if (literals.failed) return false;
      // A count of 0 still uses up the colour byte.
      walk.fill(code & 0x3F, colour);
    } else {
      walk.skip(code & 0x3F);
    }
  }
  return true;
}

}  // namespace

bool DecodeEgaCel(ByteSpan data, PixelSpan pixels, int width, int height, bool flip) {
  if (!SizeFits(pixels, width, height)) return false;
  ByteCursor in{data};
  for (int y = 0; y < height; ++y) {
    uint8_t* row = pixels.data() + size_t(y) * size_t(width);
    int x = 0;
    while (x < width) {
      const uint8_t run = in.next();
      if (in.failed) return false;
      // A run that passes the row's end is cut: 0x35 at x = 0 of a 2-wide row plots two pixels of
      // colour 5 and drops the third. A zero-length run plots nothing and only uses up a byte.
      const int n = std::min(run >> 4, width - x);
      for (int i = 0; i < n; ++i, ++x) row[flip ? width - 1 - x : x] = run & 0x0F;
    }
  }
  return true;
}

bool DecodeVgaCel(ByteSpan data, PixelSpan pixels, int width, int height, uint8_t transparent, bool flip) {
  if (!SizeFits(pixels, width, height)) return false;
  // The walk covers only the cel's area, even when the buffer is larger.
  PixelWalk walk{pixels.first(size_t(width) * size_t(height))};
  std::fill(walk.pixels.begin(), walk.pixels.end(), transparent);
  ByteCursor in{data};
  if (!WalkVgaCodes(in, in, walk)) return false;
  // The flip waits until the walk is done because runs may cross rows.
  if (flip) FlipRows(walk.pixels, width, height);
  return true;
}

bool DecodeAmigaCel(ByteSpan data, PixelSpan pixels, int width, int height, uint8_t transparent, bool flip) {
  if (!SizeFits(pixels, width, height)) return false;
  PixelWalk walk{pixels.first(size_t(width) * size_t(height))};
  std::fill(walk.pixels.begin(), walk.pixels.end(), transparent);
  ByteCursor in{data};
  while (!walk.full()) {
    const uint8_t run = in.next();
    if (in.failed) return false;
    // 0x2B plots 3 pixels of colour 5, and 0x28 skips 5 pixels.
    if (const int count = run & 0x07) walk.fill(size_t(count), uint8_t(run >> 3));
    else walk.skip(run >> 3);
  }
  if (flip) FlipRows(walk.pixels, width, height);
  return true;
}

bool DecodeSplitCel(ByteSpan codes, ByteSpan literals, PixelSpan pixels, int width, int height, uint8_t transparent,
                    bool encoded) {
  if (!SizeFits(pixels, width, height)) return false;
  const size_t area = size_t(width) * size_t(height);
  if (!encoded) {
    // Raw mode needs the whole area in `codes`; any bytes beyond it are ignored.
    if (codes.size() < area) return false;
    std::copy_n(codes.begin(), area, pixels.begin());
    return true;
  }
  PixelWalk walk{pixels.first(area)};
  std::fill(walk.pixels.begin(), walk.pixels.end(), transparent);
  ByteCursor codeIn{codes};
  ByteCursor literalIn{literals};
  return WalkVgaCodes(codeIn, literalIn, walk);
}

}  // namespace kestrane
