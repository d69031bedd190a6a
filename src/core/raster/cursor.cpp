/*
 * Converts cursor bodies to and from CursorModel and finds the hot spot. Decoding reads both
 * header words and both planes whatever the format, while encoding writes the header according to
 * the cursor format.
 */
#include "core/raster/cursor.h"

namespace kestrane {

namespace {
// These are the byte offsets of the planes: 4 header bytes, then plane A's 16 words (32 bytes),
// then plane B.
constexpr size_t kPlaneA = 4;
constexpr size_t kPlaneB = 36;
}  // namespace

std::optional<CursorModel> DecodeCursor(ByteSpan body) {
  if (body.size() < kCursorBodySize) return std::nullopt;
  CursorModel c;
  c.hotX = Le16(body.data());
  // Word 1 is read into both fields, and CursorHotSpot picks by format which of the two counts.
  c.hotY = c.centred = Le16(body.data() + 2);
  for (int r = 0; r < kCursorSize; ++r) {
    const uint16_t a = Le16(body.data() + kPlaneA + 2 * size_t(r));
    const uint16_t b = Le16(body.data() + kPlaneB + 2 * size_t(r));
    for (int col = 0; col < kCursorSize; ++col) {
      const int bit = 15 - col;
      // Example: plane A bit 1 and plane B bit 0 give the value 2.
      c.pixels[size_t(r * kCursorSize + col)] = uint8_t(2 * ((a >> bit) & 1) + ((b >> bit) & 1));
    }
  }
  return c;
}

Bytes EncodeCursor(const CursorModel& cursor, int cursorFormat) {
  Bytes out(kCursorBodySize, 0);
  if (cursorFormat == 1) {
    // Only the low byte of the flag is stored; a flag whose low byte is 0 (0x0100) would read
    // back as top-left, so it is stored as 1.
    const uint8_t low = uint8_t(cursor.centred);
    out[2] = cursor.centred != 0 && low == 0 ? 1 : low;
  } else {
    SetLe16(out.data(), cursor.hotX);
    SetLe16(out.data() + 2, cursor.hotY);
  }
  for (int r = 0; r < kCursorSize; ++r) {
    uint16_t a = 0, b = 0;
    for (int col = 0; col < kCursorSize; ++col) {
      const uint8_t v = cursor.pixels[size_t(r * kCursorSize + col)];
      // A value is split back into its two planes; any bits above the lowest two are dropped.
      a = uint16_t(a | (((v >> 1) & 1) << (15 - col)));
      b = uint16_t(b | ((v & 1) << (15 - col)));
    }
    SetLe16(out.data() + kPlaneA + 2 * size_t(r), a);
    SetLe16(out.data() + kPlaneB + 2 * size_t(r), b);
  }
  return out;
}

HotSpot CursorHotSpot(const CursorModel& cursor, int cursorFormat) {
  if (cursorFormat == 1) return cursor.centred ? HotSpot{8, 8} : HotSpot{0, 0};
  return {cursor.hotX, cursor.hotY};
}

}  // namespace kestrane
