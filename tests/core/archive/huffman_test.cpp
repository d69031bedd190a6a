#include "core/archive/huffman.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "builder/encoders.h"
#include "support/reference_decoders.h"
#include "support/sample_data.h"

namespace kestrane {
namespace {

// Node table, then a bit string written as '0' and '1' characters, packed MSB-first (spaces
// are for reading only).
Bytes Stream(uint8_t terminator, const Bytes& nodes, const std::string& bits) {
  Bytes out = nodes;
  out.insert(out.begin(), {uint8_t(nodes.size() / 2), terminator});
  int count = 0;
  for (char c : bits) {
    if (c == ' ') continue;
    if (count % 8 == 0) out.push_back(0);
    if (c == '1') out.back() |= uint8_t(0x80 >> (count % 8));
    ++count;
  }
  return out;
}

std::optional<Bytes> Decode(const Bytes& packed, size_t size) {
  Bytes out(size, 0xEE);
  if (!DecodeHuffman(packed, out)) return std::nullopt;
  return out;
}

// Node 0 branches: 0 -> node 1, a leaf 0xC5; 1 -> node 2, which branches 0 -> node 3 (leaf
// 'x') and escapes on 1. Codes: 0 = 0xC5, 10 = 'x', 11 + 8 bits = escaped literal.
const Bytes kNodes{0x00, 0x12, 0xC5, 0x00, 0x00, 0x10, 'x', 0x00};

TEST(HuffmanDecoderTest, TerminatorIsTheEscapedLiteralNotALeafOfTheSameValue) {
  const Bytes packed = Stream(0xC5, kNodes, "0 10 11 00000001 0 11 11000101");
  EXPECT_EQ(Decode(packed, 4), (Bytes{0xC5, 'x', 0x01, 0xC5}));
}

TEST(HuffmanDecoderTest, SucceedsOnlyWhenTheOutputIsExactlyFull) {
  const Bytes packed = Stream(0xC5, kNodes, "10 10 10 11 11000101");
  EXPECT_EQ(Decode(packed, 3), (Bytes{'x', 'x', 'x'}));
  EXPECT_FALSE(Decode(packed, 4)) << "the stream ends one byte before the output is full";
  EXPECT_FALSE(Decode(packed, 2)) << "a third byte would not fit";
}

TEST(HuffmanDecoderTest, FailsWhenALinkLeadsPastTheNodeTable) {
  // Node 0's 0 branch points three nodes ahead in a three-node table; its 1 branch leads to
  // node 1 (0 -> leaf 'a' at node 2, 1 escapes).
  const Bytes nodes{0x00, 0x31, 0x00, 0x10, 'a', 0x00};
  EXPECT_FALSE(Decode(Stream(0, nodes, "0 0000000"), 1));
  EXPECT_FALSE(Decode(Stream(0, nodes, "10 0"), 1)) << "after one good symbol";
  EXPECT_EQ(Decode(Stream(0, nodes, "10 11 00000000"), 1), Bytes{'a'}) << "the branches in range";
}

TEST(HuffmanDecoderTest, FailsWhenTheNodeCountIsLargerThanTheData) {
  EXPECT_FALSE(Decode({200, 0, 0x00, 0x10, 'a', 0x00}, 1));
  EXPECT_FALSE(Decode({1}, 1));
  EXPECT_FALSE(Decode({}, 1));
}

TEST(HuffmanDecoderTest, EmptyNodeTableFails) { EXPECT_FALSE(Decode({0, 0, 0xFF, 0xFF}, 1)); }

TEST(HuffmanDecoderTest, FailsWhenTheInputRunsOut) {
  // No terminator: the zero bits past the end would decode 0xC5 for ever.
  EXPECT_FALSE(Decode(Stream(0xC5, kNodes, "0 0 0 0 0 0 0 0"), 100));
  // The escaped terminator cut short.
  EXPECT_FALSE(Decode(Stream(0xC5, kNodes, "10 11 1100"), 1));
  // A 0 branch of distance 0 keeps the walk on node 0 until the input runs out.
  EXPECT_FALSE(Decode(Stream(0, {0x00, 0x01, 'a', 0x00}, "00000000 00000000"), 1));
}

Bytes Skewed(size_t n) {
  // Byte k about twice as common as byte k + 1: a deep tree that needs the 15-node layout.
  std::mt19937 rng(9);
  std::geometric_distribution<int> g(0.35);
  Bytes b(n);
  for (auto& x : b) x = uint8_t(std::min(255, g(rng)));
  return b;
}

Bytes AllValues() {
  Bytes b;
  for (int r = 0; r < 3; ++r)
    for (int v = 0; v < 256; ++v) b.push_back(uint8_t(v));
  return b;
}

class HuffmanRoundTrip : public ::testing::TestWithParam<std::pair<const char*, Bytes>> {};

TEST_P(HuffmanRoundTrip, DecodesWhatTheEncoderWrote) {
  const Bytes& data = GetParam().second;
  const Bytes packed = test::EncodeHuffman(data);
  EXPECT_EQ(Decode(packed, data.size()), data);
}

INSTANTIATE_TEST_SUITE_P(
    Data, HuffmanRoundTrip,
    ::testing::Values(std::pair{"one_byte", Bytes{0x42}}, std::pair{"run", Bytes(3000, 0x00)},
                      std::pair{"text", test::SampleText(20000)}, std::pair{"skewed", Skewed(64000)},
                      std::pair{"random", test::NoiseBytes(64000, 4)},
                      std::pair{"every_byte_value", AllValues()}),
    [](const auto& info) { return std::string(info.param.first); });

TEST(HuffmanEncoderTest, CompressesSkewedDataAndFitsTheNodeTable) {
  const Bytes data = Skewed(64000);
  const Bytes packed = test::EncodeHuffman(data);
  ASSERT_GE(packed.size(), 2u);
  EXPECT_LT(packed.size(), data.size() / 2) << "about 2.4 bits per byte of entropy";
  // Every link stays inside the table and reaches at most 15 nodes ahead.
  const size_t nodes = packed[0];
  ASSERT_GE(packed.size(), 2 + 2 * nodes);
  for (size_t n = 0; n < nodes; ++n) {
    const uint8_t link = packed[2 + 2 * n + 1];
    EXPECT_LT(n + (link >> 4), nodes);
    EXPECT_LT(n + (link & 0x0F), nodes);
  }
}

TEST(HuffmanEncoderTest, EmptyInputIsATreeAndTheEscapedTerminator) {
  const Bytes packed = test::EncodeHuffman({});
  EXPECT_EQ(Decode(packed, 0), Bytes{});
  EXPECT_FALSE(Decode(packed, 1));
}

TEST(HuffmanDecoderTest, TruncatedOrGarbledEncoderOutputFails) {
  const Bytes data = test::SampleText(5000);
  const Bytes packed = test::EncodeHuffman(data);
  for (size_t cut : {size_t(1), size_t(2), packed.size() / 2, packed.size() - 2}) {
    const Bytes truncated(packed.begin(), packed.end() - std::ptrdiff_t(cut));
    EXPECT_FALSE(Decode(truncated, data.size())) << "cut " << cut;
  }
  Bytes flipped = packed;
  flipped[packed.size() / 2] ^= 0xFF;
  const auto out = Decode(flipped, data.size());
  EXPECT_NE(out, data);
}

// A ladder 13 levels deep: internal node 2i leads to leaf 'A' + i (node 2i + 1) on a 0 bit and
// on to node 2i + 2 on a 1 bit; the last one escapes on a 1 bit. Leaf i's code is i ones and a
// zero, so the deepest leaves and the escape lie beyond what one table lookup covers.
Bytes Ladder() {
  Bytes nodes;
  for (int i = 0; i < 13; ++i) nodes.insert(nodes.end(), {0x00, uint8_t(i < 12 ? 0x12 : 0x10), uint8_t('A' + i), 0x00});
  return nodes;
}

TEST(HuffmanDecoderTest, CodesLongerThanOneLookupWalkOnInTheTree) {
  const std::string ones(13, '1');
  const std::string bits = ones.substr(0, 12) + "0" + "0" + ones.substr(0, 9) + "0" + ones.substr(0, 10) + "0" + ones +
                           "01111110" + ones + "00000001";
  EXPECT_EQ(Decode(Stream(0x01, Ladder(), bits), 5), (Bytes{'M', 'A', 'J', 'K', 0x7E}));
  EXPECT_FALSE(Decode(Stream(0x01, Ladder(), ones + "111"), 1)) << "the input ends inside a long escape";
}

TEST(HuffmanDecoderTest, RandomTreesAndStreamsDecodeAsThePlainDecoderDoes) {
  // Random node tables (links mostly inside the table, some past it, some of distance 0) and
  // random bits; every output size up to 48 finds the one, if any, at which the stream ends.
  std::mt19937 rng(5);
  for (int round = 0; round < 400; ++round) {
    const int count = 1 + int(rng() % 40);
    Bytes packed{uint8_t(count), uint8_t(rng())};
    for (int n = 0; n < count; ++n) {
      const bool leaf = rng() % 3 == 0;
      const uint32_t reach = uint32_t(std::min(15, count - n + 1));
      packed.push_back(uint8_t(rng()));
      packed.push_back(leaf ? 0 : uint8_t(((rng() % reach) << 4) | (rng() % reach)));
    }
    const Bytes bits = test::NoiseBytes(1 + rng() % 200, uint32_t(round), rng() % 2 ? 256 : 4);
    packed.insert(packed.end(), bits.begin(), bits.end());
    for (size_t size = 0; size <= 48; ++size) {
      Bytes fast(size, 0xEE), plain(size, 0xEE);
      const bool fastOk = DecodeHuffman(packed, fast);
      ASSERT_EQ(fastOk, test::ReferenceDecodeHuffman(packed, plain)) << "round " << round << " size " << size;
      if (fastOk) {
        ASSERT_EQ(fast, plain) << "round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace kestrane
