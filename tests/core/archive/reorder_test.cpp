/*
 * Tests the view and picture decoders that unpack an LZW1 stream whose contents are a resource's
 * parts regrouped, and lay those parts back out in the resource's own format. Each case builds a
 * view or picture with the sample builders, regroups it with the test's ReorderView1 or
 * ReorderPicture1, LZW1-encodes the result and decodes it into a GuardedBuffer of the exact output
 * size, which also tells whether anything was written outside it. Beyond round trips, the tests
 * pin the layout against hand-written bytes, probe the loop and cel limits, feed damaged and
 * random streams, and finally run methods 3 and 4 through the resource reader's decoder table.
 */
#include <gtest/gtest.h>

#include "core/archive/picture_reorder.h"
#include "core/archive/resource_reader.h"
#include "core/archive/view_reorder.h"
#include "builder/encoders.h"
#include "support/guarded_buffer.h"
#include "support/recording_host.h"
#include "support/sample_data.h"
#include "support/vga_samples.h"

namespace kestrane {
namespace {

using test::GuardedBuffer;
using test::BuildVgaPicture;
using test::BuildVgaView;
using test::CelHeader;
using test::CelSpec;
using test::LoopSpec;

// ---- views ----

std::pair<bool, Bytes> DecodeView(ByteSpan stream, size_t size) {
  // The buffer is exactly the size the caller gives for the decoded resource; intact() must hold
  // whether or not decoding succeeds.
  GuardedBuffer out(size);
  // The decoder takes compressed input, so the regrouped stream is LZW1-encoded first.
  const bool ok = DecodeView1(test::EncodeLzw1(stream), out.span());
  EXPECT_TRUE(out.intact());
  return {ok, out.bytes()};
}

// Run bytes that use every control class: a long copy run, a fill run, a literal run.
Bytes SampleRuns(uint8_t seed) {
  // The seed goes into the data bytes so that cels built from different seeds differ.
  Bytes runs = {0xC3, 0x85, seed, 0x04, 1, 2, 3, seed};
  runs.push_back(0xBF);
  runs.push_back(uint8_t(seed + 1));
  return runs;
}

// One cel header shared by every cel the view tests build.
const CelHeader kCel = {4, 0, 3, 0, 1, 0xFE, 5};

TEST(ViewReorder, RebuildsTheViewLayout) {
  // One loop, one cel of width 2 and height 1 whose data is a 2-byte literal run.
  const Bytes stream = {18, 0,                                         // header length
                        1, 1, 0, 0, 0x34, 0x12, 0, 0, 1, 0,            // loops, counts, mask, word, palette, cels
                        1,                                             // cel count of loop 0
                        2, 0, 1, 0, 0, 0, 5,                           // cel header
                        3, 0,                                          // cel length
                        0x02,                                          // run control
                        'A', 'B'};                                     // literals
  // The stream's header length 18 counts the bytes after that word up to the cel lengths: 10 fixed
  // bytes, 1 loop count and a 7-byte cel header. The decoder lays these out as 27 bytes: 8 of view
  // header, a loop table pointing to 10, loop 0's record pointing its cel to 16, the cel header
  // padded to 8 with a zero byte, then the 3 run bytes.
  const Bytes expected = {1, 0x80, 0, 0, 0x34, 0x12, 0, 0,  // loop count | 0x8000, mask, word, palette
                          10, 0,                            // loop 0 at 10
                          1, 0, 0, 0, 16, 0,                // one cel, at 16
                          2, 0, 1, 0, 0, 0, 5, 0,           // cel header and a zero byte
                          0x02, 'A', 'B'};
  const auto [ok, bytes] = DecodeView(stream, expected.size());
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, expected);
  // Regrouping the expected view gives back the hand-written stream, so the test helper and the
  // decoder agree on the layout in both directions.
  EXPECT_EQ(test::ReorderView1(expected), stream);
}

TEST(ViewReorder, MirroredFirstLoopTakesThePaletteOffsetWord) {
  // Loops 0 and 2 are mirrored and carry no cels, so their slots in the loop table have to be
  // filled in by the decoder from other offsets.
  const Bytes view = BuildVgaView({{true, {}}, {false, {{kCel, SampleRuns(7)}}}, {true, {}}}, 0, Bytes(16, 0x33));
  const auto [ok, bytes] = DecodeView(test::ReorderView1(view).value(), view.size());
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, view);
  EXPECT_EQ(Le16(&bytes[8]), Le16(&bytes[6]));    // loop 0: the palette offset
  EXPECT_EQ(Le16(&bytes[12]), Le16(&bytes[10]));  // loop 2: loop 1's offset
}

