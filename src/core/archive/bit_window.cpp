#include "core/archive/bit_window.h"

namespace kestrane {

namespace {
uint32_t LowBits(uint32_t v, int n) { return v & ((uint32_t(1) << n) - 1); }
}  // namespace

void BitWindow::advance(int n) {
  // Bits past the end read as zero; the flag stays set so a decoder can tell a stream that
  // ran out from one that ended with its own end code.
  if (m_bit + size_t(n) > m_data.size() * 8) m_exhausted = true;
  m_bit += size_t(n);
}

uint32_t BitWindow::ReadLsb(int n) {
  // Three bytes cover any code of up to 16 bits at any bit offset within the first byte.
  const size_t i = m_bit / 8;
  const uint32_t v = uint32_t(byteAt(i)) | (uint32_t(byteAt(i + 1)) << 8) | (uint32_t(byteAt(i + 2)) << 16);
  const uint32_t code = LowBits(v >> (m_bit % 8), n);
  advance(n);
  return code;
}

uint32_t BitWindow::ReadMsb(int n) {
  const size_t i = m_bit / 8;
  const uint32_t v = (uint32_t(byteAt(i)) << 8) | uint32_t(byteAt(i + 1));
  const uint32_t code = LowBits(v >> (16 - n - int(m_bit % 8)), n);
  advance(n);
  return code;
}

}  // namespace kestrane
