/*
 * Checks the DCL decoder against a hand-checked stream, the completeness of its fixed literal,
 * length and distance tables, and round trips through the test encoder for raw and coded literals
 * with dictionary sizes 4 to 6. It also checks header diagnostics and failures on copies from
 * before the start, early end codes, truncated input and random garbage. Every decode but the last
 * goes through Decode, and the tests check the ok flag, bytes and diagnostics of the outcome it
 * returns.
 */
#include <gtest/gtest.h>

#include "core/archive/dcl.h"
#include "core/archive/dcl_tables.h"
#include "builder/bit_writers.h"
#include "builder/encoders.h"
#include "support/guarded_buffer.h"
#include "support/sample_data.h"

namespace kestrane {
namespace {

using test::GuardedBuffer;

using Outcome = test::DecodeOutcome;

// Hands DecodeDcl and the expected output size to test::DecodeGuarded, so each test names only the
// packed bytes and the size.
Outcome Decode(ByteSpan packed, size_t size) { return test::DecodeGuarded(DecodeDcl, packed, size); }

TEST(Dcl, DecodesTheLibraryDocumentationExample) {
  // Raw literals, 1 KiB dictionary: 'A', 'I', a copy of 11 from 2 back, the end code.
  const Bytes packed = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F};
  const Outcome o = Decode(packed, 13);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, test::ToBytes("AIAIAIAIAIAIA"));
  EXPECT_TRUE(o.diagnostics.empty());
}

TEST(Dcl, FixedTablesAreCompletePrefixCodes) {
  // A typo in a table leaves a gap or an overlap in the code space.
  struct Table {
    const dcl::CanonicalCode& code;
    size_t symbols;
  };
  for (const Table& t : {Table{dcl::LiteralCode(), 256}, Table{dcl::LengthCode(), 16}, Table{dcl::DistanceCode(), 64}}) {
    // A complete prefix code has the same Kraft sum whatever its symbol count, so all three tables
    // share one expected total; symbols is printed only to tell a failing table apart.
    EXPECT_EQ(t.code.kraftSum(), 32768u) << t.symbols << " symbols";
  }
  EXPECT_EQ(dcl::LiteralCode().length(' '), 4);  // the commonest literal has the shortest code
  EXPECT_EQ(dcl::LiteralCode().length('e'), 5);
  EXPECT_EQ(dcl::LengthCode().length(0), 2);      // length 3
  EXPECT_EQ(dcl::DistanceCode().length(0), 2);
  // The top value of the last length symbol, its base plus every extra bit set, must be
  // kEndLength.
  EXPECT_EQ(dcl::kLengthBase[15] + (1u << dcl::kLengthExtra[15]) - 1, dcl::kEndLength);
}

// coded picks coded literals over raw ones, and dictionaryBits goes to the encoder as is: 4 to 6
// decode quietly, while 7 draws a diagnostic.
struct RoundTrip {
  const char* name;
  bool coded;
  int dictionaryBits;
  Bytes data;
};

class DclRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DclRoundTrip, DecodesWhatTheEncoderWrote) {
  const RoundTrip& p = GetParam();
  // The decoder gets exactly the original size, so ok means the stream filled the output.
  const Outcome o = Decode(test::EncodeDcl(p.data, p.coded, p.dictionaryBits), p.data.size());
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, p.data);
  EXPECT_TRUE(o.diagnostics.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DclRoundTrip,
    ::testing::Values(RoundTrip{"raw_dict4_text", false, 4, test::SampleText(5000)},
                      RoundTrip{"raw_dict5_text", false, 5, test::SampleText(5000)},
                      RoundTrip{"raw_dict6_text", false, 6, test::SampleText(5000)},
                      RoundTrip{"coded_dict4_text", true, 4, test::SampleText(5000)},
                      RoundTrip{"coded_dict6_text", true, 6, test::SampleText(20000)},
                      RoundTrip{"coded_all_bytes", true, 6, test::NoiseBytes(3000, 9)},
                      RoundTrip{"raw_small_alphabet", false, 5, test::NoiseBytes(8000, 4, 6)},
                      // Runs longer than the longest copy (518) and two-byte copies.
                      RoundTrip{"coded_long_runs", true, 4, Bytes(3000, 0x11)},
                      RoundTrip{"raw_pairs", false, 4, test::ToBytes("abxyabqrab12ab")},
                      RoundTrip{"one_byte", true, 6, {0x42}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dcl, LiteralModeAboveOneDecodesCodedLiteralsAfterItsDiagnostic) {
  const Bytes data = test::SampleText(600);
  Bytes packed = test::EncodeDcl(data, true, 6);
  // The first header byte is the literal mode; 2 draws the diagnostic, yet the literals still
  // decode as coded ones, matching how they were written.
  packed[0] = 2;
  const Outcome o = Decode(packed, data.size());
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, data);
  EXPECT_EQ(o.diagnostics, std::vector<std::string>{"PKWDCLUnp: Strange flexflag"});
}

TEST(Dcl, StrangeDictionarySizeIsNotedAndDecodingGoesOn) {
  const Bytes data = test::SampleText(400);
  const Outcome o = Decode(test::EncodeDcl(data, false, 7), data.size());
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, data);
  EXPECT_EQ(o.diagnostics, std::vector<std::string>{"PKWDCLUnp: Strange dictionary size"});
}

