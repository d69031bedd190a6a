#pragma once
// An output buffer with marked bytes on both sides, so a decoder test can see that nothing
// was written outside the span it was given.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// What a decoder with diagnostics made of a stream.
struct DecodeOutcome {
  bool ok = false;
  Bytes bytes;
  std::vector<std::string> diagnostics;
};

// Runs `unpack(packed, out, &diagnostics)` into a guarded buffer of `size` bytes and checks
// that nothing was written outside it.
template <typename Unpack>
DecodeOutcome DecodeGuarded(Unpack unpack, ByteSpan packed, size_t size) {
  GuardedBuffer out(size);
  DecodeOutcome o;
  o.ok = unpack(packed, out.span(), &o.diagnostics);
  EXPECT_TRUE(out.intact());
  o.bytes = out.bytes();
  return o;
}

}  // namespace kestrane::test
