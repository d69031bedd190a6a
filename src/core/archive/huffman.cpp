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
// Decoding looks up kTableBits bits at once in a table built from the tree, which yields two
// bytes at once where both codes fit; only codes longer than the table walk the rest of the
// tree bit by bit.
constexpr int kTableBits = 12;

// What the tree does with one kTableBits-bit prefix.
enum class Step : uint8_t {
  Leaf,    // a leaf `value` after `bits` bits
  Pair,    // two leaves after `bits` bits in all: `value` holds the first byte low, the second high
  Escape,  // an escape after `bits` bits: an 8-bit literal follows
  Walk,    // no leaf within the prefix: continue at node `value` after all kTableBits bits
  Broken,  // a link leads past the node table: the stream is damaged
};

struct TableEntry {
  uint16_t value;
  uint8_t bits;
  uint8_t leafBits;  // a leaf or pair: the bits of its first leaf alone
  Step step;
};

class HuffmanTree {
 public:
  HuffmanTree(ByteSpan nodes, uint8_t terminator) : m_nodes(nodes), m_terminator(terminator) {
    fill(0, 0, 0);
    pairLeaves();
  }

  // What the next kTableBits bits (zero past the end) do.
  TableEntry lookup(const BitWindow& in) const { return m_table[in.PeekMsb(kTableBits)]; }

  // The symbol of a code longer than the table, walking on in the tree after it; nothing when
  // a link leads past the table or the input runs out.
  std::optional<uint32_t> finish(const TableEntry& e, BitWindow& in) const {
    if (e.step == Step::Broken) return std::nullopt;
    in.Skip(kTableBits);
    return walk(e.value, in);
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
    const uint8_t bits = uint8_t(depth);
    if (node >= count()) return set(prefix, depth, {0, bits, 0, Step::Broken});
    if (link(node) == 0) return set(prefix, depth, {value(node), bits, bits, Step::Leaf});
    if (depth == kTableBits) return set(prefix, depth, {uint16_t(node), bits, 0, Step::Walk});
    fill(node + (link(node) >> 4), prefix << 1, depth + 1);
    if ((link(node) & 0x0F) == 0) return fillEscape((prefix << 1) | 1, depth + 1);
    fill(node + (link(node) & 0x0F), (prefix << 1) | 1, depth + 1);
  }
  // An escape after `depth` bits. Where its literal fits in the table as well, each literal
  // but the terminator's is a leaf of its own, its code the escape and the literal's 8 bits.
  void fillEscape(uint32_t prefix, int depth) {
    const TableEntry escape{0, uint8_t(depth), 0, Step::Escape};
    if (depth + 8 > kTableBits) return set(prefix, depth, escape);
    const uint8_t bits = uint8_t(depth + 8);
    for (uint32_t literal = 0; literal < 256; ++literal)
      set((prefix << 8) | literal, depth + 8, literal == m_terminator ? escape : TableEntry{uint16_t(literal), bits, bits, Step::Leaf});
  }
  void set(uint32_t prefix, int depth, TableEntry entry) {
    const uint32_t first = prefix << (kTableBits - depth);
    for (uint32_t i = 0; i < (uint32_t(1) << (kTableBits - depth)); ++i) m_table[first + i] = entry;
  }

  // A slot whose leaf leaves room for a second leaf's code in the rest of its bits holds both.
  // The second is read from the slot of the bits that follow the first, by its first leaf.
  void pairLeaves() {
    constexpr uint32_t kMask = (uint32_t(1) << kTableBits) - 1;
    for (uint32_t i = 0; i <= kMask; ++i) {
      TableEntry& first = m_table[i];
      if (first.step != Step::Leaf || first.bits == 0) continue;
      const TableEntry& next = m_table[(i << first.bits) & kMask];
      const bool leaf = next.step == Step::Leaf || next.step == Step::Pair;
      if (leaf && next.leafBits > 0 && first.bits + next.leafBits <= kTableBits)
        first = {uint16_t(first.value | ((next.value & 0xFF) << 8)), uint8_t(first.bits + next.leafBits), first.bits,
                 Step::Pair};
    }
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
  uint8_t m_terminator;
  std::array<TableEntry, size_t(1) << kTableBits> m_table;  // every slot is set by fill()
};

}  // namespace

bool DecodeHuffman(ByteSpan packed, std::span<uint8_t> out) {
  if (packed.size() < 2) return false;
  const size_t nodeCount = packed[0];
  const uint32_t endSymbol = 256 + uint32_t(packed[1]);
  if (packed.size() - 2 < 2 * nodeCount) return false;
  const HuffmanTree tree(packed.subspan(2, 2 * nodeCount), packed[1]);
  BitWindow in(packed, 2 + 2 * nodeCount);

  size_t written = 0;
  for (;;) {
    const TableEntry e = tree.lookup(in);
    // A leaf is a byte, never the terminator (an escaped symbol).
    if (e.step == Step::Pair) {
      in.Skip(e.bits);
      if (in.exhausted() || out.size() - written < 2) return false;
      out[written] = uint8_t(e.value);
      out[written + 1] = uint8_t(e.value >> 8);
      written += 2;
      continue;
    }
    if (e.step == Step::Leaf) {
      in.Skip(e.bits);
      if (in.exhausted() || written == out.size()) return false;
      out[written++] = uint8_t(e.value);
      continue;
    }
    uint32_t symbol = 0;
    if (e.step == Step::Escape) {
      // The escape's prefix and its 8-bit literal lie within one look-ahead.
      symbol = 256 + (in.PeekMsb(e.bits + 8) & 0xFF);
      in.Skip(e.bits + 8);
    } else {
      // The rare steps work on a copy: the window's position is handed to no other function,
      // so it stays in a register across the output stores.
      BitWindow rest = in;
      const auto finished = tree.finish(e, rest);
      if (!finished) return false;
      in = rest;
      symbol = *finished;
    }
    if (in.exhausted()) return false;
    if (symbol == endSymbol) return written == out.size();
    if (written == out.size()) return false;
    out[written++] = uint8_t(symbol);
  }
}

}  // namespace kestrane