TEST(ViewReorder, PaletteBlockEndsTheViewOnlyWhenThereIsOne) {
  const std::vector<LoopSpec> loops = {{false, {{kCel, SampleRuns(1)}, {kCel, SampleRuns(2)}}}};
  Bytes colours;
  // Forty distinct colour bytes, 200 down to 161, so a misplaced byte would show.
  for (int i = 0; i < 40; ++i) colours.push_back(uint8_t(200 - i));

  const Bytes withPalette = BuildVgaView(loops, 0x0100, colours);
  const auto [ok, bytes] = DecodeView(test::ReorderView1(withPalette).value(), withPalette.size());
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, withPalette);
  // Word 6 of the view holds the palette block's offset; the block starts with the five bytes
  // checked below, and the colours end the view.
  const size_t pal = Le16(&bytes[6]);
  EXPECT_EQ(Bytes(bytes.begin() + ptrdiff_t(pal), bytes.begin() + ptrdiff_t(pal) + 5), (Bytes{'P', 'A', 'L', 0, 1}));
  EXPECT_EQ(Bytes(bytes.end() - 40, bytes.end()), colours);

  const Bytes without = BuildVgaView(loops, 0x0100, std::nullopt);
  const auto [ok2, bytes2] = DecodeView(test::ReorderView1(without).value(), without.size());
  EXPECT_TRUE(ok2);
  EXPECT_EQ(bytes2, without);
  // With no palette block the offset word stays zero.
  EXPECT_EQ(Le16(&bytes2[6]), 0);
}

TEST(ViewReorder, RoundTripsViewsOfManyShapes) {
  std::vector<LoopSpec> loops;
  for (int i = 0; i < 8; ++i) {
    LoopSpec loop;
    // Loops 2 and 5 are mirrored and empty; every other loop i has i + 1 cels, so the loops hold
    // 1, 2, 4, 5, 7 and 8 cels.
    loop.mirror = i % 3 == 2;
    if (!loop.mirror)
      for (int j = 0; j <= i; ++j) loop.cels.push_back({kCel, SampleRuns(uint8_t(i * 16 + j))});
    loops.push_back(loop);
  }
  // Each shape is tried once without a palette and once with 1024 palette bytes.
  for (const auto& palette : {std::optional<Bytes>(), std::optional<Bytes>(test::NoiseBytes(1024, 2))}) {
    const Bytes view = BuildVgaView(loops, 0xBEEF, palette);
    const auto [ok, bytes] = DecodeView(test::ReorderView1(view).value(), view.size());
    EXPECT_TRUE(ok);
    EXPECT_EQ(bytes, view);
  }
}

// A view with `loops` loops of cels, `celsPerLoop` one-byte cels each.
Bytes ManyCels(size_t loops, const std::vector<size_t>& celsPerLoop) {
  std::vector<LoopSpec> spec(loops);
  // celsPerLoop is used cyclically, so {1} gives every loop one cel and {200, 200, 112} sets three
  // loops in turn.
  for (size_t i = 0; i < loops; ++i) spec[i].cels.assign(celsPerLoop[i % celsPerLoop.size()], {kCel, {0xC1}});
  return BuildVgaView(spec, 0, std::nullopt);
}

TEST(ViewReorder, HoldsTwentyLoopsWithCelsAndRefusesMore) {
  // Twenty loops decode; one more must fail, still without writing outside the buffer.
  for (size_t loops : {20u, 21u}) {
    const Bytes view = ManyCels(loops, {1});
    const auto [ok, bytes] = DecodeView(test::ReorderView1(view).value(), view.size());
    EXPECT_EQ(ok, loops == 20) << loops;
    if (ok) {
      EXPECT_EQ(bytes, view);
    }
  }
}

TEST(ViewReorder, Holds512CelsAndRefusesMore) {
  // 200 + 200 + 112 = 512 cels decode; one more cel in the last loop makes 513, which must fail.
  for (size_t last : {112u, 113u}) {
    const Bytes view = ManyCels(3, {200, 200, last});
    const auto [ok, bytes] = DecodeView(test::ReorderView1(view).value(), view.size());
    EXPECT_EQ(ok, last == 112) << 400 + last << " cels";
    if (ok) {
      EXPECT_EQ(bytes, view);
    }
  }
}

