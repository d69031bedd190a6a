#include "builder/encoders.h"

#include <algorithm>
#include <queue>
#include <vector>

#include "core/archive/resource_reader.h"
#include "builder/bit_writers.h"

namespace kestrane::test {

namespace {

// ---- LZW ----

constexpr uint32_t kLzwReset = 256;
constexpr uint32_t kLzwEnd = 257;
constexpr uint32_t kLzwFirstFree = 258;
constexpr uint32_t kLzwCodeCount = 4096;

// Writes codes at the width the decoder reads them with. The decoder adds the entry for a code
// only when it reads the next one, so its next free code trails the encoder's by one; this
// writer follows the decoder's count.
class LzwCodeWriter {
 public:
  void reset() {
    m_bits.put(kLzwReset, m_width);
    m_width = 9;
    m_limit = 512;
    m_decoderFree = kLzwFirstFree;
    m_afterReset = true;
  }
  void code(uint32_t c) {
    m_bits.put(c, m_width);
    // The literal after a reset adds no entry.
    if (m_afterReset) {
      m_afterReset = false;
      return;
    }
    if (m_decoderFree < kLzwCodeCount && ++m_decoderFree == m_limit && m_width < 12) {
      ++m_width;
      m_limit <<= 1;
    }
  }
  Bytes end() {
    m_bits.put(kLzwEnd, m_width);
    return m_bits.finish();
  }

