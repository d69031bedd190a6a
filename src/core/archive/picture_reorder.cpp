#include "core/archive/picture_reorder.h"

#include <algorithm>
#include <cstring>

#include "core/archive/lzw1.h"

namespace kestrane {

namespace {

// The cel-drawing command in front of the cel: 0xFE 0x01, three zero bytes, the cel's size
// plus 8 (16 bits), its 7 header bytes and a zero byte.
constexpr size_t kCelCommand = 15;
constexpr size_t kPaletteColours = 262;
constexpr size_t kPaletteColourBytes = 1024;

// Literal bytes that follow a run-control byte of a picture's cel: none above 0xC0, one for
// 0x81 to 0xC0, the control's value for 0x80 and below (unlike a view's cels).
size_t PictureRunRoom(uint8_t control) {
  if (control > 0xC0) return 0;
  if (control > 0x80) return 1;
  return control;
}

// Fills the cel area [start, end) with run controls from the stream, each followed by its
// literals, taken in order from the literals parked at the area's end.
bool FillCel(Lzw1Chunks& stream, std::span<uint8_t> out, size_t start, size_t end, size_t literals) {
  size_t literal = end - literals;
  for (size_t p = start; p < end;) {
    if (!stream.next(out[p])) return false;
    const size_t room = PictureRunRoom(out[p++]);
    if (room > end - p || room > end - literal) return false;
    // The write position never passes the literals in a sound stream; memmove keeps a
    // damaged one defined.
    std::memmove(&out[p], &out[literal], room);
    p += room;
    literal += room;
  }
  return true;
}

}  // namespace

bool DecodePicture1(ByteSpan packed, std::span<uint8_t> out) {
  Lzw1Chunks stream(packed);
  uint16_t celSize = 0, celPosition = 0, literals = 0;
  if (!stream.readLe16(celSize) || !stream.readLe16(celPosition) || !stream.readLe16(literals)) return false;
  const size_t celStart = size_t(celPosition) + kCelCommand;
  const size_t celEnd = celStart + celSize;
  if (celPosition < kPicture1CommandsStart || celEnd > out.size() || literals > celSize) return false;

  const uint8_t command[] = {0xFE, 0x01, 0, 0, 0, uint8_t(celSize + 8), uint8_t((celSize + 8) >> 8)};
  std::copy(std::begin(command), std::end(command), out.begin() + celPosition);
  if (!stream.read(out.subspan(size_t(celPosition) + 7, 7))) return false;
  out[celPosition + 14u] = 0;

  out[0] = 0xFE;
  out[1] = 0x02;
  for (int i = 0; i < 256; ++i) out[2 + size_t(i)] = uint8_t(i);
  std::fill_n(out.begin() + 258, 4, uint8_t(0));
  if (!stream.read(out.subspan(kPaletteColours, kPaletteColourBytes))) return false;

  if (!stream.read(out.subspan(kPicture1CommandsStart, celPosition - kPicture1CommandsStart))) return false;
  if (!stream.read(out.subspan(celEnd))) return false;
  if (!stream.read(out.subspan(celEnd - literals, literals))) return false;
  return FillCel(stream, out, celStart, celEnd, literals);
}

}  // namespace kestrane
