// Sci11 header: 0 priority table offset (14 words; 0 = none), 4 has-bitmap byte, 28 extended
// palette offset (0 = default), 32 cel header offset (32-bit).
// Sci32 header: 0 cel header offset, 6 extended palette offset.
// The cel header is the two-stream cel record of split_cel_record.h.
#include "core/pictures/bitmap_picture.h"

#include "core/raster/cel_codecs.h"
#include "core/raster/split_cel_record.h"

namespace kestrane {
namespace {

bool ReadPriorityTable(ByteSpan body, size_t offset, Picture& picture) {
  if (offset == 0) return true;
  for (int i = 0; i < kPriorityBarCount; ++i) {
    const auto y = ReadLe16(body, offset + size_t(i) * 2);
    if (!y) return false;
    picture.priorityBars[size_t(i)] = *y;
  }
  return true;
}

bool ReadPalette(ByteSpan body, size_t offset, Picture& picture) {
  if (offset == 0) {
    picture.bitmap.palette = DefaultPalette();
    return true;
  }
  if (offset >= body.size()) return false;
  std::optional<PaletteModel> palette = ReadExtendedPalette(body.subspan(offset));
  if (!palette) return false;
  picture.bitmap.palette = std::move(*palette);
  return true;
}

bool ReadCel(ByteSpan body, size_t offset, PictureBitmap& bitmap) {
  const auto cel = ReadSplitCelRecord(body, offset);
  if (!cel) return false;
  bitmap.width = cel->width;
  bitmap.height = cel->height;
  bitmap.xDisplacement = cel->xShift;
  bitmap.yDisplacement = cel->yShift;
  bitmap.clearColour = cel->transparent;
  // A stream outside the body is empty: the size check below or the decoder refuses it.
  const ByteSpan codes = cel->codes.value_or(ByteSpan());
  const ByteSpan literals = cel->literals.value_or(ByteSpan());
  const size_t pixels = size_t(bitmap.width) * bitmap.height;
  if (pixels > codes.size() * (cel->encoded ? kMaxPixelsPerSplitCode : 1)) return false;
  bitmap.pixels.assign(pixels, bitmap.clearColour);
  return DecodeSplitCel(codes, literals, bitmap.pixels, bitmap.width, bitmap.height, bitmap.clearColour,
                        cel->encoded);
}

}  // namespace

std::optional<Picture> ReadBitmapPicture(ByteSpan body, PicFormat format, PicEditMode editMode, Host& host) {
  Picture picture;
  picture.format = format;
  picture.editMode = editMode;
  bool ok;
  if (format == PicFormat::Sci11) {
    const auto bars = ReadLe16(body, 0);
    const auto palette = ReadLe16(body, 28);
    const auto cel = ReadLe32(body, 32);
    ok = bars && palette && cel && ReadPriorityTable(body, *bars, picture) && ReadPalette(body, *palette, picture);
    // Without a bitmap the picture is 0 x 0: nothing to show.
    if (ok && body[4] != 0) ok = ReadCel(body, *cel, picture.bitmap);
  } else {
    const auto cel = ReadLe16(body, 0);
    const auto palette = ReadLe16(body, 6);
    ok = cel && palette && ReadPalette(body, *palette, picture) && ReadCel(body, *cel, picture.bitmap);
  }
  if (!ok) {
    host.report(MessageKind::Error, "The picture's bitmap is damaged.");
    return std::nullopt;
  }
  return picture;
}

}  // namespace kestrane
