// kestrane-cli list and extract on games of the later layouts whose resources are packed with
// every method those generations use: LZW1 and its view and picture forms (SCI1), DCL
// (SCI1.1) and LZS (SCI32).
#include <gtest/gtest.h>

#include <sstream>

#include "cli_runner.h"
#include "core/archive/resource_types.h"
#include "builder/encoders.h"
#include "builder/game_builder.h"
#include "support/sample_data.h"
#include "support/vga_samples.h"

namespace kestrane {
namespace {

using test::GameBuilder;
using test::MapLayout;
using test::TempDir;

// Builds games in three map layouts from lists of resources, runs kestrane-cli list and extract on
// them, and checks both against the builder. Each test passes ExpectListedAndExtracted a list of
// Resource records. It feeds them to GameBuilder and derives the expected list --json text from
// the builder's own record of where and how each resource was stored. It then compares every raw
// extract with the bytes it started from. Volume defaults to 0, so only records with a fifth value
// are stored elsewhere. A final test halves a packed stream and expects the extract to fail
// without leaving an output file.
struct Resource {
  int type, number;
  Bytes data;
  int method;
  int volume = 0;
};

// A view of three loops (the middle one mirrored) with a palette.
Bytes SampleView(uint8_t seed) {
  // The three loops start empty; only loops 0 and 2 get cels, and loop 1 is marked mirrored, so it
  // carries none of its own.
  std::vector<test::LoopSpec> loops(3);
  loops[1].mirror = true;
  for (auto* loop : {&loops[0], &loops[2]})
    for (int c = 0; c < 4; ++c)
      loop->cels.push_back({{12, 0, 10, 0, 0, 0, 0xFF}, {0xC6, 0x8A, uint8_t(seed + c), 0x05, 1, 2, 3, 4, 5, 0xC1}});
  // The seed changes one cel byte per cel and the 1024 noise bytes passed as the palette, so each
  // seed gives a different view to pack.
  return test::BuildVgaView(loops, 0, test::NoiseBytes(1024, seed));
}

Bytes SamplePicture(uint8_t seed) {
  // The run bytes carry the seed and then 128 noise literals, so pictures built with different
  // seeds differ in content.
  Bytes runs = {0xD0, 0x90, seed, 0x80};
  const Bytes literals = test::NoiseBytes(128, seed);
  runs.insert(runs.end(), literals.begin(), literals.end());
  runs.push_back(0xC3);
  return test::BuildVgaPicture(test::NoiseBytes(700, seed, 0xF0), {20, 0, 10, 0, 0, 0, 0xFF}, runs,
                               test::NoiseBytes(300, seed + 1, 0xF0));
}

// What list --json prints for the game: types in order, map order within a type.
std::string ExpectedList(const GameBuilder& b) {
  auto res = b.resources();
  // Sorting by type alone with stable_sort keeps the builder's map order among resources of the
  // same type, which is the order list prints them in.
  std::stable_sort(res.begin(), res.end(), [](const auto& x, const auto& y) { return x.type < y.type; });
  std::ostringstream s;
  s << "[";
  for (size_t i = 0; i < res.size(); ++i) {
    const auto& r = res[i];
    // SCI32 volume headers are read without their method: differing sizes mean packed.
    const int method = b.layout() == MapLayout::Sci32 ? int(r.packed.size() != r.data.size()) : r.method;
    s << (i ? ",\n" : "\n") << "  {\"type\": " << r.type << ", \"number\": " << r.number << ", \"volume\": " << r.volume
      << ", \"offset\": " << r.offset << ", \"method\": " << method << ", \"packed\": " << r.packed.size()
      << ", \"unpacked\": " << r.data.size() << "}";
  }
  s << "\n]\n";
  return s.str();
}

void ExpectListedAndExtracted(MapLayout layout, const std::vector<Resource>& resources) {
  TempDir dir;
  GameBuilder b(layout);
  for (const Resource& r : resources) b.add(r.type, r.number, r.data, r.method, r.volume);
  // A nonzero method whose packed bytes equal the data would leave decompression untested, so
  // every such resource must come out changed.
  for (const auto& r : b.resources()) {
    if (r.method != 0) {
      EXPECT_NE(r.packed, r.data) << ResourceName(r.type, r.number) << " is stored packed";
    }
  }
  b.write(dir / "game");

  // The whole of stdout is compared, so any change in field order, spacing, offsets or sizes fails
  // the test.
  const auto list = test::RunCli({"list", (dir / "game").string(), "--json"}, dir.path());
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, ExpectedList(b));
  // Each extract overwrites raw.bin; the status is asserted before reading, so a failed run never
  // compares the previous resource's bytes.
  for (const Resource& r : resources) {
    SCOPED_TRACE(ResourceName(r.type, r.number));
    const auto out = dir / "raw.bin";
    const auto run = test::RunCli({"extract", (dir / "game").string(), std::to_string(r.type), std::to_string(r.number),
                                   "--raw", "-o", out.string()},
                                  dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::SlurpBytes(out), r.data);
  }
}

TEST(ExtendedGames, Sci1WithSixByteMapEntriesAndEveryMethod) {
  // The fifth to seventh records spread the game over volumes 0, 1 and 2, so listed offsets are
  // only meaningful together with their volume.
  ExpectListedAndExtracted(MapLayout::Sci1Six, {
                                                   {RtView, 1, SampleView(1), 3},
                                                   {RtPic, 2, SamplePicture(2), 4},
                                                   {RtScript, 3, test::SampleText(9000), 2},
                                                   {RtText, 4, test::SampleText(700), 1},
                                                   {RtVocab, 5, test::NoiseBytes(300, 5), 0, 1},
                                                   {RtView, 6, SampleView(6), 2, 2},
                                                   {RtPic, 7, SamplePicture(7), 4, 2},
                                               });
}

TEST(ExtendedGames, Sci1WithFiveByteMapEntriesPackedWithDcl) {
  // Text 4 is stored unpacked with method 0, beside resources packed with three other method
  // numbers.
  ExpectListedAndExtracted(MapLayout::Sci1Five, {
                                                    {RtView, 1, SampleView(3), 18},
                                                    {RtPic, 2, SamplePicture(4), 20},
                                                    {RtScript, 3, test::SampleText(30000), 18},
                                                    {RtText, 4, test::SampleText(333), 0},
                                                    {RtPalette, 5, test::NoiseBytes(1200, 8, 40), 19},
                                                });
}

TEST(ExtendedGames, Sci32PackedWithLzs) {
  // Heap 3 shares its number with script 3 and stays unpacked, so ExpectedList gives it method 0
  // while the packed ones list 1.
  ExpectListedAndExtracted(MapLayout::Sci32, {
                                                 {RtView, 1, SampleView(5), 32},
                                                 {RtPic, 2, SamplePicture(6), 32},
                                                 {RtScript, 3, test::SampleText(40000), 32},
                                                 {RtHeap, 3, test::SampleText(90), 0},
                                                 {RtMessage, 9, test::NoiseBytes(5000, 2, 12), 32},
                                             });
}

TEST(ExtendedGames, DamagedStreamFailsTheExtract) {
  // A DCL stream that ends before the output is full: the read fails rather than handing
  // back bytes that were never decoded.
  TempDir dir;
  const Bytes data = test::SampleText(400);
  Bytes packed = test::EncodeDcl(data);
  // The packed stream is halved, but addPacked still records the full 400-byte size, so the
  // decoder runs out of input before its output is full.
  packed.resize(packed.size() / 2);
  GameBuilder(MapLayout::Sci1Five).addPacked(RtText, 1, packed, uint32_t(data.size()), 18).write(dir / "game");
  const auto out = dir / "raw.bin";
  const auto run = test::RunCli({"extract", (dir / "game").string(), "text", "1", "--raw", "-o", out.string()}, dir.path());
  EXPECT_EQ(run.status, 1);
  // An absent raw.bin shows the failed read wrote nothing at the output path.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace kestrane
