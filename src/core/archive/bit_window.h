#pragma once
// The input window the stream decoders read through. It reads the packed bytes of one
// resource; a read that needs bits past their end yields zero bits there and sets a sticky
// out-of-input flag, so no decoder ever reads outside its input.
#include <cstddef>
#include <cstdint>

#include "core/bytes.h"

namespace kestrane {

class BitWindow {
 public:
  explicit BitWindow(ByteSpan data, size_t startByte = 0) : m_data(data), m_bit(startByte * 8) {}

  // LSB-first: the code's low bit is the lowest unread bit of the current byte (LZW). n <= 16.
  uint32_t ReadLsb(int n);
  // MSB-first: the code's high bit is the highest unread bit of the current byte. n <= 8.
  uint32_t ReadMsb(int n);
  // MSB-first reads of up to 16 bits (LZW1, LZS): a wide code is its high bits followed by
  // its low byte, so it is read as two narrow reads put end to end.
  uint32_t ReadMsbWide(int n) {
    if (n <= 8) return ReadMsb(n);
    const uint32_t high = ReadMsb(n - 8);
    return (high << 8) | ReadMsb(8);
  }
  // Moves to the next byte boundary (if not on one already).
  void AlignToByte() { m_bit = (m_bit + 7) & ~size_t(7); }

  bool exhausted() const { return m_exhausted; }
  size_t bitPosition() const { return m_bit; }
  size_t bytePosition() const { return m_bit / 8; }

 private:
  uint8_t byteAt(size_t i) const { return i < m_data.size() ? m_data[i] : 0; }
  void advance(int n);

  ByteSpan m_data;
  size_t m_bit;
  bool m_exhausted = false;
};

}  // namespace kestrane
