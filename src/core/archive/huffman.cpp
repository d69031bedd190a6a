#include "core/archive/huffman.h"

#include <optional>

#include "core/archive/bit_window.h"

namespace kestrane {

namespace {

// The packed form: node count N, terminator T, N two-byte nodes (value, link), then the bit
// stream. A link byte's high nibble is the distance to the child for a 0 bit, its low nibble
// the distance to the child for a 1 bit; a link of 0 marks a leaf. A 1 bit at a node whose
// low nibble is 0 escapes: the next 8 bits are a literal, symbol 256 + that byte.
class HuffmanTable {
 public:
  explicit HuffmanTable(ByteSpan nodes) : m_nodes(nodes) {}

  // One symbol (0..511), or nothing when a link leads past the table or the input runs out.
  std::optional<uint32_t> decodeSymbol(BitWindow& in) const {
    size_t node = 0;
    for (;;) {
      if (node >= m_nodes.size() / 2) return std::nullopt;
      const uint8_t value = m_nodes[2 * node];
      const uint8_t link = m_nodes[2 * node + 1];
      if (link == 0) return value;
      // Links only move forward, so a walk ends within N steps, or within the input's bits
      // when a 0-bit link of distance 0 keeps it on one node.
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

 private:
  ByteSpan m_nodes;
};

}  // namespace

bool DecodeHuffman(ByteSpan packed, std::span<uint8_t> out) {
  if (packed.size() < 2) return false;
  const size_t nodeCount = packed[0];
  const uint32_t endSymbol = 256 + uint32_t(packed[1]);
  if (packed.size() - 2 < 2 * nodeCount) return false;
  const HuffmanTable table(packed.subspan(2, 2 * nodeCount));
  BitWindow in(packed, 2 + 2 * nodeCount);

  size_t written = 0;
  for (;;) {
    const auto symbol = table.decodeSymbol(in);
    if (!symbol) return false;
    if (*symbol == endSymbol) return written == out.size();
    if (written == out.size()) return false;
    out[written++] = uint8_t(*symbol);
  }
}

}  // namespace kestrane
