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
  uint32_t ReadLsb(int n) {
    const uint32_t code = (LittleWordAt(m_bit / 8) >> (m_bit % 8)) & LowMask(n);
    advance(n);
    return code;
  }
  // MSB-first: the code's high bit is the highest unread bit of the current byte. n <= 8.
  uint32_t ReadMsb(int n) {
    const uint32_t code = PeekMsb(n);
    advance(n);
    return code;
  }
  // The next n bits MSB-first without moving (1 <= n <= 25): a table decoder looks ahead
  // further than a code may reach, then skips what it used.
  uint32_t PeekMsb(int n) const { return (BigWordAt(m_bit / 8) << (m_bit % 8)) >> (32 - n); }
  void Skip(int n) { advance(n); }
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
  static uint32_t LowMask(int n) { return (uint32_t(1) << n) - 1; }
  // Four bytes from i on, zero past the end; the first byte lowest (LSB-first reads) or
  // highest (MSB-first reads). Any code at any bit offset lies within them.
  uint32_t LittleWordAt(size_t i) const {
    if (i + 4 <= m_data.size()) return Le32(m_data.data() + i);
    return uint32_t(byteAt(i)) | (uint32_t(byteAt(i + 1)) << 8) | (uint32_t(byteAt(i + 2)) << 16);
  }
  uint32_t BigWordAt(size_t i) const {
    if (i + 4 <= m_data.size()) {
      const uint8_t* p = m_data.data() + i;
      return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    }
    return (uint32_t(byteAt(i)) << 24) | (uint32_t(byteAt(i + 1)) << 16) | (uint32_t(byteAt(i + 2)) << 8) |
           uint32_t(byteAt(i + 3));
  }
  uint8_t byteAt(size_t i) const { return i < m_data.size() ? m_data[i] : 0; }
  // Bits past the end read as zero; the flag stays set so a decoder can tell a stream that
  // ran out from one that ended with its own end code.
  void advance(int n) {
    m_bit += size_t(n);
    if (m_bit > m_data.size() * 8) m_exhausted = true;
  }

  ByteSpan m_data;
  size_t m_bit;
  bool m_exhausted = false;
};

}  // namespace kestrane