TEST(ViewReorder, DamagedStreamsFailInsideTheOutput) {
  const Bytes view = BuildVgaView({{false, {{kCel, SampleRuns(3)}, {kCel, SampleRuns(4)}}}}, 0, Bytes(30, 9));
  const Bytes stream = test::ReorderView1(view).value();

  Bytes truncated(stream.begin(), stream.end() - 3);
  EXPECT_FALSE(DecodeView(truncated, view.size()).first);

  Bytes headerTooLong = stream;
  // A header length one past the whole output cannot fit.
  SetLe16(&headerTooLong[0], uint32_t(view.size() + 1));
  EXPECT_FALSE(DecodeView(headerTooLong, view.size()).first);

  Bytes celTooLong = stream;
  // Cel lengths begin after the 2-byte length word and the header it counts; the first one is set
  // far beyond the output.
  const size_t lengths = 2 + Le16(&stream[0]);
  SetLe16(&celTooLong[lengths], 0xF000);
  EXPECT_FALSE(DecodeView(celTooLong, view.size()).first);

  Bytes moreCountsThanCels = stream;
  // Byte 12 is loop 0's cel count: 2 for the length word plus the 10 fixed header bytes, as in the
  // hand-written stream above.
  moreCountsThanCels[2 + 10] = 9;  // loop 0 claims 9 cels of the 2 there are
  EXPECT_FALSE(DecodeView(moreCountsThanCels, view.size()).first);

  // Each damaged variant must fail while its writes stay inside the guarded buffer, which
  // DecodeView checks.
  EXPECT_FALSE(DecodeView(stream, view.size() - 40).first);  // too small for the layout
}

TEST(ViewReorder, GarbageStaysInsideTheOutput) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Bytes stream = test::NoiseBytes(700, seed);
    stream[0] = uint8_t(40 + seed), stream[1] = 0;  // a plausible header length
    // The result is ignored: random data may or may not decode, and only the bounds check inside
    // DecodeView matters.
    DecodeView(stream, 1500);
  }
}

// ---- pictures ----

constexpr size_t kStart = kPicture1CommandsStart;

std::pair<bool, Bytes> DecodePicture(ByteSpan stream, size_t size) {
  GuardedBuffer out(size);
  const bool ok = DecodePicture1(test::EncodeLzw1(stream), out.span());
  EXPECT_TRUE(out.intact());
  return {ok, out.bytes()};
}

// Controls of every picture class: above 0xC0 none, 0x81..0xC0 one, 0x80 128, below b.
Bytes PictureRuns() {
  Bytes runs = {0xC1, 0xC0, 'a', 0x81, 'b', 0x03, 'c', 'd', 'e', 0x00, 0x80};
  for (int i = 0; i < 128; ++i) runs.push_back(uint8_t(i * 3));
  runs.push_back(0xFF);
  return runs;
}

TEST(PictureReorder, RebuildsThePictureFromItsParts) {
  const Bytes before = {0xF0, 5, 0xF6, 1, 2, 3};
  const Bytes after = {0xF1, 9, 0xFF};
  const Bytes picture = BuildVgaPicture(before, kCel, PictureRuns(), after);
  // Where the cel lands in the picture: the start of the commands plus the commands placed before
  // it.
  const size_t s = kStart + before.size();

  // Written out by hand: sizes, cel header, palette, commands, literals, controls.
  Bytes stream;
  const Bytes runs = PictureRuns();
  const Bytes controls = {0xC1, 0xC0, 0x81, 0x03, 0x00, 0x80, 0xFF};
  Bytes literals = {'a', 'b', 'c', 'd', 'e'};
  for (int i = 0; i < 128; ++i) literals.push_back(uint8_t(i * 3));
  // The three words are the run size, the cel's position s and the literal count: 140 run bytes
  // split into 133 literals (5 + 128) and 7 controls, which end the stream in that order.
  PutLe16(stream, uint32_t(runs.size()));
  PutLe16(stream, uint32_t(s));
  PutLe16(stream, uint32_t(literals.size()));
  stream.insert(stream.end(), kCel.begin(), kCel.end());
  // Bytes 262 up to kStart of the built picture are copied unchanged.
  stream.insert(stream.end(), picture.begin() + 262, picture.begin() + kStart);
  // The commands before and after the cel go together with no cel between them; s is what lets the
  // decoder split them again.
  stream.insert(stream.end(), before.begin(), before.end());
  stream.insert(stream.end(), after.begin(), after.end());
  stream.insert(stream.end(), literals.begin(), literals.end());
  stream.insert(stream.end(), controls.begin(), controls.end());

  const auto [ok, bytes] = DecodePicture(stream, picture.size());
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, picture);
  EXPECT_EQ(test::ReorderPicture1(picture), stream);
}

