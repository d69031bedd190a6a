#pragma once
// Cursor resources: 68 bytes, two header words and two planes of 16 rows of 16 bits. A pixel's
// value is 2 * (its plane A bit) + (its plane B bit); column 0 is the word's top bit.
#include <array>
#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

inline constexpr int kCursorSize = 16;
inline constexpr size_t kCursorBodySize = 68;

struct CursorModel {
  uint16_t hotX = 0;     // word 0
  uint16_t hotY = 0;     // word 1
  uint16_t centred = 0;  // also word 1: in the 3-colour form non-zero puts the hot spot at (8, 8)
  std::array<uint8_t, kCursorSize * kCursorSize> pixels{};  // rows from the top, values 0-3
};

struct HotSpot {
  int x = 0;
  int y = 0;
};

// Decodes a cursor body; nothing when it is shorter than 68 bytes.
std::optional<CursorModel> DecodeCursor(ByteSpan body);

// Encodes a cursor in a cursor format: the 3-colour form (format 1) stores only the centred
// flag in byte 2, the 4-colour form stores the hot spot words.
Bytes EncodeCursor(const CursorModel& cursor, int cursorFormat);

// Where the hot spot is in a cursor format: (8, 8) or (0, 0) from the centred flag in the
// 3-colour form, (hotX, hotY) in the 4-colour form.
HotSpot CursorHotSpot(const CursorModel& cursor, int cursorFormat);

}  // namespace kestrane
