#pragma once
// Bit packers for the test-side encoders of the later generations' streams.
#include <cstdint>

#include "core/bytes.h"

namespace kestrane::test {

// Packs codes MSB-first: a code's high bit goes to the highest free bit of the current byte
// (LZW1, LZS). width <= 24.
class MsbCodeWriter {
 public:
  void put(uint32_t code, int width) {
    m_acc = (m_acc << width) | (code & ((uint64_t(1) << width) - 1));
    m_count += width;
    while (m_count >= 8) {
      m_count -= 8;
      m_out.push_back(uint8_t(m_acc >> m_count));
    }
  }
  // The bytes written, the last one padded with zero bits.
  Bytes finish() {
    if (m_count > 0) m_out.push_back(uint8_t(m_acc << (8 - m_count)));
    m_count = 0;
    return std::move(m_out);
  }

 private:
  Bytes m_out;
  uint64_t m_acc = 0;
  int m_count = 0;
};

// Packs codes LSB-first: a code's low bit goes to the lowest free bit of the current byte
// (DCL). width <= 24.
class LsbCodeWriter {
 public:
  void put(uint32_t code, int width) {
    m_acc |= uint64_t(code & ((uint64_t(1) << width) - 1)) << m_count;
    m_count += width;
    while (m_count >= 8) {
      m_out.push_back(uint8_t(m_acc));
      m_acc >>= 8;
      m_count -= 8;
    }
  }
  // The bytes written, the last one padded with zero bits.
  Bytes finish() {
    if (m_count > 0) m_out.push_back(uint8_t(m_acc));
    m_count = 0;
    return std::move(m_out);
  }

 private:
  Bytes m_out;
  uint64_t m_acc = 0;
  int m_count = 0;
};

}  // namespace kestrane::test
