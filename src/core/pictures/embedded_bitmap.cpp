// Embedded bitmaps: a cel drawn straight into the visual screen. Where it lands the bitmap
// mask is cleared, so the final merge keeps the bitmap's pixel instead of the vector drawing.
//
// Record (offsets after the sub-opcode): 1 x, 2 y, 3-4 n (the record is n + 5 bytes),
// 5-6 width, 7-8 height, 9 transparent colour, 10 flip flag, 12... cel data.
#include <algorithm>

#include "core/pictures/render_context.h"
#include "core/raster/cel_codecs.h"

namespace kestrane {
namespace {

constexpr size_t kRecordHeader = 12;
// Only rows on the screen are decoded; a bitmap whose visible rows would still need more than
// this many pixels cannot come from a real picture and is not drawn.
constexpr size_t kMaxDecodedPixels = size_t(1) << 20;

bool DecodeCel(PicFormat format, ByteSpan data, PixelSpan pixels, int width, int rows, uint8_t transparent,
               bool flip) {
  switch (format) {
    case PicFormat::Sci1Ega: return DecodeEgaCel(data, pixels, width, rows, flip);
    case PicFormat::Sci1Vga: return DecodeVgaCel(data, pixels, width, rows, transparent, flip);
    case PicFormat::Amiga: return DecodeAmigaCel(data, pixels, width, rows, transparent, flip);
    default: return false;
  }
}

}  // namespace

void DrawEmbeddedBitmap(RenderContext& c, ByteSpan record) {
  if (record.size() < kRecordHeader) return;
  const int x = record[1];
  const int y = record[2];
  const int width = Le16(record.data() + 5);
  const int height = Le16(record.data() + 7);
  // Rows at y + row >= 190 are never shown; the cel readers give the same first rows whether
  // or not the rest is decoded.
  const int rows = std::min(height, kScreenHeight - y);
  if (width == 0 || rows <= 0 || size_t(width) * size_t(rows) > kMaxDecodedPixels) return;
  Bytes pixels(size_t(width) * size_t(rows), 0);
  // A cel whose data ends early is drawn as far as it was decoded.
  DecodeCel(c.format, record.subspan(kRecordHeader), pixels, width, rows, record[9], record[10] != 0);
  const int columns = std::min(width, kScreenWidth - x);
  c.ensureBitmapLayer();
  for (int row = 0; row < rows; ++row) {
    const size_t to = RenderContext::Offset(x, y + row);
    std::copy_n(pixels.begin() + ptrdiff_t(size_t(row) * size_t(width)), columns, c.bitmaps.begin() + ptrdiff_t(to));
    for (int col = 0; col < columns; ++col) {
      c.coverage[to + size_t(col)] |= DrawingFlags::Visual;
      c.mask[to + size_t(col)] = 0;
    }
  }
}

}  // namespace kestrane
