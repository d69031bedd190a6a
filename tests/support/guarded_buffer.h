#pragma once
// An output buffer with marked bytes on both sides, so a decoder test can see that nothing
// was written outside the span it was given.
#include <algorithm>
#include <cstdint>
#include <span>

#include "core/bytes.h"

namespace kestrane::test {

class GuardedBuffer {
 public:
  explicit GuardedBuffer(size_t size) : m_bytes(size + 2 * kGuard, kMark), m_size(size) {
    std::fill_n(m_bytes.begin() + kGuard, size, uint8_t(0));
  }
  std::span<uint8_t> span() { return {m_bytes.data() + kGuard, m_size}; }
  Bytes bytes() const { return Bytes(m_bytes.begin() + kGuard, m_bytes.begin() + ptrdiff_t(kGuard + m_size)); }
  // True while both guard areas still hold their marks.
  bool intact() const {
    auto marked = [](uint8_t b) { return b == kMark; };
    return std::all_of(m_bytes.begin(), m_bytes.begin() + kGuard, marked) &&
           std::all_of(m_bytes.end() - kGuard, m_bytes.end(), marked);
  }

 private:
  static constexpr ptrdiff_t kGuard = 64;
  static constexpr uint8_t kMark = 0xA5;
  Bytes m_bytes;
  size_t m_size;
};

}  // namespace kestrane::test
