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
    picture.vgaPalette = DefaultPalette();
    return true;
  }
  if (offset >= body.size()) return false;
  picture.vgaPalette = ReadExtendedPalette(body.subspan(offset));
  return picture.vgaPalette.has_value();
}

bool ReadCel(ByteSpan body, size_t offset, Picture& picture) {
  const auto cel = ReadSplitCelRecord(body, offset);
  if (!cel) return false;
  picture.width = cel->width;
  picture.height = cel->height;
  picture.xDisplacement = cel->xShift;
  picture.yDisplacement = cel->yShift;
  picture.clearColour = cel->transparent;
  // A stream outside the body is empty: the size check below or the decoder refuses it.
  const ByteSpan codes = cel->codes.value_or(ByteSpan());
  const ByteSpan literals = cel->literals.value_or(ByteSpan());
  const size_t pixels = size_t(picture.width) * picture.height;
  if (pixels > codes.size() * (cel->encoded ? kMaxPixelsPerSplitCode : 1)) return false;
  picture.bitmap.assign(pixels, picture.clearColour);
  return DecodeSplitCel(codes, literals, picture.bitmap, picture.width, picture.height, picture.clearColour,
                        cel->encoded);
}

}  // namespace

std::optional<Picture> ReadBitmapPicture(ByteSpan body, PicFormat format, uint8_t editMode, Host& host) {
  Picture picture;
  picture.format = format;
  picture.editMode = editMode;
  bool ok;
  if (format == PicFormat::Sci11) {
    const auto bars = ReadLe16(body, 0);
    const auto palette = ReadLe16(body, 28);
    const auto cel = ReadLe32(body, 32);
    ok = bars && palette && cel && ReadPriorityTable(body, *bars, picture) && ReadPalette(body, *palette, picture);
    if (ok && body[4] != 0) {
      ok = ReadCel(body, *cel, picture);
    } else if (ok) {
      picture.width = 0;  // no bitmap: nothing to show
      picture.height = 0;
    }
  } else {
    const auto cel = ReadLe16(body, 0);
    const auto palette = ReadLe16(body, 6);
    ok = cel && palette && ReadPalette(body, *palette, picture) && ReadCel(body, *cel, picture);
  }
  if (!ok) {
    host.report(MessageKind::Error, "The picture's bitmap is damaged.");
    return std::nullopt;
  }
  return picture;
}

}  // namespace kestrane
