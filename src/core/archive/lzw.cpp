#include "core/archive/lzw.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>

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

// Copies `length` bytes from `from` to `to`, where the source ends at or before `to` (the two
// never overlap) and nothing past `to + length` is touched: a stream may end before the
// output is full, and the rest stays as it was. Most strings are a few bytes long: moves of 8
// or 4 bytes whose last one ends exactly at the string's end (overlapping the one before it).
[[gnu::always_inline]] inline void CopyEarlier(uint8_t* to, const uint8_t* from, size_t length) {
  if (length >= 8) {
    for (size_t i = 0; i + 8 < length; i += 8) Move<8>(to + i, from + i);
    Move<8>(to + length - 8, from + length - 8);
  } else if (length >= 4) {
    Move<4>(to, from);
    Move<4>(to + length - 4, from + length - 4);
  } else {
    for (size_t i = 0; i < length; ++i) to[i] = from[i];
  }
}

// The code last expanded: its number, its first byte, where its string was written and the
// string's length when that output is the code's string (0 when it is not).
struct Previous {
  uint32_t code = 0;
  uint8_t first = 0;
  size_t start = 0;
  size_t length = 0;
};

// One decode: the input, the output, the dictionary and the string stack. Codes 0..255 stand
// for themselves; entries 258..4095 are a prefix code and a suffix byte.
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
  LzwDecoder(ByteSpan packed, std::span<uint8_t> out, Host& host) : m_packed(packed), m_out(out), m_host(host) {}

  bool run();

 private:
  bool push(uint8_t byte);
  std::optional<size_t> walk(uint32_t code, uint32_t nextFree, const Previous& previous, size_t written);

  ByteSpan m_packed;
  std::span<uint8_t> m_out;
  Host& m_host;
  std::array<uint16_t, kCodeCount> m_prefix{};
  std::array<uint8_t, kCodeCount> m_suffix{};
  // Where each entry's string stands in the output, and its length (0: walk it). Set for every
  // code below the next free one before it is read.
  struct Copy {
    uint32_t start;
    uint32_t length;
  };
  std::array<Copy, kCodeCount> m_copy;
  std::array<uint8_t, kStackSize> m_stack;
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

// Expands `code` at `written` by its prefix chain, through the string stack; the new end of
// the output, or nothing when the string does not fit or overflows the stack.
std::optional<size_t> LzwDecoder::walk(uint32_t code, uint32_t nextFree, const Previous& previous, size_t written) {
  m_top = 0;
  // A code not yet in the dictionary (KwKwK): the previous string followed by its own first
  // byte. A damaged stream's code beyond the next free one is expanded the same way.
  if (code >= nextFree) {
    if (!push(previous.first)) return std::nullopt;
    code = previous.code;
  }
  while (code > 255) {
    if (!push(m_suffix[code])) return std::nullopt;
    code = m_prefix[code];
  }
  if (!push(uint8_t(code))) return std::nullopt;
  if (m_out.size() - written < m_top) return std::nullopt;
  while (m_top > 0) m_out[written++] = m_stack[--m_top];
  return written;
}

bool LzwDecoder::run() {
  // The decode's running state lives in locals, not members: the output is bytes, and a byte
  // store may alias any member, which would send each one back to memory after every store.
  BitWindow in(m_packed);
  uint8_t* const out = m_out.data();
  const size_t size = m_out.size();
  size_t written = 0;
  int width = kFirstWidth;
  uint32_t nextFree = kFirstFreeCode;
  uint32_t limit = 1u << kFirstWidth;
  Previous previous;
  for (;;) {
    const uint32_t code = in.ReadLsb(width);
    if (in.exhausted()) return false;
    // The end code succeeds whether or not the output is full.
    if (code == kEndCode) return true;
    if (code == kResetCode) {
      width = kFirstWidth;
      nextFree = kFirstFreeCode;
      limit = 1u << kFirstWidth;
      const uint32_t literal = in.ReadLsb(kFirstWidth);
      if (in.exhausted() || written == size) return false;
      out[written] = uint8_t(literal);
      // A literal above 255 is not the byte written: entries made from it are walked.
      previous = Previous{literal, uint8_t(literal), written++, literal < 256 ? 1u : 0u};
      continue;
    }

    const size_t start = written;
    size_t length = 0;
    if (code < 256) {
      if (written == size) return false;
      out[written++] = uint8_t(code);
      length = 1;
    } else if (code < nextFree && m_copy[code].length != 0) {
      const Copy copy = m_copy[code];
      length = copy.length;
      if (size - written < length) return false;
      CopyEarlier(out + written, out + copy.start, length);
      written += length;
    } else if (code == nextFree && previous.length != 0) {
      // KwKwK: the previous string and its own first byte.
      length = previous.length + 1;
      if (size - written < length) return false;
      CopyEarlier(out + written, out + previous.start, previous.length);
      out[written + previous.length] = out[previous.start];
      written += length;
    } else {
      const auto end = walk(code, nextFree, previous, written);
      if (!end) return false;
      written = *end;
    }

    // The entry this code completes: the previous string and this one's first byte. Once 4096
    // is reached no 12-bit code could name a new entry, so none is added.
    const uint8_t first = out[start];
    if (nextFree < kCodeCount) {
      m_prefix[nextFree] = uint16_t(previous.code);
      m_suffix[nextFree] = first;
      // A walked prefix (length 0) makes an entry that is walked too.
      m_copy[nextFree] = {uint32_t(previous.start), previous.length == 0 ? 0 : uint32_t(previous.length + 1)};
      if (++nextFree == limit && width < kLastWidth) {
        ++width;
        limit <<= 1;
      }
    }
    previous = Previous{code, first, start, length};
  }
}

}  // namespace

bool DecodeLzw(ByteSpan packed, std::span<uint8_t> out, Host& host) {
  // About 60 KB of state: kept off the caller's stack.
  auto decoder = std::make_unique<LzwDecoder>(packed, out, host);
  return decoder->run();
}

}  // namespace kestrane