// One run of literal bytes (fewer than 128).
Bytes LiteralRun(const Bytes& literals) {
  // The control byte is the count itself, so this only holds for fewer than 128 literals.
  Bytes run = {uint8_t(literals.size())};
  run.insert(run.end(), literals.begin(), literals.end());
  return run;
}

TEST(PictureReorder, RoundTripsCelPlacements) {
  struct Case {
    const char* name;
    Bytes before, runs, after;
  };
  // The cases put the cel right after the palette, after the last command, with no commands at
  // all, and among thousands of command bytes.
  const std::vector<Case> cases = {
      {"cel_right_after_palette", {}, PictureRuns(), {0xFF}},
      {"cel_last", {0xF0, 1}, PictureRuns(), {}},
      {"cel_alone", {}, {0xC5}, {}},
      {"long_commands", test::NoiseBytes(3000, 8, 0xF0), LiteralRun(test::NoiseBytes(49, 1)), test::NoiseBytes(2000, 9, 0xF0)},
  };
  for (const Case& c : cases) {
    const Bytes picture = BuildVgaPicture(c.before, kCel, c.runs, c.after);
    const auto [ok, bytes] = DecodePicture(test::ReorderPicture1(picture).value(), picture.size());
    EXPECT_TRUE(ok) << c.name;
    EXPECT_EQ(bytes, picture) << c.name;
  }
}

TEST(PictureReorder, DamagedStreamsFailInsideTheOutput) {
  const Bytes picture = BuildVgaPicture({1, 2, 3}, kCel, PictureRuns(), {4, 5});
  const Bytes stream = test::ReorderPicture1(picture).value();

  // Each copy damages one field, the cel position, the run size or the literal count, or cuts the
  // stream short; each must fail inside the guarded output.
  Bytes celBeforeCommands = stream;
  SetLe16(&celBeforeCommands[2], 1000);
  EXPECT_FALSE(DecodePicture(celBeforeCommands, picture.size()).first);

  Bytes celPastTheEnd = stream;
  SetLe16(&celPastTheEnd[0], 0x7000);
  EXPECT_FALSE(DecodePicture(celPastTheEnd, picture.size()).first);

  Bytes tooFewLiterals = stream;
  SetLe16(&tooFewLiterals[4], 3);
  EXPECT_FALSE(DecodePicture(tooFewLiterals, picture.size()).first);

  Bytes truncated(stream.begin(), stream.end() - 2);
  EXPECT_FALSE(DecodePicture(truncated, picture.size()).first);

  EXPECT_FALSE(DecodePicture(stream, 1000).first);
}

TEST(PictureReorder, GarbageStaysInsideTheOutput) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Bytes stream = test::NoiseBytes(3000, seed);
    SetLe16(&stream[0], 100 + seed);       // cel size
    SetLe16(&stream[2], uint32_t(kStart + seed));  // cel position
    // As with views, the outcome is ignored and only the guarded writes are checked.
    DecodePicture(stream, 2000);
  }
}

// ---- as the resource reader runs them ----

TEST(Reorder, SciOneMethodsThreeAndFourRebuildViewsAndPictures) {
  const Bytes view = BuildVgaView({{false, {{kCel, SampleRuns(5)}}}, {true, {}}}, 7, test::NoiseBytes(64, 1));
  const Bytes picture = BuildVgaPicture({0xF0, 2}, kCel, PictureRuns(), {0xFF});
  test::RecordingHost host;
  struct Case {
    int method;
    const Bytes& data;
  };
  // Volume format 2 maps method 3 to the view decoder and method 4 to the picture decoder, as the
  // reader's method table test expects.
  for (const Case& c : {Case{3, view}, Case{4, picture}}) {
    const auto packed = test::EncodeForMethod(2, c.method, c.data);
    ASSERT_TRUE(packed.has_value()) << c.method;
    EXPECT_EQ(DecodeWith(DecoderFor(2, c.method, false), *packed, c.data.size(), host).data, c.data) << c.method;
    // A stream that stops short is a failed read, not a half-built resource.
    const Bytes shortened(packed->begin(), packed->end() - 4);
    EXPECT_EQ(DecodeWith(DecoderFor(2, c.method, false), shortened, c.data.size(), host).data, std::nullopt) << c.method;
  }
  // Neither the successes nor the short streams report anything to the host.
  EXPECT_TRUE(host.reports.empty());
}

}  // namespace
}  // namespace kestrane
