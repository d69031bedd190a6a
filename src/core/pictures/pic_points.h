#pragma once
// The three point encodings of the command stream and the encoders the editor writes with.
// Coordinates are 16-bit quantities: relative steps wrap at 16 bits, and anything outside
// 0-319 x 0-189 (negative values included) is simply not drawn.
#include <cstdint>

#include "core/bytes.h"

namespace kestrane {

struct PicPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PicPoint&, const PicPoint&) = default;
};

// Absolute point p, xl, yl: x = ((p & 0xF0) << 4) | xl, y = ((p & 0x0F) << 8) | yl.
PicPoint DecodeAbsolute(uint8_t p, uint8_t xl, uint8_t yl);

// Medium relative step a, b: the y byte first (bit 7 = up, 7-bit magnitude), then x as a
// signed byte.
PicPoint DecodeMediumRelative(PicPoint previous, uint8_t a, uint8_t b);

// Short relative step c: x magnitude in bits 4-6 (bit 7 = left), y in bits 0-2 (bit 3 = up).
PicPoint DecodeShortRelative(PicPoint previous, uint8_t c);

// Step limits that keep the first byte of a group below 0xF0.
inline constexpr int kMediumMaxUp = 111;     // 0x80 | 0x6F = 0xEF
inline constexpr int kMediumMaxDown = 127;
inline constexpr int kMediumMaxLeft = 128;
inline constexpr int kMediumMaxRight = 127;
inline constexpr int kShortMaxX = 6;          // 0x80 | 0x70 would be an opcode
inline constexpr int kShortMaxY = 7;

// `next` moved towards `previous` until the step fits a medium (short) relative point.
PicPoint ClampMediumStep(PicPoint previous, PicPoint next);
PicPoint ClampShortStep(PicPoint previous, PicPoint next);

// Appends the editor's encodings. Absolute points take x 0-4095 and y 0-255 (the editor
// never needs a high y part); the relative encoders expect steps already clamped.
void EncodeAbsolute(Bytes& out, PicPoint p);
void EncodeMediumRelative(Bytes& out, PicPoint previous, PicPoint next);
void EncodeShortRelative(Bytes& out, PicPoint previous, PicPoint next);

}  // namespace kestrane