 private:
  LsbCodeWriter m_bits;
  int m_width = 9;
  uint32_t m_limit = 512;
  uint32_t m_decoderFree = kLzwFirstFree;
  bool m_afterReset = true;
};

// ---- Huffman ----

constexpr int kEscape = 256;        // the tree's symbol for "an escaped literal follows"
constexpr size_t kMaxLink = 15;     // a link nibble reaches at most 15 nodes ahead
constexpr size_t kMaxLeaves = 127;  // K leaves plus the escape need 2K nodes; N is one byte

struct TreeNode {
  uint64_t weight = 0;
  int symbol = -1;  // -1 for an inner node
  int child[2] = {-1, -1};
};

struct Tree {
  std::vector<TreeNode> nodes;
  int root = -1;
  bool isEscape(int n) const { return nodes[size_t(n)].symbol == kEscape; }
};

// A Huffman tree over the symbols (weight, symbol), ties broken by creation order so the
// result does not depend on the heap's implementation. The escape is always a 1 branch,
// because a 1 bit at a node without a 1 child is what escapes.
Tree BuildTree(const std::vector<std::pair<uint64_t, int>>& symbols) {
  Tree t;
  using Item = std::pair<uint64_t, int>;  // weight, node
  std::priority_queue<Item, std::vector<Item>, std::greater<>> heap;
  for (const auto& [weight, symbol] : symbols) {
    t.nodes.push_back({weight, symbol, {-1, -1}});
    heap.push({weight, int(t.nodes.size() - 1)});
  }
  while (heap.size() > 1) {
    const auto [w0, a] = heap.top();
    heap.pop();
    const auto [w1, b] = heap.top();
    heap.pop();
    TreeNode inner{w0 + w1, -1, {a, b}};
    if (t.nodes[size_t(a)].symbol == kEscape) std::swap(inner.child[0], inner.child[1]);
    t.nodes.push_back(inner);
    heap.push({inner.weight, int(t.nodes.size() - 1)});
  }
  t.root = heap.top().second;
  return t;
}

// The real children of a node: the escape is not stored as a node.
std::vector<int> StoredChildren(const Tree& t, int n) {
  std::vector<int> out;
  for (int c : t.nodes[size_t(n)].child)
    if (c >= 0 && !t.isEscape(c)) out.push_back(c);
  return out;
}

struct Pending {
  int node;
  size_t deadline;  // the last position this node may take (its parent's + 15)
};

// Whether every pending node can still be placed by its deadline if they are placed from
// position `next` on in deadline order (ignoring children not yet known).
bool Schedulable(std::vector<size_t> deadlines, size_t next) {
  std::sort(deadlines.begin(), deadlines.end());
  for (size_t k = 0; k < deadlines.size(); ++k)
    if (deadlines[k] < next + k) return false;
  return true;
}

// Orders the stored nodes so that every child lies 1..15 positions after its parent. Depth
// first (children near their parent keeps the waiting list short) unless that would leave a
// waiting node unable to meet its deadline; then the most urgent one goes first. Nothing when
// the tree does not fit.
std::optional<std::vector<int>> LayOut(const Tree& t) {
  std::vector<Pending> pending{{t.root, 0}};
  std::vector<int> order;
  while (!pending.empty()) {
    const size_t pos = order.size();
    auto deadlinesIfPicked = [&](size_t pick) {
      std::vector<size_t> d;
      for (size_t i = 0; i < pending.size(); ++i)
        if (i != pick) d.push_back(pending[i].deadline);
      for (size_t c = 0; c < StoredChildren(t, pending[pick].node).size(); ++c) d.push_back(pos + kMaxLink);
      return d;
    };
    size_t pick = pending.size() - 1;
    if (!Schedulable(deadlinesIfPicked(pick), pos + 1)) {
      pick = size_t(std::min_element(pending.begin(), pending.end(),
                                     [](const Pending& a, const Pending& b) { return a.deadline < b.deadline; }) -
                    pending.begin());
    }
    const Pending p = pending[pick];
    if (p.deadline < pos) return std::nullopt;
    pending.erase(pending.begin() + std::ptrdiff_t(pick));
    order.push_back(p.node);
    for (int c : StoredChildren(t, p.node)) pending.push_back({c, pos + kMaxLink});
  }
  return order;
}

// The bit path from the root to each leaf symbol and to the escape (index 256).
void CollectCodes(const Tree& t, int n, std::vector<bool>& path, std::vector<std::vector<bool>>& codes) {
  const TreeNode& node = t.nodes[size_t(n)];
  if (node.symbol >= 0) {
    codes[size_t(node.symbol)] = path;
    return;
  }
  for (int bit = 0; bit < 2; ++bit) {
    path.push_back(bit == 1);
    CollectCodes(t, node.child[bit], path, codes);
    path.pop_back();
  }
}

// The node table: a leaf is (value, 0); an inner node (0, distance to its 0 child << 4 |
// distance to its 1 child), the 1 distance 0 where the 1 branch escapes.
Bytes NodeTable(const Tree& t, const std::vector<int>& order) {
  std::vector<size_t> position(t.nodes.size());
  for (size_t p = 0; p < order.size(); ++p) position[size_t(order[p])] = p;
  Bytes table;
  for (size_t p = 0; p < order.size(); ++p) {
    const TreeNode& node = t.nodes[size_t(order[p])];
    if (node.symbol >= 0) {
      table.push_back(uint8_t(node.symbol));
      table.push_back(0);
      continue;
    }
    const size_t zero = position[size_t(node.child[0])] - p;
    const size_t one = t.isEscape(node.child[1]) ? 0 : position[size_t(node.child[1])] - p;
    table.push_back(0);
    table.push_back(uint8_t(zero << 4 | one));
  }
  return table;
}

// A tree with leaves for the first `leaves` bytes of `byFrequency` (the others escaped) and
// its node order.
struct HuffmanPlan {
  Tree tree;
  std::vector<int> order;
};

// The plan for that many leaves; nothing when its tree cannot be laid out within the link reach.
std::optional<HuffmanPlan> PlanHuffman(const std::vector<uint64_t>& counts, const std::vector<int>& byFrequency,
                                       size_t leaves) {
  std::vector<std::pair<uint64_t, int>> symbols;
  uint64_t escaped = 1;  // the terminator
  for (size_t i = 0; i < byFrequency.size(); ++i) {
    if (i < leaves)
      symbols.push_back({counts[size_t(byFrequency[i])], byFrequency[i]});
    else
      escaped += counts[size_t(byFrequency[i])];
  }
  symbols.push_back({escaped, kEscape});
  HuffmanPlan plan{BuildTree(symbols), {}};
  auto order = LayOut(plan.tree);
  if (!order) return std::nullopt;
  plan.order = std::move(*order);
  return plan;
}

}  // namespace

Bytes EncodeLzw(ByteSpan data) {
  LzwCodeWriter out;
  if (data.empty()) return out.end();
  // (prefix code << 8 | byte) -> the code of that string, 0 when there is none.
  std::vector<uint16_t> dictionary(size_t(kLzwCodeCount) << 8, 0);
  uint32_t nextFree = kLzwFirstFree;
  out.reset();
  uint32_t match = data[0];
  for (size_t i = 1; i < data.size(); ++i) {
    const uint32_t key = match << 8 | data[i];
    if (dictionary[key] != 0) {
      match = dictionary[key];
      continue;
    }
    out.code(match);
    if (nextFree < kLzwCodeCount) {
      dictionary[key] = uint16_t(nextFree++);
    } else {
      // Full: the reset code starts a new dictionary, which keeps adapting to the data.
      out.reset();
      std::fill(dictionary.begin(), dictionary.end(), 0);
      nextFree = kLzwFirstFree;
    }
    match = data[i];
  }
  out.code(match);
  return out.end();
}

Bytes EncodeHuffman(ByteSpan data) {
  std::vector<uint64_t> counts(256, 0);
  for (uint8_t b : data) ++counts[b];
  std::vector<int> byFrequency;
  for (int v = 0; v < 256; ++v)
    if (counts[size_t(v)] > 0) byFrequency.push_back(v);
  std::stable_sort(byFrequency.begin(), byFrequency.end(),
                   [&](int a, int b) { return counts[size_t(a)] > counts[size_t(b)]; });
  // The terminator is a byte the data lacks; when it has all 256, the most frequent byte, which
  // always gets a leaf (an escaped terminator byte would end the stream).
  const auto absent = std::find(counts.begin(), counts.end(), 0);
  const uint8_t terminator = absent != counts.end() ? uint8_t(absent - counts.begin()) : uint8_t(byFrequency[0]);
  // Empty data still needs a tree whose 1 branch escapes: give it one unused leaf.
  if (byFrequency.empty()) byFrequency.push_back(0);

  // The most frequent bytes get leaves, as many as still lay out within the 15-node link
  // reach (one leaf and the escape, two nodes, always do); the rest are escaped.
  size_t fits = 1;
  size_t fails = std::min(byFrequency.size(), kMaxLeaves) + 1;
  while (fails - fits > 1) {
    const size_t mid = (fits + fails) / 2;
    if (PlanHuffman(counts, byFrequency, mid))
      fits = mid;
    else
      fails = mid;
  }
  const HuffmanPlan plan = *PlanHuffman(counts, byFrequency, fits);

  std::vector<std::vector<bool>> codes(257);
  std::vector<bool> path;
  CollectCodes(plan.tree, plan.tree.root, path, codes);
  std::vector<bool> hasLeaf(256, false);
  for (size_t i = 0; i < fits; ++i) hasLeaf[size_t(byFrequency[i])] = true;

  MsbCodeWriter bits;
  auto putCode = [&](const std::vector<bool>& code) {
    for (bool bit : code) bits.put(bit ? 1 : 0, 1);
  };
  for (uint8_t b : data) {
    if (hasLeaf[b]) {
      putCode(codes[b]);
    } else {
      putCode(codes[kEscape]);
      bits.put(b, 8);
    }
  }
  putCode(codes[kEscape]);
  bits.put(terminator, 8);

  Bytes out = NodeTable(plan.tree, plan.order);
  out.insert(out.begin(), {uint8_t(plan.order.size()), terminator});
  const Bytes stream = bits.finish();
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

std::optional<Bytes> EncodeForMethod(int volumeFormat, int method, ByteSpan data) {
  // Method 0 stores the bytes in every volume format (the later formats store when the packed
  // and unpacked sizes are equal).
  if (method == 0) return Bytes(data.begin(), data.end());
  switch (DecoderFor(volumeFormat, method, false)) {
    case MethodDecoder::Lzw: return EncodeLzw(data);
    case MethodDecoder::Huffman: return EncodeHuffman(data);
    default: return EncodeLaterMethod(volumeFormat, method, data);
  }
}

}  // namespace kestrane::test
