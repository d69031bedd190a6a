#include "core/archive/lzw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "builder/encoders.h"
#include "support/reference_decoders.h"
#include "support/sample_data.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

using test::RecordingHost;

struct Code {
  uint32_t value;
  int width;
};

// A hand-written code stream, packed LSB-first.
Bytes Pack(const std::vector<Code>& codes) {
  Bytes out;
  uint64_t acc = 0;
  int count = 0;
  for (const Code& c : codes) {
    acc |= uint64_t(c.value) << count;
    count += c.width;
    for (; count >= 8; count -= 8, acc >>= 8) out.push_back(uint8_t(acc));
  }
  if (count > 0) out.push_back(uint8_t(acc));
  return out;
}

// The decoded bytes, or nothing when the decode fails.
std::optional<Bytes> Decode(const Bytes& packed, size_t size, Host& host) {
  Bytes out(size, 0xEE);
  if (!DecodeLzw(packed, out, host)) return std::nullopt;
  return out;
}
std::optional<Bytes> Decode(const Bytes& packed, size_t size) {
  RecordingHost host;
  auto out = Decode(packed, size, host);
  EXPECT_TRUE(host.reports.empty());
  return out;
}

// The code stream an encoder wrote, read back with the widths the format prescribes: a reset
// returns to 9 bits, and the width grows when the decoder's next free code reaches 512, 1024
// and 2048 (entries are added from the second code after a reset, up to 4096).
std::vector<Code> WalkCodes(const Bytes& packed) {
  std::vector<Code> codes;
  size_t bit = 0;
  int width = 9;
  uint32_t nextFree = 258;
  bool afterReset = false;
  while (bit + size_t(width) <= packed.size() * 8) {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i, ++bit) v |= uint32_t((packed[bit / 8] >> (bit % 8)) & 1) << i;
    codes.push_back({v, width});
    if (v == 257) break;
    if (v == 256) {
      width = 9;
      nextFree = 258;
      afterReset = true;
    } else if (afterReset) {
      afterReset = false;
    } else if (nextFree < 4096 && ++nextFree == (1u << width) && width < 12) {
      ++width;
    }
  }
  return codes;
}

class LzwRoundTrip : public ::testing::TestWithParam<std::pair<const char*, Bytes>> {};

TEST_P(LzwRoundTrip, DecodesWhatTheEncoderWrote) {
  const Bytes& data = GetParam().second;
  const Bytes packed = test::EncodeLzw(data);
  EXPECT_EQ(Decode(packed, data.size()), data);
}

INSTANTIATE_TEST_SUITE_P(
    Data, LzwRoundTrip,
    ::testing::Values(std::pair{"one_byte", Bytes{0x42}}, std::pair{"two_equal_bytes", Bytes{0, 0}},
                      std::pair{"run", Bytes(5000, 0x0F)}, std::pair{"short_text", test::ToBytes("TOBEORNOTTOBEORTOBEORNOT")},
                      std::pair{"text_64000", test::SampleText(64000)}, std::pair{"random_40000", test::NoiseBytes(40000, 3)}),
    [](const auto& info) { return std::string(info.param.first); });

TEST(LzwEncoderTest, LongInputsReachTwelveBitCodesAndReset) {
  const std::vector<Code> codes = WalkCodes(test::EncodeLzw(test::NoiseBytes(30000, 5)));
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front().value, 256u);
  EXPECT_EQ(codes.back().value, 257u);
  int widest = 0;
  int resets = 0;
  for (const Code& c : codes) {
    widest = std::max(widest, c.width);
    if (c.value == 256) ++resets;
  }
  EXPECT_EQ(widest, 12);
  EXPECT_GE(resets, 3) << "30000 random bytes fill the 12-bit dictionary several times";
}

TEST(LzwEncoderTest, EmptyInputIsJustTheEndCode) {
  EXPECT_EQ(test::EncodeLzw({}), Pack({{257, 9}}));
}

TEST(LzwDecoderTest, CodeEqualToNextFreeIsPreviousStringPlusItsFirstByte) {
  // The second code is 258, the entry the decoder is about to make: "a" + "a" + first byte.
  EXPECT_EQ(Decode(Pack({{256, 9}, {'a', 9}, {258, 9}, {257, 9}}), 3), test::ToBytes("aaa"));
  EXPECT_EQ(Decode(Pack({{256, 9}, {'a', 9}, {'b', 9}, {259, 9}, {257, 9}}), 4), test::ToBytes("abbb"));
}

