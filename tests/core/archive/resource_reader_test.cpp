/*
 * Checks how resources are read back from a loaded game: which decoder each volume format and
 * method selects, how each kind of failure is returned, writing a resource out as a standalone
 * file, and reading volumes that changed on disk after loading. LoadedGame writes a detectable
 * SCI0 game plus whatever its callback adds into a scratch folder and loads it; other tests build
 * their layouts directly with GameBuilder. Failures come back in the ReadResult's failure, fault
 * and detail fields, and several tests also check that nothing, or exactly which message, reached
 * the host.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "support/recording_host.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::GameBuilder;
using test::MapLayout;
using test::RecordingHost;
using test::TempDir;

// A detectable SCI0 game plus the resources `extra` adds, loaded.
struct LoadedGame {
  TempDir dir;
  RecordingHost host;
  Game game{host};
  // Members are built before the constructor body, so the callback adds to the same builder the
  // probe resources went into.
  GameBuilder builder{MapLayout::Sci0};

  template <typename F>
  explicit LoadedGame(F extra, int method = 0) {
    test::AddDetectableSci0(builder, method);
    extra(builder);
    builder.write(dir.path());
    // EXPECT rather than ASSERT because gtest's fatal assertions cannot be used in a constructor;
    // the host's reports are printed on failure.
    EXPECT_TRUE(game.LoadGame(dir.path().string())) << ::testing::PrintToString(host.texts());
  }
  // Tests ask only for resources the builder added, so the found entry is dereferenced directly.
  ResourceEntry& entry(int type, int number) { return *game.catalogue().FindEntry(type, number, -1, -1); }
};

// Equal sizes turn format 3 method 18 and format 4 method 32 to Stored; with unequal sizes they
// select Dcl and Lzs.
TEST(ReadResource, MethodTables) {
  struct Case {
    int volumeFormat, method;
    bool sizesEqual;
    MethodDecoder decoder;
  } cases[] = {
      {0, 0, true, MethodDecoder::Stored},     {0, 1, false, MethodDecoder::Lzw},
      {0, 2, false, MethodDecoder::Huffman},   {0, 3, false, MethodDecoder::None},
      {0, 4, false, MethodDecoder::None},      {0, 8, false, MethodDecoder::None},
      {0, 5, false, MethodDecoder::Unrecognised},
      {1, 1, false, MethodDecoder::Huffman},   {1, 2, false, MethodDecoder::Lzw1},
      {1, 3, false, MethodDecoder::Huffman},   {1, 4, false, MethodDecoder::Lzw1Picture},
      {2, 1, false, MethodDecoder::Huffman},   {2, 3, false, MethodDecoder::Lzw1View},
      {2, 4, false, MethodDecoder::Lzw1Picture}, {2, 7, false, MethodDecoder::Unrecognised},
      {3, 18, false, MethodDecoder::Dcl},      {3, 18, true, MethodDecoder::Stored},
      {5, 1, false, MethodDecoder::Dcl},       {4, 32, false, MethodDecoder::Lzs},
      {4, 32, true, MethodDecoder::Stored},
  };
  // Printing the format and method names the failing row.
  for (const auto& c : cases)
    EXPECT_EQ(DecoderFor(c.volumeFormat, c.method, c.sizesEqual), c.decoder) << c.volumeFormat << "/" << c.method;
}

TEST(ReadResource, MethodsWithoutDecoderOrUnknownFailQuietly) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci1Six);
  // The two numbers after the bytes are the unpacked size and the method number, as the DCL cases
  // below show.
  b.addPacked(RtPic, 3, Bytes(10, 0), 10, 8)    // no decoder in this generation
      .addPacked(RtPic, 4, Bytes(10, 0), 10, 9)  // not in any table
      .addPacked(RtPic, 5, Bytes(10, 0), 0, 0);  // nothing to unpack
  b.write(dir.path());
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  struct Case {
    int number;
    ReadFailure failure;
  } cases[] = {{3, ReadFailure::NoDecoder}, {4, ReadFailure::UnknownMethod}, {5, ReadFailure::EmptyResource}};
  for (const auto& c : cases) {
    // A failed read converts to false; the reason is in failure.
    auto r = ReadResource(game, *game.catalogue().FindEntry(RtPic, c.number, -1, -1));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.failure, c.failure) << c.number;
  }
  // None of these failures reach the host.
  EXPECT_TRUE(host.reports.empty());
}

// A failed decode says why: sizes no method can reach, a volume that ends before the data, or
// the decoder's refusal with its own diagnostics.
TEST(ReadResource, AFailedDecodeSaysWhy) {
  TempDir dir;
  GameBuilder b(MapLayout::Sci1Five);
  b.addPacked(RtPic, 1, Bytes{1, 2}, 60000, 18)     // two bytes cannot expand that far
      .addPacked(RtPic, 2, Bytes{0, 9, 0, 0}, 10, 18)  // a DCL stream with a 9-bit dictionary
      .addPacked(RtPic, 3, Bytes(30, 0), 40, 18);      // its volume is cut short below
  b.write(dir.path());
  const auto volume = dir / b.volumeFileName(0);
  // Trimming 10 bytes off the volume leaves Pic 3 short of its stored bytes, which is the
  // ShortRead case.
  std::filesystem::resize_file(volume, std::filesystem::file_size(volume) - 10);
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  const struct {
    int number;
    DecodeFault fault;
    std::string detail;
  } cases[] = {{1, DecodeFault::ImpossibleSizes, ""},
               {2, DecodeFault::Decoder, "PKWDCLUnp: Strange dictionary size"},
               {3, DecodeFault::ShortRead, ""}};
  for (const auto& c : cases) {
    const ReadResult r = ReadResource(game, *game.catalogue().FindEntry(RtPic, c.number, -1, -1));
    EXPECT_EQ(r.failure, ReadFailure::DecodeFailed) << c.number;
    EXPECT_EQ(r.fault, c.fault) << c.number;
    // Only the decoder's own refusal carries a detail string; the other faults leave it empty.
    EXPECT_EQ(r.detail, c.detail) << c.number;
  }
  EXPECT_TRUE(host.reports.empty());
}

TEST(ReadResource, DamagedStreamFailsAndTheCatalogueStays) {
  // The probes' own resources come first in catalogue order and decode, so detection passes.
  LoadedGame g([](GameBuilder& b) { b.addPacked(RtPic, 6, Bytes{0xFF, 0xFF, 0xFF}, 50, 1); }, 1);
  auto r = ReadResource(g.game, g.entry(RtPic, 6));
  EXPECT_EQ(r.failure, ReadFailure::DecodeFailed);
  // A failed decode leaves the catalogue as it was loaded.
  EXPECT_GT(g.game.catalogue().totalCount(), 0);
}

TEST(ReadResource, VolumeHeaderNamingAnotherResourceIsAMismatchForTheOwnerToHandle) {
  LoadedGame g([](GameBuilder& b) { b.add(RtText, 2, Bytes{'a', 0}, 0, 1); });
  // Rewrite the volume with the text's header naming Text 3.
  Bytes vol = g.builder.volumeBytes(1);
  // The volume's first word is the text's identifier; rewriting it with Text 3's makes the stored
  // header disagree with the map record.
  SetLe16(vol.data(), PackIdentifier(RtText, 3));
  std::ofstream(g.dir / "resource.001", std::ios::binary).write(reinterpret_cast<char*>(vol.data()), std::streamsize(vol.size()));
  ResourceEntry& entry = g.entry(RtText, 2);
  auto r = ReadResource(g.game, entry);
  // A mismatch returns no data.
  EXPECT_EQ(r.failure, ReadFailure::Mismatch);
  EXPECT_FALSE(r.data);
  // The reader leaves the catalogue to its owner: the entry is still there to be named.
  EXPECT_EQ(g.game.catalogue().Find(KeyOf(entry)), &entry);
}

TEST(ReadResource, MissingVolumeIsReported) {
  LoadedGame g([](GameBuilder& b) { b.add(RtText, 2, Bytes{'a', 0}, 0, 1); });
  std::filesystem::remove(g.dir / "resource.001");
  auto r = ReadResource(g.game, g.entry(RtText, 2));
  EXPECT_EQ(r.failure, ReadFailure::VolumeMissing);
  // The missing file is reported to the host by its full path.
  EXPECT_EQ(g.host.texts(), std::vector<std::string>{"Unable to open file " + (g.dir / "resource.001").string() + "!"});
}

TEST(ReadResource, ExtractWritesTheStandaloneFile) {
  LoadedGame g([](GameBuilder& b) { b.add(RtView, 3, Bytes(500, 0x31), 1); });
  const auto out = g.dir / "View.003";
  ASSERT_TRUE(ExtractResource(g.game, g.entry(RtView, 3), out));
  auto bytes = ReadWholeFile(out);
  ASSERT_TRUE(bytes);
  // The standalone file is a two-byte prefix followed by the 500 unpacked bytes.
  Bytes expected{0x80, 0x00};
  expected.insert(expected.end(), 500, 0x31);
  EXPECT_EQ(*bytes, expected);

  // A path inside a folder that does not exist cannot be opened, so extraction returns WriteFailed
  // and reports that path.
  auto failed = ExtractResource(g.game, g.entry(RtView, 3), g.dir / "no-such-folder" / "View.003");
  EXPECT_EQ(failed.failure, ReadFailure::WriteFailed);
  EXPECT_EQ(g.host.texts().back(), "Unable to open file " + (g.dir / "no-such-folder" / "View.003").string() + "!");
}

TEST(ReadResource, ReadsTheVolumeAsItIsNowAfterItChangedOnDisk) {
  // Volumes stay mapped between reads; a file changed since must be read as it is now.
  const auto writeVolume = [](const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  const std::vector<std::pair<const char*, std::function<void(LoadedGame&, const Bytes&)>>> changes = {
      {"written in place", [&](LoadedGame& g, const Bytes& vol) { writeVolume(g.dir / "resource.001", vol); }},
      {"replaced by a rename",
       [&](LoadedGame& g, const Bytes& vol) {
         // Writing a new file and renaming it over the volume gives the path a different file, so
         // a mapping of the old one would still hold the old bytes.
         writeVolume(g.dir / "new.tmp", vol);
         std::filesystem::rename(g.dir / "new.tmp", g.dir / "resource.001");
       }},
  };
  for (const auto& [how, change] : changes) {
    LoadedGame g([](GameBuilder& b) { b.add(RtText, 2, Bytes{'a', 'b', 0}, 0, 1); });
    ASSERT_EQ(ReadResource(g.game, g.entry(RtText, 2)).data, (Bytes{'a', 'b', 0})) << how;
    Bytes vol = g.builder.volumeBytes(1);
    // The text's three bytes end the volume, so this turns its 'a' into 'x' without changing the
    // length.
    vol[vol.size() - 3] = 'x';  // the same length, other bytes
    change(g, vol);
    EXPECT_EQ(ReadResource(g.game, g.entry(RtText, 2)).data, (Bytes{'x', 'b', 0})) << how;
    // Once the volume is deleted, the reader reports it missing rather than serving the earlier
    // bytes.
    std::filesystem::remove(g.dir / "resource.001");
    EXPECT_EQ(ReadResource(g.game, g.entry(RtText, 2)).failure, ReadFailure::VolumeMissing) << how;
  }
}

}  // namespace
}  // namespace kestrane