TEST(Dcl, DictionarySizeBeyondAnyDistanceFails) {
  Bytes packed = test::EncodeDcl(test::SampleText(50), false, 4);
  // The second header byte is the dictionary size; 200 gives the same diagnostic as 7 but makes
  // the decode fail.
  packed[1] = 200;
  const Outcome o = Decode(packed, 50);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.diagnostics, std::vector<std::string>{"PKWDCLUnp: Strange dictionary size"});
}

TEST(Dcl, CopyFromBeforeTheStartEndsDecoding) {
  // A literal, then a 3-byte copy from 2 bytes back: only one byte exists.
  test::LsbCodeWriter copy;
  // Flag 0 then eight bits is a raw literal, since the header set below gives literal mode 0.
  copy.put(0, 1);
  copy.put('z', 8);
  // Flag 1 starts a copy.
  copy.put(1, 1);
  copy.put(0b11, 2);  // length symbol 0 (length 3): code 00, stored inverted
  copy.put(0b11, 2);  // distance symbol 0
  // Four low distance bits because the header's dictionary size is 4.
  copy.put(1, 4);     // low bits 1: distance 2
  // Header: literal mode 0 (raw), dictionary size 4.
  Bytes packed = {0, 4};
  const Bytes bits = copy.finish();
  packed.insert(packed.end(), bits.begin(), bits.end());
  const Outcome o = Decode(packed, 4);
  EXPECT_FALSE(o.ok);
  // The literal written before the bad copy stays in the output.
  EXPECT_EQ(o.bytes[0], 'z');
  EXPECT_EQ(o.diagnostics, std::vector<std::string>{"PKWDCLUnp: Dictionary underflow"});
}

TEST(Dcl, EndCodeBeforeTheOutputIsFullFails) {
  const Bytes data = test::SampleText(100);
  // The stream holds 100 bytes but 150 are asked for, so its end code comes early; the 100 decoded
  // bytes are still checked.
  const Outcome o = Decode(test::EncodeDcl(data, true, 6), 150);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(Bytes(o.bytes.begin(), o.bytes.begin() + 100), data);
}

TEST(Dcl, StopsAtTheEndOfTheOutput) {
  const Bytes data(2000, 'q');  // a few long copies: the last one is cut
  // Only 1000 of the 2000 encoded bytes fit, yet ok holds: a copy cut off at the output's end is
  // not an error.
  const Outcome o = Decode(test::EncodeDcl(data, false, 4), 1000);
  EXPECT_TRUE(o.ok);
  EXPECT_EQ(o.bytes, Bytes(1000, 'q'));
}

TEST(Dcl, TruncatedOrMissingInputFails) {
  const Bytes data = test::SampleText(2000);
  Bytes packed = test::EncodeDcl(data, true, 5);
  packed.resize(packed.size() / 3);
  EXPECT_FALSE(Decode(packed, data.size()).ok);
  // One header byte alone and an empty input both fail.
  EXPECT_FALSE(Decode(Bytes{0}, 10).ok);
  EXPECT_FALSE(Decode(Bytes{}, 10).ok);
}

TEST(Dcl, GarbageStaysInsideTheOutput) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Bytes packed = test::NoiseBytes(500, seed);
    // A dictionary size of 4, 5 or 6 gets the garbage past the header check and into the body.
    packed[1] = uint8_t(4 + seed % 3);
    GuardedBuffer out(3000);
    // The result is ignored; only that writes stay inside the buffer matters.
    DecodeDcl(packed, out.span());
    EXPECT_TRUE(out.intact()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kestrane
