#include <algorithm>

#include "core/raster/cel_codecs.h"
#include "core/raster/view_codec.h"
#include "core/raster/view_decode_budget.h"

namespace kestrane {

namespace {

constexpr size_t kCelHeaderSize = 8;
constexpr int kMirrorBits = 16;  // the mask has a bit for loops 0..15 only

// The most pixels one encoded byte can yield: an EGA run of 15, an Amiga transparent run of
// 31, a VGA transparent or repeat code of 63.
size_t PixelsPerByte(int format) { return format == EgaView ? 15 : format == VgaView ? 63 : 31; }

bool DecodeCelData(ByteSpan data, ViewCel& cel, int format, bool flip) {
  switch (format) {
    case EgaView:
      return DecodeEgaCel(data, cel.pixels, cel.width, cel.height, flip);
    case VgaView:
      return DecodeVgaCel(data, cel.pixels, cel.width, cel.height, cel.transparent, flip);
    default:
      return DecodeAmigaCel(data, cel.pixels, cel.width, cel.height, cel.transparent, flip);
  }
}

std::optional<ViewCel> ReadCel(ByteSpan body, size_t offset, int format, bool flip, ViewDecodeBudget& budget) {
  if (offset > body.size() || body.size() - offset < kCelHeaderSize) return std::nullopt;
  const uint8_t* h = body.data() + offset;
  ViewCel cel;
  cel.width = Le16(h);
  cel.height = Le16(h + 2);
  cel.xShift = int8_t(h[4]);
  cel.yShift = int8_t(h[5]);
  cel.transparent = h[6];
  cel.extra = h[7];
  const size_t area = size_t(cel.width) * cel.height;
  if (!budget.take(area, body.size() - offset - kCelHeaderSize, PixelsPerByte(format))) return std::nullopt;
  cel.pixels.resize(area);
  if (!DecodeCelData(body.subspan(offset + kCelHeaderSize), cel, format, flip)) return std::nullopt;
  return cel;
}

std::optional<ViewLoop> ReadLoop(ByteSpan body, size_t offset, uint16_t index, int format, bool flip,
                                 ViewDecodeBudget& budget) {
  const auto count = ReadLe16(body, offset);
  if (!count) return std::nullopt;
  ViewLoop loop;
  loop.index = index;
  for (uint16_t j = 0; j < *count; ++j) {
    const auto celOffset = ReadLe16(body, offset + 4 + 2 * size_t(j));
    if (!celOffset) return std::nullopt;
    auto cel = ReadCel(body, *celOffset, format, flip, budget);
    if (!cel) return std::nullopt;
    cel->loopIndex = index;
    cel->celIndex = j;
    loop.cels.push_back(std::move(*cel));
  }
  return loop;
}

// The palette a classic view starts with: the embedded block of a VGA view, the default
// palette, or none for EGA.
bool ReadPalette(ByteSpan body, int format, ViewModel& view) {
  if (format == EgaView) return true;
  const uint16_t offset = body.size() >= 8 ? Le16(body.data() + 6) : 0;
  if (format == VgaView && offset != 0) {
    if (offset > body.size()) return false;
    view.palette = ReadClassicPalette(body.subspan(offset), true);
    if (!view.palette) return false;
    view.palette->embedded = true;
    return true;
  }
  view.palette = DefaultPalette();
  // Amiga views take their colours from the game's colour file when the palette is finished.
  view.palette->embedded = format == AmigaView;
  return true;
}

}  // namespace

std::optional<ViewModel> DecodeClassicView(ByteSpan body, int format) {
  if (body.size() < 4) return std::nullopt;
  const int n = body[0];  // byte 1 (the high byte of old counts) is not read
  const uint16_t mask = Le16(body.data() + 2);
  std::vector<uint16_t> offsets(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto o = ReadLe16(body, 8 + 2 * size_t(i));
    if (!o) return std::nullopt;
    offsets[size_t(i)] = *o;
  }
  ViewModel view;
  if (!ReadPalette(body, format, view)) return std::nullopt;

  auto mirrorBit = [&](int i) { return i < kMirrorBits && (mask >> i) & 1; };
  // A loop with its mirror bit set shows the cels of a loop that shares its offset; the
  // partner must be a loop without the bit (one that owns cels), so two flagged loops never
  // end up mirroring each other. A flagged loop without such a partner is stored flipped.
  std::vector<int> partner(static_cast<size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    if (!mirrorBit(i)) continue;
    for (int j = 0; j < n; ++j) {
      if (j != i && !mirrorBit(j) && offsets[size_t(j)] == offsets[size_t(i)]) {
        partner[size_t(i)] = j;
        break;
      }
    }
  }
  ViewDecodeBudget budget;
  for (int i = 0; i < n; ++i) {
    if (partner[size_t(i)] >= 0) continue;
    auto loop = ReadLoop(body, offsets[size_t(i)], uint16_t(i), format, mirrorBit(i), budget);
    if (!loop) return std::nullopt;
    view.loops.push_back(std::move(*loop));
  }
  for (int i = 0; i < n; ++i) {
    if (partner[size_t(i)] < 0) continue;
    ViewLoop& mirror = view.loops.emplace_back();
    mirror.index = uint16_t(i);
    mirror.mirrorOf = uint16_t(partner[size_t(i)]);
  }
  return view;
}

std::optional<ViewModel> DecodeView(ByteSpan body, int format) {
  switch (format) {
    case EgaView:
    case VgaView:
    case AmigaView:
      return DecodeClassicView(body, format);
    case Vga11View:
      return DecodeExtendedView(body);
    default:
      return std::nullopt;
  }
}

}  // namespace kestrane
