/*
 * Tests the LZS decoder by building bit streams by hand to pin down its literal, offset and length
 * codes, by decoding what the test encoder wrote for larger inputs, and by feeding it damaged,
 * truncated or random input. Decode runs DecodeLzs through a guarded buffer and returns success,
 * bytes and diagnostics. Bits packs {value, width} groups most significant bit first.
 */
#include <gtest/gtest.h>

#include "core/archive/lzs.h"
#include "builder/bit_writers.h"
#include "builder/encoders.h"
#include "support/guarded_buffer.h"
#include "support/sample_data.h"

namespace kestrane {
namespace {

using test::GuardedBuffer;

using Outcome = test::DecodeOutcome;

// The output size is the only length the decoder gets, so each test chooses it to end exactly at,
// before or past the stream's data.
Outcome Decode(ByteSpan packed, size_t size) { return test::DecodeGuarded(DecodeLzs, packed, size); }

// A stream written bit group by bit group, as {value, width} pairs.
Bytes Bits(std::initializer_list<std::pair<uint32_t, int>> groups) {
  test::MsbCodeWriter w;
  for (auto [value, width] : groups) w.put(value, width);
  return w.finish();
}

// A 9-bit literal starts with a 0 bit, and 0b11 selects a copy with a 7-bit offset. Copying 6
// bytes from 2 back re-reads bytes written moments earlier, so "AB" grows to "ABABABAB". The end
// marker 0x180 is a short copy with offset 0.
TEST(Lzs, DecodesLiteralsAndAnOverlappingCopy) {
  // 'A', 'B', copy 6 from 2 back (short offset, length code 11 01), end marker.
  const Bytes packed = Bits({{'A', 9}, {'B', 9}, {0b11, 2}, {2, 7}, {0b1101, 4}, {0x180, 9}});
  const Outcome o = Decode(packed, 8);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, test::ToBytes("ABABABAB"));
}

TEST(Lzs, LengthCodes) {
  // Each length after one literal 'x' copied from 1 back with a long (11-bit) offset.
  struct Case {
    std::vector<std::pair<uint32_t, int>> lengthBits;
    size_t length;
  };
  // Longer lengths add nibbles: 1111 gives 8 plus the next nibble, and a nibble of 15 adds
  // another. For example 1111, 15, 15, 3 gives 8 + 15 + 15 + 3 = 41.
  const std::vector<Case> cases = {
      {{{0b00, 2}}, 2},
      {{{0b01, 2}}, 3},
      {{{0b10, 2}}, 4},
      {{{0b1100, 4}}, 5},
      {{{0b1110, 4}}, 7},
      {{{0b1111, 4}, {0, 4}}, 8},
      {{{0b1111, 4}, {14, 4}}, 22},
      {{{0b1111, 4}, {15, 4}, {0, 4}}, 23},
      {{{0b1111, 4}, {15, 4}, {15, 4}, {3, 4}}, 41},
  };
  for (const Case& c : cases) {
    test::MsbCodeWriter w;
    w.put('x', 9);
    w.put(0b10, 2);
    w.put(1, 11);
    for (auto [value, width] : c.lengthBits) w.put(value, width);
    w.put(0x180, 9);
    // The output is sized for the literal plus the copy, so the decode fills it exactly before the
    // end marker.
    const Outcome o = Decode(w.finish(), 1 + c.length);
    EXPECT_TRUE(o.ok) << c.length;
    EXPECT_EQ(o.bytes, Bytes(1 + c.length, 'x')) << c.length;
  }
}

struct RoundTrip {
  const char* name;
  Bytes data;
};

class LzsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(LzsRoundTrip, DecodesWhatTheEncoderWrote) {
  const Bytes& data = GetParam().data;
  const Outcome o = Decode(test::EncodeLzs(data), data.size());
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, data);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LzsRoundTrip,
                         ::testing::Values(RoundTrip{"text", test::SampleText(20000)},
                                           RoundTrip{"all_bytes", test::NoiseBytes(4000, 5)},
                                           RoundTrip{"small_alphabet", test::NoiseBytes(10000, 6, 5)},
                                           RoundTrip{"long_run", Bytes(5000, 0)}, RoundTrip{"one_byte", {9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lzs, OffsetBeforeTheStartEndsDecodingWithItsDiagnostic) {
  // With one byte written, an offset of 5 reaches before the start. The decoder stops there and
  // leaves the rest of the output zero.
  const Outcome o = Decode(Bits({{'A', 9}, {0b11, 2}, {5, 7}, {0b00, 2}, {0x180, 9}}), 3);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.bytes, (Bytes{'A', 0, 0}));
  EXPECT_EQ(o.diagnostics, std::vector<std::string>{"LZSUnp: Dictionary underflow"});
}

TEST(Lzs, LongOffsetZeroIsDamage) {
  // Copying from 0 bytes back would read the bytes being written.
  const Outcome o = Decode(Bits({{'A', 9}, {0b10, 2}, {0, 11}, {0b00, 2}}), 3);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.bytes, (Bytes{'A', 0, 0}));
}

TEST(Lzs, EndMarkerBeforeTheOutputIsFullFails) {
  // The stream's end marker arrives one byte before the 301-byte output is full.
  EXPECT_FALSE(Decode(test::EncodeLzs(test::SampleText(300)), 301).ok);
}

TEST(Lzs, StopsAtTheEndOfTheOutput) {
  // Decoding ends once 500 bytes are written and reports success, even though the stream holds
  // more.
  const Outcome o = Decode(test::EncodeLzs(Bytes(900, 'k')), 500);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, Bytes(500, 'k'));
}

TEST(Lzs, TruncatedInputFails) {
  const Bytes data = test::SampleText(3000);
  Bytes packed = test::EncodeLzs(data);
  packed.resize(packed.size() / 2);
  EXPECT_FALSE(Decode(packed, data.size()).ok);
  // An empty stream cannot supply even one code for a 4-byte output.
  EXPECT_FALSE(Decode(Bytes{}, 4).ok);
}

TEST(Lzs, GarbageStaysInsideTheOutput) {
  // The result is ignored here, and only the guard bytes around the output are checked.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    GuardedBuffer out(4000);
    DecodeLzs(test::NoiseBytes(600, seed), out.span());
    EXPECT_TRUE(out.intact()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kestrane
