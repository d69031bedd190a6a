#pragma once
// The fixed tables of the pattern pens: the spray bits of textured pens, where each texture
// starts in them, and the circle shapes by size.
#include <array>
#include <cstdint>

namespace kestrane {

// 256 spray bits; bit i is bit 7 - (i & 7) of byte i >> 3. Bit 255 is never reached
// because the bit index wraps from 254 to 0.
extern const std::array<uint8_t, 32> kSprayTable;
// The first spray bit of each texture number 0-127.
extern const std::array<uint8_t, 128> kSprayStartTable;

inline bool SprayBit(int index) { return (kSprayTable[index >> 3] >> (7 - (index & 7))) & 1; }
inline int NextSprayIndex(int index) { return index == 254 ? 0 : index + 1; }

// The circle of pattern size s (0-7) fills a box of 2s + 2 columns by 2s + 1 rows, row by
// row, one bit per box pixel, most significant bit first. The last column is always empty.
extern const std::array<std::array<uint8_t, 30>, 8> kCircleShapes;

inline bool CircleBit(int size, int bit) {
  return (kCircleShapes[size][bit >> 3] >> (7 - (bit & 7))) & 1;
}

}  // namespace kestrane