TEST(LzwDecoderTest, ResetLiteralEndYieldsOneByteEvenWithLargerOutput) {
  const auto out = Decode(Pack({{256, 9}, {'Q', 9}, {257, 9}}), 10);
  ASSERT_TRUE(out);
  EXPECT_EQ((*out)[0], 'Q');
  EXPECT_EQ((*out)[1], 0xEE) << "nothing else is written";
}

TEST(LzwDecoderTest, ResetInTheMiddleStartsANewDictionary) {
  // Before the reset 258 is "ab"; after it, 258 is the KwKwK string "cc".
  const Bytes packed = Pack({{256, 9}, {'a', 9}, {'b', 9}, {258, 9}, {256, 9}, {'c', 9}, {258, 9}, {257, 9}});
  EXPECT_EQ(Decode(packed, 7), test::ToBytes("ababccc"));
}

TEST(LzwDecoderTest, WidthGrowsWhenTheNextFreeCodeReachesEachLimit) {
  // Literal codes only, so each code adds one entry: the k-th code after the reset literal is
  // read with the width for next free code 257 + k.
  std::vector<Code> codes{{256, 9}, {'x', 9}};
  Bytes expected{'x'};
  const int total = 3900;  // past 4096 entries: the width stays 12
  for (int k = 1; k <= total; ++k) {
    const uint32_t nextFree = std::min(257u + uint32_t(k), 4096u);
    const int width = nextFree < 512 ? 9 : nextFree < 1024 ? 10 : nextFree < 2048 ? 11 : 12;
    const uint8_t byte = uint8_t(k * 7);
    codes.push_back({byte, width});
    expected.push_back(byte);
  }
  // A reset at width 12 returns to 9 bits.
  for (const Code c : {Code{256, 12}, Code{'y', 9}, Code{'z', 9}, Code{257, 9}}) codes.push_back(c);
  expected.push_back('y');
  expected.push_back('z');
  EXPECT_EQ(Decode(Pack(codes), expected.size()), expected);
}

TEST(LzwDecoderTest, CodeBeyondTheNextFreeExpandsLikeTheNextFree) {
  // A damaged stream naming entry 300 before it exists: handled as the KwKwK case.
  EXPECT_EQ(Decode(Pack({{256, 9}, {'a', 9}, {300, 9}, {257, 9}}), 3), test::ToBytes("aaa"));
}

TEST(LzwDecoderTest, FailsWhenTheStreamWritesPastTheOutput) {
  const Bytes data = test::ToBytes("TOBEORNOTTOBEORTOBEORNOT");
  const Bytes packed = test::EncodeLzw(data);
  EXPECT_FALSE(Decode(packed, data.size() - 1));
  EXPECT_FALSE(Decode(Pack({{256, 9}, {'a', 9}, {257, 9}}), 0)) << "the literal after a reset";
}

TEST(LzwDecoderTest, FailsWhenTheInputRunsOutBeforeTheEndCode) {
  EXPECT_FALSE(Decode({}, 4));
  EXPECT_FALSE(Decode(Pack({{256, 9}, {'a', 9}}), 1)) << "output full, but no end code";
  const Bytes data = test::SampleText(3000);
  const Bytes packed = test::EncodeLzw(data);
  for (size_t cut : {size_t(1), size_t(2), packed.size() / 2, packed.size() - 1}) {
    const Bytes truncated(packed.begin(), packed.end() - std::ptrdiff_t(cut));
    EXPECT_FALSE(Decode(truncated, data.size())) << "cut " << cut;
  }
}

TEST(LzwDecoderTest, GarbageFailsWithoutTouchingMemoryOutsideTheBuffers) {
  // All-ones codes name entries that do not exist yet; the output fills and the decode fails.
  EXPECT_FALSE(Decode(Bytes(64, 0xFF), 100));
  EXPECT_FALSE(Decode(test::NoiseBytes(4000, 11), 16));
}

TEST(LzwDecoderTest, LoopingEntryChainReportsStackOverflowAndFailsThisDecodeOnly) {
  // 259 arrives before it exists, so it becomes the previous code; entry 259 is then made with
  // itself as prefix, and expanding 259 never reaches a byte.
  const Bytes packed = Pack({{256, 9}, {'a', 9}, {259, 9}, {'c', 9}, {259, 9}, {257, 9}});
  RecordingHost host;
  EXPECT_FALSE(Decode(packed, 60000, host));
  EXPECT_EQ(host.reports, test::OneError("Stack overflow!"));

  const Bytes data = test::ToBytes("still works");
  EXPECT_EQ(Decode(test::EncodeLzw(data), data.size(), host), data);
  EXPECT_EQ(host.reports.size(), 1u);
}

