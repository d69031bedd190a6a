#pragma once
// Plain SCI0 decoders that follow the format one bit and one stack byte at a time: the
// Huffman tree is walked bit by bit, LZW strings are pushed onto a 16384-byte stack and popped
// into the output. The differential fuzz target and the decoder tests hold the fast decoders
// to these, byte for byte and failure for failure.
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "core/archive/bit_window.h"
#include "core/bytes.h"
#include "core/host.h"

namespace kestrane::test {

// LZW with 9- to 12-bit codes read LSB-first; 256 resets, 257 ends. A string that would fill
// the stack reports "Stack overflow!" and fails the decode.
class ReferenceLzw {
 public:
  ReferenceLzw(ByteSpan packed, std::span<uint8_t> out, Host& host) : m_in(packed), m_out(out), m_host(host) {}

  bool run() {
    for (;;) {
      const uint32_t code = m_in.ReadLsb(m_width);
      if (m_in.exhausted()) return false;
      if (code == 257) return true;
      if (code == 256) {
        m_width = 9;
        m_nextFree = 258;
        m_limit = 512;
        const uint32_t literal = m_in.ReadLsb(9);
        if (m_in.exhausted() || m_written == m_out.size()) return false;
        m_out[m_written++] = uint8_t(literal);
        m_prevCode = literal;
        m_prevFirst = uint8_t(literal);
        continue;
      }
      uint8_t first = 0;
      if (!expand(code, first)) return false;
      if (m_nextFree < 4096) {
        m_prefix[m_nextFree] = uint16_t(m_prevCode);
        m_suffix[m_nextFree] = first;
        if (++m_nextFree == m_limit && m_width < 12) {
          ++m_width;
          m_limit <<= 1;
        }
      }
      m_prevCode = code;
      m_prevFirst = first;
    }
  }

 private:
  bool push(uint8_t byte) {
    if (m_top + 1 >= m_stack.size()) {
      m_host.report(MessageKind::Error, "Stack overflow!");
      return false;
    }
    m_stack[m_top++] = byte;
    return true;
  }
  bool expand(uint32_t code, uint8_t& first) {
    m_top = 0;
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

  BitWindow m_in;
  std::span<uint8_t> m_out;
  Host& m_host;
  size_t m_written = 0;
  int m_width = 9;
  uint32_t m_nextFree = 258;
  uint32_t m_limit = 512;
  uint32_t m_prevCode = 0;
  uint8_t m_prevFirst = 0;
  std::array<uint16_t, 4096> m_prefix{};
  std::array<uint8_t, 4096> m_suffix{};
  std::array<uint8_t, 16384> m_stack{};
  size_t m_top = 0;
};

inline bool ReferenceDecodeLzw(ByteSpan packed, std::span<uint8_t> out, Host& host) {
  return std::make_unique<ReferenceLzw>(packed, out, host)->run();
}

// Huffman: node count N, terminator T, N nodes (value, link), then the bits MSB-first. A link's
// high nibble leads on for a 0 bit, its low nibble for a 1 bit; a 1 bit at a low nibble of 0
// escapes to an 8-bit literal (symbol 256 + byte); a link of 0 is a leaf. Symbol 256 + T ends
// the stream, which must then have filled the output exactly.
inline std::optional<uint32_t> ReferenceHuffmanSymbol(ByteSpan nodes, BitWindow& in) {
  size_t node = 0;
  for (;;) {
    if (node >= nodes.size() / 2) return std::nullopt;
    const uint8_t link = nodes[2 * node + 1];
    if (link == 0) return nodes[2 * node];
    if (in.ReadMsb(1) != 0) {
      if ((link & 0x0F) == 0) {
        const uint32_t literal = in.ReadMsb(8);
        if (in.exhausted()) return std::nullopt;
        return 256 + literal;
      }
      node += link & 0x0F;
    } else {
      node += link >> 4;
    }
    if (in.exhausted()) return std::nullopt;
  }
}

inline bool ReferenceDecodeHuffman(ByteSpan packed, std::span<uint8_t> out) {
  if (packed.size() < 2) return false;
  const size_t nodeCount = packed[0];
  const uint32_t endSymbol = 256 + uint32_t(packed[1]);
  if (packed.size() - 2 < 2 * nodeCount) return false;
  const ByteSpan nodes = packed.subspan(2, 2 * nodeCount);
  BitWindow in(packed, 2 + 2 * nodeCount);
  size_t written = 0;
  for (;;) {
    const auto symbol = ReferenceHuffmanSymbol(nodes, in);
    if (!symbol) return false;
    if (*symbol == endSymbol) return written == out.size();
    if (written == out.size()) return false;
    out[written++] = uint8_t(*symbol);
  }
}

}  // namespace kestrane::test
