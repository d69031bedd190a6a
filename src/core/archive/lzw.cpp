#include "core/archive/lzw.h"

#include <array>
#include <cstring>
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

template <size_t N>
void Move(uint8_t* to, const uint8_t* from) {
  uint8_t chunk[N];
  std::memcpy(chunk, from, N);
  std::memcpy(to, chunk, N);
}

// One decode: the input, the output written so far, the dictionary and the string stack.
// Codes 0..255 stand for themselves; entries 258..4095 are a prefix code and a suffix byte.
//
// An entry is its prefix's string plus one byte, and in a sound stream that string already
// stands in the output: the prefix's string followed by the first byte of the next one. So
// each entry also keeps where its string starts in the output and its length, and is expanded
// by copying earlier output. An entry whose prefix was not such a copy (a code beyond the next
// free one, a reset literal above 255, the first code of the stream) has length 0 and is
// expanded by walking its prefix chain through the string stack, which any damaged chain
// meets exactly as the format defines it.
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
  bool expand(uint32_t code);
  bool copy(size_t from, size_t length);
  bool push(uint8_t byte);
  bool walk(uint32_t code);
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
  // Where the previous code's string was written, and its length when that output is the
  // code's string (0 when it is not).
  size_t m_prevStart = 0;
  size_t m_prevLength = 0;

  std::array<uint16_t, kCodeCount> m_prefix{};
  std::array<uint8_t, kCodeCount> m_suffix{};
  // Set for every code below the next free one before it is read.
  std::array<uint32_t, kCodeCount> m_start;
  std::array<uint16_t, kCodeCount> m_length;
  std::array<uint8_t, kStackSize> m_stack;
  size_t m_top = 0;
};

// Copies `length` bytes written earlier from `from` to the end of the output. The source ends
// at or before the end of the output, so the two never overlap; nothing past the copied bytes is
// touched (a stream may end before the output is full, and the rest stays as it was).
bool LzwDecoder::copy(size_t from, size_t length) {
  if (m_out.size() - m_written < length) return false;
  uint8_t* to = m_out.data() + m_written;
  const uint8_t* source = m_out.data() + from;
  m_written += length;
  // Most strings are a few bytes long: moves of 8 or 4 bytes whose last one ends exactly at
  // the string's end (overlapping the one before it) instead of a call per string.
  if (length >= 8) {
    for (size_t i = 0; i + 8 < length; i += 8) Move<8>(to + i, source + i);
    Move<8>(to + length - 8, source + length - 8);
  } else if (length >= 4) {
    Move<4>(to, source);
    Move<4>(to + length - 4, source + length - 4);
  } else {
    for (size_t i = 0; i < length; ++i) to[i] = source[i];
  }
  return true;
}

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

// Expands `code` by its prefix chain, through the string stack.
bool LzwDecoder::walk(uint32_t code) {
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
  if (!push(uint8_t(code))) return false;
  if (m_out.size() - m_written < m_top) return false;
  while (m_top > 0) m_out[m_written++] = m_stack[--m_top];
  return true;
}

// Writes the string of `code` (not the reset or end code) and adds the dictionary entry it
// completes.
bool LzwDecoder::expand(uint32_t code) {
  const size_t start = m_written;
  size_t length = 0;
  if (code < 256) {
    if (m_written == m_out.size()) return false;
    m_out[m_written++] = uint8_t(code);
    length = 1;
  } else if (code < m_nextFree && m_length[code] != 0) {
    length = m_length[code];
    if (!copy(m_start[code], length)) return false;
  } else if (code == m_nextFree && m_prevLength != 0) {
    // KwKwK: the previous string and its own first byte.
    length = m_prevLength + 1;
    if (m_out.size() - m_written < length || !copy(m_prevStart, m_prevLength)) return false;
    m_out[m_written++] = m_out[m_prevStart];
  } else if (!walk(code)) {
    return false;
  }
  const uint8_t first = m_out[start];
  addEntry(first);
  m_prevCode = code;
  m_prevFirst = first;
  m_prevStart = start;
  m_prevLength = length;
  return true;
}

void LzwDecoder::addEntry(uint8_t first) {
  // Once 4096 is reached no 12-bit code could name a new entry, so none is added.
  if (m_nextFree >= kCodeCount) return;
  m_prefix[m_nextFree] = uint16_t(m_prevCode);
  m_suffix[m_nextFree] = first;
  m_start[m_nextFree] = uint32_t(m_prevStart);
  m_length[m_nextFree] = m_prevLength == 0 ? 0 : uint16_t(m_prevLength + 1);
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
      if (m_in.exhausted() || m_written == m_out.size()) return false;
      m_prevStart = m_written;
      m_out[m_written++] = uint8_t(literal);
      m_prevCode = literal;
      m_prevFirst = uint8_t(literal);
      // A literal above 255 is not the byte written: its entries are walked.
      m_prevLength = literal < 256 ? 1 : 0;
      continue;
    }
    if (!expand(code)) return false;
  }
}

}  // namespace

bool DecodeLzw(ByteSpan packed, std::span<uint8_t> out, Host& host) {
  // About 60 KB of state: kept off the caller's stack.
  auto decoder = std::make_unique<LzwDecoder>(packed, out, host);
  return decoder->run();
}

}  // namespace kestrane
