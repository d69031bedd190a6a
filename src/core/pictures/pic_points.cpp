/*
 * Decodes and encodes the three point forms: three-byte absolute points, two-byte medium steps and
 * one-byte short steps, plus clamps that fit a step into its form. Relative decodes wrap their
 * results to signed 16 bits, and the encoders expect steps that have already been clamped.
 */
#include "core/pictures/pic_points.h"

#include <algorithm>
#include <cstdlib>

namespace kestrane {
namespace {

// Keeps the low 16 bits as a signed value; e.g. 32767 + 1 gives -32768.
int Wrap16(int v) { return int16_t(uint16_t(v)); }

}  // namespace

PicPoint DecodeAbsolute(uint8_t p, uint8_t xl, uint8_t yl) {
  // E.g. p 0x12, xl 0x40 and yl 0x20 give x 0x140 = 320 and y 0x220.
  return {((p & 0xF0) << 4) | xl, ((p & 0x0F) << 8) | yl};
}

PicPoint DecodeMediumRelative(PicPoint previous, uint8_t a, uint8_t b) {
  // Sign and magnitude, not two's complement; e.g. 0x85 is 5 up, so -5.
  const int dy = (a & 0x80) ? -(a & 0x7F) : a;
  return {Wrap16(previous.x + int8_t(b)), Wrap16(previous.y + dy)};
}

PicPoint DecodeShortRelative(PicPoint previous, uint8_t c) {
  const int mx = (c >> 4) & 7;
  const int my = c & 7;
  return {Wrap16(previous.x + ((c & 0x80) ? -mx : mx)), Wrap16(previous.y + ((c & 0x08) ? -my : my))};
}

PicPoint ClampMediumStep(PicPoint previous, PicPoint next) {
  return {previous.x + std::clamp(next.x - previous.x, -kMediumMaxLeft, kMediumMaxRight),
          previous.y + std::clamp(next.y - previous.y, -kMediumMaxUp, kMediumMaxDown)};
}

PicPoint ClampShortStep(PicPoint previous, PicPoint next) {
  return {previous.x + std::clamp(next.x - previous.x, -kShortMaxX, kShortMaxX),
          previous.y + std::clamp(next.y - previous.y, -kShortMaxY, kShortMaxY)};
}

void EncodeAbsolute(Bytes& out, PicPoint p) {
  // The high nibble holds x bits 8-11 and the low nibble holds y bits 8-11.
  out.push_back(uint8_t(((p.x >> 4) & 0xF0) | ((p.y >> 8) & 0x0F)));
  out.push_back(uint8_t(p.x));
  out.push_back(uint8_t(p.y));
}

void EncodeMediumRelative(Bytes& out, PicPoint previous, PicPoint next) {
  const int dy = next.y - previous.y;
  // E.g. dy -5 writes 0x85; x goes as a signed byte, so -3 writes 0xFD.
  out.push_back(dy < 0 ? uint8_t(0x80 | (-dy & 0x7F)) : uint8_t(dy & 0x7F));
  out.push_back(uint8_t(int8_t(next.x - previous.x)));
}

void EncodeShortRelative(Bytes& out, PicPoint previous, PicPoint next) {
  const int dx = next.x - previous.x;
  const int dy = next.y - previous.y;
  // E.g. dx -2 and dy 3 give 0x23, then the left bit makes it 0xA3.
  uint8_t c = uint8_t(((std::abs(dx) << 4) & 0x70) | (std::abs(dy) & 7));
  if (dx < 0) c |= 0x80;
  if (dy < 0) c |= 0x08;
  out.push_back(c);
}

}  // namespace kestrane
