#pragma once
// Hand-laid view bodies shared by the view tests.
#include "core/bytes.h"

namespace kestrane::test {

// Appends bytes given as a list.
inline void Put(Bytes& out, std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }

// An EGA view: one loop, one cel of 3 x 2 (row 0: 1 1 2, row 1: 3 3 3), displacement (-1, 2),
// transparent 5, extra 7, laid out as the writer lays it.
inline Bytes EgaOneCelBody() {
  Bytes b;
  Put(b, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00});  // header, loop 0 at 10
  Put(b, {0x01, 0x00, 0x00, 0x00, 0x10, 0x00});                          // 1 cel at 16
  Put(b, {0x03, 0x00, 0x02, 0x00, 0xFF, 0x02, 0x05, 0x07});              // cel header
  Put(b, {0x21, 0x12, 0x33});
  return b;
}

// The classic palette block as the writer lays it for a palette's entries.
inline Bytes ClassicBlock(const uint8_t (*entries)[4], uint8_t transparent) {
  Bytes b;
  for (int i = 0; i < 256; ++i) b.push_back(uint8_t(i));
  Put(b, {0x00, 0xFE, 0x00, transparent});
  for (int i = 0; i < 256; ++i) b.insert(b.end(), entries[i], entries[i] + 4);
  return b;
}

}  // namespace kestrane::test
