#include "core/archive/huffman.h"

#include <array>
#include <optional>

#include "core/archive/bit_window.h"

namespace kestrane {

namespace {

// The packed form: node count N, terminator T, N two-byte nodes (value, link), then the bit
// stream. A link byte's high nibble is the distance to the child for a 0 bit, its low nibble
// the distance to the child for a 1 bit; a link of 0 marks a leaf. A 1 bit at a node whose
// low nibble is 0 escapes: the next 8 bits are a literal, symbol 256 + that byte.
//
// Decoding looks up kTableBits bits at once in a table built from the tree; only codes longer
// than that walk the rest of the tree bit by bit.
constexpr int kTableBits = 10;

// What the tree does with one kTableBits-bit prefix.
enum class Step : uint8_t {
  Leaf,    // a leaf `value` after `bits` bits
  Escape,  // an escape after `bits` bits: an 8-bit literal follows
  Walk,    // no leaf within the prefix: continue at node `value` after all kTableBits bits
  Broken,  // a link leads past the node table: the stream is damaged
};

struct TableEntry {
  uint16_t value;
  uint8_t bits;
  Step step;
};

class HuffmanTree {
 public:
  explicit HuffmanTree(ByteSpan nodes) : m_nodes(nodes) { fill(0, 0, 0); }

  // One symbol (0..511), or nothing when a link leads past the table or the input runs out.
  std::optional<uint32_t> decodeSymbol(BitWindow& in) const {
    const TableEntry e = m_table[in.PeekMsb(kTableBits)];
    switch (e.step) {
      case Step::Leaf:
        in.Skip(e.bits);
        break;
      case Step::Escape:
        in.Skip(e.bits);
        return Checked(in, 256 + in.ReadMsb(8));
      case Step::Walk:
        in.Skip(kTableBits);
        return walk(e.value, in);
      case Step::Broken:
        return std::nullopt;
    }
    return Checked(in, e.value);
  }

 private:
  size_t count() const { return m_nodes.size() / 2; }
  uint8_t value(size_t node) const { return m_nodes[2 * node]; }
  uint8_t link(size_t node) const { return m_nodes[2 * node + 1]; }
  static std::optional<uint32_t> Checked(const BitWindow& in, uint32_t symbol) {
    if (in.exhausted()) return std::nullopt;
    return symbol;
  }

  // Gives every table slot that begins with the `depth` bits of `prefix` its step, following
  // the tree from `node` (reached by those bits).
  void fill(size_t node, uint32_t prefix, int depth) {
    if (node >= count()) return set(prefix, depth, {0, uint8_t(depth), Step::Broken});
    if (link(node) == 0) return set(prefix, depth, {value(node), uint8_t(depth), Step::Leaf});
    if (depth == kTableBits) return set(prefix, depth, {uint16_t(node), uint8_t(depth), Step::Walk});
    fill(node + (link(node) >> 4), prefix << 1, depth + 1);
    if ((link(node) & 0x0F) == 0) return set((prefix << 1) | 1, depth + 1, {0, uint8_t(depth + 1), Step::Escape});
    fill(node + (link(node) & 0x0F), (prefix << 1) | 1, depth + 1);
  }
  void set(uint32_t prefix, int depth, TableEntry entry) {
    const uint32_t first = prefix << (kTableBits - depth);
    for (uint32_t i = 0; i < (uint32_t(1) << (kTableBits - depth)); ++i) m_table[first + i] = entry;
  }

  // The tree walk for codes longer than the table, from `node` on. Links only move forward,
  // so a walk ends within N steps, or within the input's bits when a 0-bit link of distance 0
  // keeps it on one node.
  std::optional<uint32_t> walk(size_t node, BitWindow& in) const {
    for (;;) {
      if (in.exhausted() || node >= count()) return std::nullopt;
      if (link(node) == 0) return value(node);
      if (in.ReadMsb(1) != 0) {
        if ((link(node) & 0x0F) == 0) return Checked(in, 256 + in.ReadMsb(8));
        node += link(node) & 0x0F;
      } else {
        node += link(node) >> 4;
      }
    }
  }

  ByteSpan m_nodes;
  std::array<TableEntry, size_t(1) << kTableBits> m_table;  // every slot is set by fill()
};

}  // namespace

bool DecodeHuffman(ByteSpan packed, std::span<uint8_t> out) {
  if (packed.size() < 2) return false;
  const size_t nodeCount = packed[0];
  const uint32_t endSymbol = 256 + uint32_t(packed[1]);
  if (packed.size() - 2 < 2 * nodeCount) return false;
  const HuffmanTree tree(packed.subspan(2, 2 * nodeCount));
  BitWindow in(packed, 2 + 2 * nodeCount);

  size_t written = 0;
  for (;;) {
    const auto symbol = tree.decodeSymbol(in);
    if (!symbol) return false;
    if (*symbol == endSymbol) return written == out.size();
    if (written == out.size()) return false;
    out[written++] = uint8_t(*symbol);
  }
}

}  // namespace kestrane