TEST(LzwDecoderTest, AStreamThatEndsEarlyLeavesTheRestOfTheOutputAsItWas) {
  // Each KwKwK code is one "a" longer (258 = "aa" ... 264 = eight); 263 and 264 again copy
  // strings of 7 and 8 bytes from earlier output, which must not spill past their end.
  std::vector<Code> codes{{256, 9}, {'a', 9}};
  for (uint32_t c = 258; c <= 264; ++c) codes.push_back({c, 9});
  for (const Code c : {Code{263, 9}, Code{264, 9}, Code{257, 9}}) codes.push_back(c);
  const auto out = Decode(Pack(codes), 80);
  ASSERT_TRUE(out);
  const size_t written = 1 + (2 + 3 + 4 + 5 + 6 + 7 + 8) + 7 + 8;
  EXPECT_EQ(Bytes(out->begin(), out->begin() + written), Bytes(written, 'a'));
  EXPECT_EQ(Bytes(out->begin() + written, out->end()), Bytes(80 - written, 0xEE));
}

// Streams whose dictionary is damaged in every way the fast path must hand to the plain walk.
struct DamagedStream {
  const char* name;
  std::vector<Code> codes;
};

// Whether the fast decoder and the plain one agree on `packed` into `size` bytes: the same
// result, the same reports and, on success, the same bytes (a failed decode leaves no output
// anyone reads).
::testing::AssertionResult SameAsPlain(const Bytes& packed, size_t size) {
  Bytes fast(size, 0xEE), plain(size, 0xEE);
  RecordingHost fastHost, plainHost;
  const bool fastOk = DecodeLzw(packed, fast, fastHost);
  const bool plainOk = test::ReferenceDecodeLzw(packed, plain, plainHost);
  if (fastOk != plainOk) return ::testing::AssertionFailure() << "fast " << fastOk << ", plain " << plainOk;
  if (fastHost.reports != plainHost.reports) return ::testing::AssertionFailure() << "the reports differ";
  if (fastOk && fast != plain) return ::testing::AssertionFailure() << "the bytes differ";
  return ::testing::AssertionSuccess();
}

class LzwMatchesPlainDecoder : public ::testing::TestWithParam<DamagedStream> {};

TEST_P(LzwMatchesPlainDecoder, SameBytesSameResultSameReports) {
  const Bytes packed = Pack(GetParam().codes);
  for (size_t size : {size_t(0), size_t(1), size_t(5), size_t(12), size_t(64)})
    EXPECT_TRUE(SameAsPlain(packed, size)) << "output size " << size;
}

INSTANTIATE_TEST_SUITE_P(
    Corners, LzwMatchesPlainDecoder,
    ::testing::Values(
        DamagedStream{"FirstCodeIsTheNextFree", {{258, 9}, {'a', 9}, {258, 9}, {259, 9}, {257, 9}}},
        DamagedStream{"ResetLiteralAbove255", {{256, 9}, {300, 9}, {'a', 9}, {258, 9}, {259, 9}, {257, 9}}},
        DamagedStream{"ResetLiteralIsTheResetCode", {{256, 9}, {256, 9}, {'x', 9}, {258, 9}, {257, 9}}},
        DamagedStream{"EntriesLeftFromBeforeAReset",
                      {{256, 9}, {'a', 9}, {'b', 9}, {'c', 9}, {259, 9}, {260, 9}, {256, 9}, {'d', 9}, {261, 9},
                       {260, 9}, {259, 9}, {257, 9}}},
        DamagedStream{"CodeBeyondTheNextFreeThenUsed", {{256, 9}, {'a', 9}, {400, 9}, {'b', 9}, {259, 9}, {260, 9}, {257, 9}}},
        DamagedStream{"LoopingChain", {{256, 9}, {'a', 9}, {259, 9}, {'c', 9}, {259, 9}, {257, 9}}},
        DamagedStream{"KwKwKChain", {{256, 9}, {'a', 9}, {258, 9}, {259, 9}, {260, 9}, {261, 9}, {262, 9}, {257, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LzwDecoderTest, RandomStreamsDecodeAsThePlainDecoderDoes) {
  // Random codes of the widths the decoder reads: most name entries that exist, some do not.
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const Bytes packed = test::NoiseBytes(40 + rng() % 3000, uint32_t(round), 1 + int(rng() % 256));
    for (size_t size : {size_t(rng() % 64), size_t(rng() % 20000)})
      ASSERT_TRUE(SameAsPlain(packed, size)) << "round " << round << ", output size " << size;
  }
}

}  // namespace
}  // namespace kestrane
