#include "core/archive/lzs.h"

#include "core/archive/bit_window.h"

namespace kestrane {

namespace {

// Copy lengths: 2 plus 2-bit groups while a group is 3 and the sum is below 8 (00 2, 01 3,
// 10 4, 11 00 5 ... 11 11 8); from 8 on, 4-bit groups while a group is 15.
size_t ReadLength(BitWindow& bits) {
  size_t length = 2;
  uint32_t group = 0;
  do {
    group = bits.ReadMsb(2);
    length += group;
  } while (group == 3 && length < 8 && !bits.exhausted());
  if (length < 8) return length;
  do {
    group = bits.ReadMsb(4);
    length += group;
  } while (group == 15 && !bits.exhausted());
  return length;
}

}  // namespace

bool DecodeLzs(ByteSpan packed, std::span<uint8_t> out, std::vector<std::string>* diagnostics) {
  BitWindow bits(packed);
  size_t produced = 0;
  while (produced < out.size()) {
    if (bits.ReadMsb(1) == 0) {
      const uint8_t literal = uint8_t(bits.ReadMsb(8));
      if (bits.exhausted()) break;
      out[produced++] = literal;
      continue;
    }
    const bool shortOffset = bits.ReadMsb(1) != 0;
    const size_t offset = shortOffset ? bits.ReadMsb(7) : bits.ReadMsbWide(11);
    // The short offset 0 is the end marker; a long offset 0 would copy bytes not yet written.
    if (bits.exhausted() || offset == 0) break;
    const size_t length = ReadLength(bits);
    if (bits.exhausted()) break;
    if (offset > produced) {
      if (diagnostics) diagnostics->push_back("LZSUnp: Dictionary underflow");
      break;
    }
    // Byte by byte: a copy may overlap the bytes it is producing.
    for (size_t i = 0; i < length && produced < out.size(); ++i, ++produced) out[produced] = out[produced - offset];
  }
  return produced == out.size();
}

}  // namespace kestrane
