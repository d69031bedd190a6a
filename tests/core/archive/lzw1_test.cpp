#include <gtest/gtest.h>

#include "core/archive/lzw1.h"
#include "builder/bit_writers.h"
#include "builder/encoders.h"
#include "support/guarded_buffer.h"
#include "support/sample_data.h"

namespace kestrane {
namespace {

using test::GuardedBuffer;
using test::MsbCodeWriter;

// Decodes into a guarded buffer of `size` bytes; the bytes, and whether the decode succeeded.
std::pair<bool, Bytes> Decode(ByteSpan packed, size_t size) {
  GuardedBuffer out(size);
  const bool ok = DecodeLzw1(packed, out.span());
  EXPECT_TRUE(out.intact());
  return {ok, out.bytes()};
}

// A stream of codes, each at the width given with it.
Bytes Codes(std::initializer_list<std::pair<uint32_t, int>> codes) {
  MsbCodeWriter w;
  for (auto [code, width] : codes) w.put(code, width);
  return w.finish();
}

struct RoundTrip {
  const char* name;
  Bytes data;
};

class Lzw1RoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(Lzw1RoundTrip, DecodesWhatTheEncoderWrote) {
  const Bytes& data = GetParam().data;
  const auto [ok, bytes] = Decode(test::EncodeLzw1(data), data.size());
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, data);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Lzw1RoundTrip,
    ::testing::Values(RoundTrip{"one_byte", {0x7F}}, RoundTrip{"repeats_own_string", test::ToBytes("ABABABABABA")},
                      RoundTrip{"long_run", Bytes(20000, 'a')}, RoundTrip{"text", test::SampleText(30000)},
                      // Enough distinct strings to pass 12-bit codes and reset the dictionary.
                      RoundTrip{"wide_codes_and_resets", test::NoiseBytes(40000, 7, 16)},
                      RoundTrip{"all_byte_values", test::NoiseBytes(5000, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lzw1, FirstCodeIsALiteralWithoutADictionaryEntry) {
  // 0x41 and then the end code, both 9 bits wide.
  const Bytes packed = {0x20, 0xC0, 0x40};
  const auto [ok, bytes] = Decode(packed, 1);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, Bytes{0x41});
}

TEST(Lzw1, CodeEqualToNextFreeRepeatsPreviousStringAndItsFirstByte) {
  // Code 258 is not defined yet when it arrives: the previous string "x" and its first byte.
  const auto [ok, bytes] = Decode(Codes({{'x', 9}, {258, 9}, {257, 9}}), 3);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, test::ToBytes("xxx"));
}

TEST(Lzw1, WidthGrowsWhenNextFreeCodeReaches511) {
  // 254 literals fill codes 258..510; the next free code is then 511 and the decoder reads
  // 10-bit codes (SCI0's LZW would still read 9).
  MsbCodeWriter w;
  Bytes expected;
  for (int i = 0; i < 254; ++i) {
    w.put(uint32_t(i % 200), 9);
    expected.push_back(uint8_t(i % 200));
  }
  w.put(258, 10);  // code 258 = bytes 0, 1
  w.put(257, 10);
  expected.push_back(0);
  expected.push_back(1);
  const auto [ok, bytes] = Decode(w.finish(), expected.size());
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, expected);
}

TEST(Lzw1, ResetStartsOverWithALiteral) {
  const auto [ok, bytes] = Decode(Codes({{'a', 9}, {'b', 9}, {256, 9}, {'c', 9}, {258, 9}, {257, 9}}), 5);
  EXPECT_TRUE(ok);
  // After the reset 258 is the new dictionary's first entry: "c" + 'c'.
  EXPECT_EQ(bytes, test::ToBytes("abccc"));
}

TEST(Lzw1, ReadsInPiecesAcrossStringBoundaries) {
  const Bytes data = test::SampleText(3000);
  const Bytes packed = test::EncodeLzw1(data);
  for (size_t piece : {1u, 2u, 7u, 100u, 1536u}) {
    Lzw1State state(packed);
    Bytes got;
    Bytes chunk(piece);
    while (got.size() < data.size()) {
      const size_t n = Lzw1Read(state, std::span(chunk).first(std::min(piece, data.size() - got.size())));
      ASSERT_GT(n, 0u) << "piece " << piece;
      got.insert(got.end(), chunk.begin(), chunk.begin() + ptrdiff_t(n));
    }
    EXPECT_EQ(got, data) << "piece " << piece;
  }
}

TEST(Lzw1, ShortRequestKeepsTheRestOfAStringForTheNextRequest) {
  // "abcd" then 258.. codes: the fourth code names "ab", the fifth "bc"
  const Bytes packed = Codes({{'a', 9}, {'b', 9}, {'c', 9}, {258, 9}, {259, 9}, {257, 9}});
  Lzw1State state(packed);
  Bytes first(4), second(3);
  EXPECT_EQ(Lzw1Read(state, first), 4u);   // "abca": stops inside "ab"
  EXPECT_EQ(first, test::ToBytes("abca"));
  EXPECT_EQ(Lzw1Read(state, second), 3u);  // the pending "b", then "bc"
  EXPECT_EQ(second, test::ToBytes("bbc"));
  Bytes more(1);
  EXPECT_EQ(Lzw1Read(state, more), 0u);
  EXPECT_TRUE(state.finished());
  EXPECT_FALSE(state.damaged());
}

TEST(Lzw1, StreamEndingBeforeTheOutputIsFullFails) {
  const auto [ok, bytes] = Decode(Codes({{'a', 9}, {'b', 9}, {257, 9}}), 4);
  EXPECT_FALSE(ok);
  EXPECT_EQ(bytes, (Bytes{'a', 'b', 0, 0}));
}

TEST(Lzw1, StopsAtTheEndOfTheOutput) {
  const Bytes data = test::SampleText(1000);
  const auto [ok, bytes] = Decode(test::EncodeLzw1(data), 600);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, Bytes(data.begin(), data.begin() + 600));
}

TEST(Lzw1, TruncatedInputFailsWithoutReadingPastIt) {
  const Bytes data = test::SampleText(4000);
  Bytes packed = test::EncodeLzw1(data);
  packed.resize(packed.size() / 2);
  Lzw1State state(packed);
  Bytes out(data.size());
  const size_t n = Lzw1Read(state, out);
  EXPECT_LT(n, data.size());
  EXPECT_TRUE(std::equal(out.begin(), out.begin() + ptrdiff_t(n), data.begin()));
  EXPECT_TRUE(state.finished());
  EXPECT_TRUE(state.damaged());
}

TEST(Lzw1, GarbageStaysInsideTheOutput) {
  // Codes far beyond the next free code, chains through undefined entries, early resets.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const Bytes packed = test::NoiseBytes(3000, seed);
    GuardedBuffer out(5000);
    DecodeLzw1(packed, out.span());
    EXPECT_TRUE(out.intact()) << "seed " << seed;
  }
}

TEST(Lzw1, EmptyOutputSucceedsWithoutReading) {
  const auto [ok, bytes] = Decode({}, 0);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace kestrane
