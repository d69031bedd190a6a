/*
 * Decodes an extended-format view body into a ViewModel. The header gives the loop table's
 * position, the loop count, the sizes of loop and cel records, the native size and an optional
 * embedded palette. Loop records are located first. Each loop that owns cels is then decoded
 * through ReadCel, drawing on one ViewDecodeBudget shared by the whole view. Mirror loops are
 * appended last and point at their source by index. A malformed record, cel or mirror source makes
 * the whole decode return nothing.
 */
#include "core/raster/cel_codecs.h"
#include "core/raster/split_cel_record.h"
#include "core/raster/view_codec.h"
#include "core/raster/view_decode_budget.h"

namespace kestrane {

namespace {

// The header must hold at least 18 bytes because the last header word read lies at offsets 16 and
// 17.
constexpr size_t kHeaderSize = 18;
// Loop records may be larger than this, since their stride comes from header byte 12, but each
// must keep these 16 bytes inside the body.
constexpr size_t kLoopRecordSize = 16;  // fields read from a loop record
// A loop is a mirror only when its byte 0 is not this value and its byte 1 is 1; byte 0 then names
// the source loop.
constexpr uint8_t kNoMirror = 0xFF;

// Native sizes by resolution code; other codes take the header's own words.
void ReadNativeSize(ByteSpan body, ViewModel& view) {
  switch (body[5]) {
    case 0: view.nativeWidth = 320, view.nativeHeight = 200; break;
    case 1: view.nativeWidth = 640, view.nativeHeight = 480; break;
    case 2: view.nativeWidth = 640, view.nativeHeight = 400; break;
    default:
      // These words are read as signed 16-bit values.
      view.nativeWidth = int16_t(Le16(body.data() + 14));
      view.nativeHeight = int16_t(Le16(body.data() + 16));
  }
}

std::optional<ViewCel> ReadCel(ByteSpan body, size_t offset, ViewDecodeBudget& budget) {
  const auto record = ReadSplitCelRecord(body, offset);
  // A cel is refused when it has no code bytes, or when it is encoded but has no literal stream.
  if (!record || !record->codes || (record->encoded && !record->literals)) return std::nullopt;
  const bool encoded = record->encoded;
  ViewCel cel;
  cel.width = record->width;
  cel.height = record->height;
  cel.xShift = record->xShift;
  cel.yShift = record->yShift;
  cel.transparent = record->transparent;
  // The product is formed in size_t, so a 640 by 480 cel gives 307200 without overflowing a
  // narrower type.
  const size_t area = size_t(cel.width) * cel.height;
  // Raw cels hold one byte per pixel.
  if (!budget.take(area, record->codes->size(), encoded ? kMaxPixelsPerSplitCode : 1)) return std::nullopt;
  cel.pixels.resize(area);
  if (!DecodeSplitCel(*record->codes, encoded ? *record->literals : ByteSpan{}, cel.pixels, cel.width, cel.height,
                      cel.transparent, encoded))
    return std::nullopt;
  return cel;
}

}  // namespace

std::optional<ViewModel> DecodeExtendedView(ByteSpan body) {
  if (body.size() < kHeaderSize) return std::nullopt;
  ViewModel view;
  // The first word counts from byte 2, so a word of 16 puts the loop table at offset 18.
  const size_t loopsAt = size_t(Le16(body.data())) + 2;
  const int n = body[2];
  const size_t loopSize = body[12];
  const size_t celSize = body[13];
  ReadNativeSize(body, view);

  // An offset of 0 means there is no embedded palette, and the default palette is used.
  if (const uint16_t paletteAt = Le16(body.data() + 8)) {
    const auto block = BodyFrom(body, paletteAt);
    if (!block) return std::nullopt;
    // A refused block leaves the view without a palette; it is then shown in EGA colours.
    view.palette = ReadExtendedPalette(*block);
    if (view.palette) view.palette->embedded = true;
  } else {
    view.palette = DefaultPalette();
  }

  // All records are found before any loop is decoded, so isMirror can inspect a loop that comes
  // later in the table.
  std::vector<const uint8_t*> records(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const size_t at = loopsAt + size_t(i) * loopSize;
    // The order of these tests keeps body.size() - at from wrapping. For example, a 100-byte body
    // with at = 90 leaves 10 bytes, which is fewer than 16, so the view is refused.
    if (at > body.size() || body.size() - at < kLoopRecordSize) return std::nullopt;
    records[size_t(i)] = body.data() + at;
  }
  auto isMirror = [&](int i) { return records[size_t(i)][0] != kNoMirror && records[size_t(i)][1] == 1; };

  ViewDecodeBudget budget;
  // Owning loops go into view.loops first and mirrors after them, so a loop's position in the
  // vector can differ from loop.index.
  for (int i = 0; i < n; ++i) {
    if (isMirror(i)) continue;
    const uint8_t* r = records[size_t(i)];
    ViewLoop& loop = view.loops.emplace_back();
    loop.index = uint16_t(i);
    // The cel offsets are absolute within the body: cel j starts at the 32-bit word at record
    // offset 12, plus j times the cel stride.
    const size_t firstCel = Le32(r + 12);
    for (int j = 0; j < r[2]; ++j) {
      auto cel = ReadCel(body, firstCel + size_t(j) * celSize, budget);
      if (!cel) return std::nullopt;
      cel->loopIndex = uint16_t(i);
      cel->celIndex = uint16_t(j);
      loop.cels.push_back(std::move(*cel));
    }
  }
  for (int i = 0; i < n; ++i) {
    if (!isMirror(i)) continue;
    const int source = records[size_t(i)][0];
    // The source must be a loop that owns cels: one level of mirroring is all there is.
    if (source >= n || isMirror(source)) return std::nullopt;
    ViewLoop& mirror = view.loops.emplace_back();
    mirror.index = uint16_t(i);
    mirror.mirrorOf = uint16_t(source);
  }
  return view;
}

}  // namespace kestrane
