#include "core/archive/lzw.h"

#include <array>
#include <memory>

#include "core/archive/bit_window.h"

namespace kestrane {

namespace {

constexpr uint32_t kResetCode = 256;
constexpr uint32_t kEndCode = 257;
constexpr uint32_t kFirstFreeCode = 258;
constexpr uint32_t kCodeCount = 4096;  // 12-bit codes name at most this many strings
constexpr int kFirstWidth = 9;
constexpr int kLastWidth = 12;
constexpr size_t kStackSize = 16384;

// One decode: the input, the output written so far, the dictionary and the string stack.
// Codes 0..255 stand for themselves; entries 258..4095 are a prefix code and a suffix byte.
class LzwDecoder {
 public:
  LzwDecoder(ByteSpan packed, std::span<uint8_t> out, Host& host) : m_in(packed), m_out(out), m_host(host) {}

  bool run();

 private:
  void resetDictionary() {
    m_width = kFirstWidth;
    m_nextFree = kFirstFreeCode;
    m_limit = 1u << kFirstWidth;
  }
  bool put(uint8_t byte) {
    if (m_written == m_out.size()) return false;
    m_out[m_written++] = byte;
    return true;
  }
  bool push(uint8_t byte);
  bool expand(uint32_t code, uint8_t& first);
  void addEntry(uint8_t first);

  BitWindow m_in;
  std::span<uint8_t> m_out;
  Host& m_host;
  size_t m_written = 0;

  int m_width = kFirstWidth;
  uint32_t m_nextFree = kFirstFreeCode;
  uint32_t m_limit = 1u << kFirstWidth;
  uint32_t m_prevCode = 0;
  uint8_t m_prevFirst = 0;

  std::array<uint16_t, kCodeCount> m_prefix{};
  std::array<uint8_t, kCodeCount> m_suffix{};
  std::array<uint8_t, kStackSize> m_stack{};
  size_t m_top = 0;
};

bool LzwDecoder::push(uint8_t byte) {
  // The stack holds 16383 bytes; only a damaged stream (a chain of entries that loops) can
  // build a string that long, so it ends this decode.
  if (m_top + 1 >= kStackSize) {
    m_host.report(MessageKind::Error, "Stack overflow!");
    return false;
  }
  m_stack[m_top++] = byte;
  return true;
}

// Expands `code` into the output; `first` receives the string's first byte.
bool LzwDecoder::expand(uint32_t code, uint8_t& first) {
  m_top = 0;
  // A code not yet in the dictionary (KwKwK): the previous string followed by its own first
  // byte. A damaged stream's code beyond the next free one is expanded the same way.
  if (code >= m_nextFree) {
    if (!push(m_prevFirst)) return false;
    code = m_prevCode;
  }
  while (code > 255) {
    if (!push(m_suffix[code])) return false;
    code = m_prefix[code];
  }
  first = uint8_t(code);
  if (!push(first)) return false;
  if (m_out.size() - m_written < m_top) return false;
  while (m_top > 0) m_out[m_written++] = m_stack[--m_top];
  return true;
}

void LzwDecoder::addEntry(uint8_t first) {
  // Once 4096 is reached no 12-bit code could name a new entry, so none is added.
  if (m_nextFree >= kCodeCount) return;
  m_prefix[m_nextFree] = uint16_t(m_prevCode);
  m_suffix[m_nextFree] = first;
  ++m_nextFree;
  if (m_nextFree == m_limit && m_width < kLastWidth) {
    ++m_width;
    m_limit <<= 1;
  }
}

bool LzwDecoder::run() {
  for (;;) {
    const uint32_t code = m_in.ReadLsb(m_width);
    if (m_in.exhausted()) return false;
    // The end code succeeds whether or not the output is full.
    if (code == kEndCode) return true;
    if (code == kResetCode) {
      resetDictionary();
      const uint32_t literal = m_in.ReadLsb(kFirstWidth);
      if (m_in.exhausted() || !put(uint8_t(literal))) return false;
      m_prevCode = literal;
      m_prevFirst = uint8_t(literal);
      continue;
    }
    uint8_t first = 0;
    if (!expand(code, first)) return false;
    addEntry(first);
    m_prevCode = code;
    m_prevFirst = first;
  }
}

}  // namespace

bool DecodeLzw(ByteSpan packed, std::span<uint8_t> out, Host& host) {
  // About 30 KB of state: kept off the caller's stack.
  auto decoder = std::make_unique<LzwDecoder>(packed, out, host);
  return decoder->run();
}

}  // namespace kestrane
