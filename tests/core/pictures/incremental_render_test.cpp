// A renderer that goes on from where it stopped, or from a checkpoint, must give exactly what a
// fresh render from offset 0 gives: the same four screens and the same drawing state, whatever
// the order of positions, the edits to the stream, or the pictures rendered before.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <string_view>

#include <gtest/gtest.h>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/pictures/command_length.h"
#include "core/pictures/demo_picture.h"
#include "core/pictures/picture_file.h"
#include "core/pictures/render_commands.h"
#include "render_helpers.h"
#include "support/busy_picture.h"
#include "support/vga_samples.h"

namespace kestrane {
namespace {

::testing::AssertionResult SameScreens(const PictureRender& got, const PictureRender& fresh) {
  const char* names[] = {"visual", "priority", "control", "coverage"};
  for (size_t s = 0; s < 4; ++s) {
    const Bytes &a = got.screens[s], &b = fresh.screens[s];
    if (a.size() != b.size()) return ::testing::AssertionFailure() << names[s] << " screen sizes differ";
    const auto at = std::mismatch(a.begin(), a.end(), b.begin());
    if (at.first != a.end()) {
      const auto offset = at.first - a.begin();
      return ::testing::AssertionFailure() << names[s] << " screen differs at (" << offset % kScreenWidth << ", "
                                           << offset / kScreenWidth << "): " << int(*at.first) << " vs "
                                           << int(*at.second);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameRender(const PictureRender& got, const PictureRender& fresh) {
  if (auto screens = SameScreens(got, fresh); !screens) return screens;
  const PicDrawState &a = got.state, &b = fresh.state;
  const bool same = a.palettes == b.palettes && a.locked == b.locked && a.drawingFlags == b.drawingFlags &&
                    a.visualCode == b.visualCode && a.priorityColour == b.priorityColour &&
                    a.controlColour == b.controlColour && a.visualPixel == b.visualPixel &&
                    a.defaultPalette == b.defaultPalette && a.patternFlags == b.patternFlags &&
                    a.textureNumber == b.textureNumber && a.vgaPalette.has_value() == b.vgaPalette.has_value() &&
                    (!a.vgaPalette || a.vgaPalette->entries == b.vgaPalette->entries);
  if (!same) return ::testing::AssertionFailure() << "the drawing states differ";
  return ::testing::AssertionSuccess();
}

// Renders `picture` at `position` with `renderer` and checks it against a fresh render.
::testing::AssertionResult MatchesFresh(PictureRenderer& renderer, Picture& picture, size_t position, int palette = 0) {
  picture.position = uint16_t(position);
  const PictureRender& got = renderer.render(picture, palette);
  auto same = SameRender(got, renderPicture(picture, palette));
  if (!same) same << " at position " << position;
  return same;
}

// A fingerprint of a render's screens and state.
size_t Digest(const PictureRender& r) {
  size_t h = 0;
  auto add = [&](const void* data, size_t size) {
    h = h * 31 + std::hash<std::string_view>()(std::string_view(static_cast<const char*>(data), size));
  };
  for (const Bytes& s : r.screens) add(s.data(), s.size());
  const PicDrawState& st = r.state;
  add(st.palettes.data(), sizeof st.palettes);
  add(st.locked.data(), sizeof st.locked);
  const uint8_t fields[] = {st.drawingFlags,   st.visualCode,     st.priorityColour, st.controlColour,
                            st.visualPixel[0], st.visualPixel[1], st.defaultPalette, st.patternFlags,
                            st.textureNumber,  st.vgaPalette.has_value()};
  add(fields, sizeof fields);
  if (st.vgaPalette) add(st.vgaPalette->entries.data(), sizeof st.vgaPalette->entries);
  return h;
}

// The digests of fresh renders at each of the ascending `positions`, made in one walk of a
// render context with no checkpoints: a render to P runs every command that starts before P.
std::vector<size_t> FreshDigests(const Picture& picture, const std::vector<size_t>& positions, int palette) {
  RenderContext c;
  StartRender(c, picture.format, palette);
  PicReader reader(picture.data);
  bool cut = false;
  std::vector<size_t> digests;
  PictureRender out;
  for (size_t p : positions) {
    while (!cut && reader.peek() != PicOp::End && reader.offset() < p) cut = !RunCommand(c, reader);
    FinishRender(c, out);
    digests.push_back(Digest(out));
  }
  return digests;
}

// Every command start before the final byte, the final byte, and a position inside each
// command longer than one byte (which an editor never sets, but a render must accept).
std::vector<size_t> Positions(const Bytes& stream, PicFormat format) {
  std::vector<size_t> positions;
  PicWalkState walk{format, 0};
  for (size_t at = 0; at + 1 < stream.size();) {
    const size_t next = commandLength(stream, at, walk);
    positions.push_back(at);
    if (next > at + 1) positions.push_back(at + 1);
    at = next;
  }
  positions.push_back(stream.size() - 1);
  return positions;
}

struct Sample {
  std::string name;
  Bytes stream;
  PicFormat format;
};

Bytes SampleFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(KESTRANE_SOURCE_DATA) / "samples" / "pics" / name, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SilentHost host;
  return ParsePictureFile(file, name, host).value_or(Bytes());
}

// The template game's pictures, as the explorer reads them.
std::vector<Sample> TemplatePictures() {
  SilentHost host;
  Game game(host);
  std::vector<Sample> samples;
  if (!game.LoadGame((std::filesystem::path(KESTRANE_SOURCE_DATA) / "template").string())) return samples;
  const PicFormat format = PicFormatFromNumber(game.version().picFormat).value_or(PicFormat::Sci0);
  for (ResourceEntry* entry : game.catalogue().entries(RtPic)) {
    const ReadResult read = ReadResource(game, *entry, host);
    if (read.data) samples.push_back({"template pic " + std::to_string(entry->number), *read.data, format});
  }
  return samples;
}

// A Sci1Vga picture with a palette block, vector drawing before and after an embedded bitmap.
Bytes VgaPicture() {
  PicStreamBuilder before;
  before.visual(41).polygon({{0, 0}, {60, 0}, {60, 40}, {0, 40}}).visual(90).fill({{30, 20}});
  PicStreamBuilder after;
  after.visual(7).line({{0, 2}, {100, 2}}).pattern(0x23).absPen({{3, 3}, {5, 1}}, 9).visual(200).fill({{150, 150}});
  Bytes runs = {0x0C};
  for (uint8_t i = 0; i < 12; ++i) runs.push_back(uint8_t(100 + i));
  return test::BuildVgaPicture(before.bytes(), {4, 0, 3, 0, 1, 0xFE, 5}, runs, after.finish());
}

std::vector<Sample> Samples() {
  std::vector<Sample> samples = {
      {"sample Room.bin", SampleFile("Room.bin"), PicFormat::Sci0},
      {"sample Field.bin", SampleFile("Field.bin"), PicFormat::Sci0},
      {"busy picture", test::BusyPicture(7, 40, 12), PicFormat::Sci0},
      {"busy picture as Sci1Ega", test::BusyPicture(8, 30, 8), PicFormat::Sci1Ega},
      {"vga picture with a bitmap", VgaPicture(), PicFormat::Sci1Vga},
  };
  for (Sample& s : TemplatePictures()) samples.push_back(std::move(s));
  return samples;
}

TEST(IncrementalRender, SamplesAreThere) {
  const std::vector<Sample> samples = Samples();
  for (const Sample& s : samples) EXPECT_GT(s.stream.size(), 1u) << s.name;
  // The template game ships pictures of its own.
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](const Sample& s) { return s.name.starts_with("template"); }));
}

TEST(IncrementalRender, EveryPositionForwardBackwardAndAtRandomMatchesAFreshRender) {
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    Picture picture = testing::Make(sample.stream, sample.format, PicEditMode::Editor);
    const std::vector<size_t> positions = Positions(sample.stream, sample.format);
    const std::vector<size_t> fresh = FreshDigests(picture, positions, 1);
    std::vector<size_t> order(positions.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::vector<size_t> jumps = order;
    std::shuffle(jumps.begin(), jumps.end(), std::mt19937(11));
    order.insert(order.end(), order.rbegin(), order.rend());
    order.insert(order.end(), jumps.begin(), jumps.end());
    PictureRenderer renderer;
    for (size_t i = 0; i < order.size(); ++i) {
      picture.position = uint16_t(positions[order[i]]);
      if (Digest(renderer.render(picture, 1)) == fresh[order[i]]) continue;
      ASSERT_TRUE(MatchesFresh(renderer, picture, picture.position, 1)) << "step " << i;
      FAIL() << "step " << i << ": only the fingerprints differ at " << picture.position;
    }
  }
}

// The editor's way of drawing: each command goes in at the position in pieces (the opcode
// with its first point, then a point per click), and the picture is rendered after each piece.
TEST(IncrementalRender, CommandsInsertedAtThePositionPieceByPiece) {
  std::vector<Sample> samples = Samples();
  // Every piece needs a fresh render of its own: a smaller busy picture keeps the test short.
  std::erase_if(samples, [](const Sample& s) { return s.name.starts_with("busy"); });
  samples.erase(std::unique(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.stream == b.stream; }),
                samples.end());
  samples.push_back({"small busy picture", test::BusyPicture(9, 8, 3), PicFormat::Sci0});
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    const std::vector<size_t> starts = [&] {
      std::vector<size_t> all = Positions(sample.stream, sample.format);
      std::erase_if(all, [&](size_t p) { return p + 1 < sample.stream.size() && sample.stream[p] < PicOp::First; });
      return all;
    }();
    Picture picture = testing::Make({PicOp::End}, sample.format, PicEditMode::Editor);
    PictureRenderer renderer;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
      const auto command = sample.stream.begin() + ptrdiff_t(starts[i]);
      const size_t length = starts[i + 1] - starts[i];
      for (size_t done = 0; done < length;) {
        // Long commands (palettes, bitmaps) go in as one piece after their first.
        const size_t piece = std::min(length - done, done == 0 ? size_t(4) : length > 32 ? length : size_t(3));
        picture.data.insert(picture.data.begin() + picture.position, command + ptrdiff_t(done),
                            command + ptrdiff_t(done + piece));
        done += piece;
        ASSERT_TRUE(MatchesFresh(renderer, picture, picture.position + piece)) << "command at " << starts[i];
      }
    }
    EXPECT_EQ(picture.data, sample.stream);
  }
}

TEST(IncrementalRender, EditsBehindThePositionAreSeen) {
  const Bytes room = BuildDemoPicture();
  const std::vector<size_t> starts = Positions(room, PicFormat::Sci0);
  Picture picture = testing::Make(room, PicFormat::Sci0, PicEditMode::Editor);
  PictureRenderer renderer;
  const size_t end = room.size() - 1;
  ASSERT_TRUE(MatchesFresh(renderer, picture, end));
  struct Edit {
    const char* what;
    size_t at;  // an index into the command starts
    Bytes insert;
    size_t erase;
  };
  const Edit edits[] = {
      {"a palette entry locked early", 8, {0xFE, 0x00, 0x05, 0x4C}, 0},
      {"the default palette replaced", 2, {0xFE, 0x01, 0x00}, 0},
      {"a fill's point moved", starts.size() / 2, {}, 0},
      {"a command deleted", starts.size() / 3, {}, 1},
      {"an argument byte changed into an opcode", starts.size() / 4, {0xF1}, 0},
      {"a visual colour set just before the end", starts.size() - 3, {0xF0, 0x21}, 0},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    const std::vector<size_t> now = Positions(picture.data, PicFormat::Sci0);
    const size_t at = now[std::min(e.at, now.size() - 1)];
    if (e.erase) {
      PicWalkState walk;
      picture.data.erase(picture.data.begin() + ptrdiff_t(at),
                         picture.data.begin() + ptrdiff_t(commandLength(picture.data, at, walk)));
    } else if (e.insert.empty()) {
      picture.data[at + 1] ^= 0x21;  // an argument byte below 0xF0 stays one
    } else {
      Bytes insert = e.insert;
      if (insert.size() == 3) insert.insert(insert.end(), kNewPicturePalettes[1].begin(), kNewPicturePalettes[1].end());
      picture.data.insert(picture.data.begin() + ptrdiff_t(at), insert.begin(), insert.end());
    }
    ASSERT_TRUE(MatchesFresh(renderer, picture, picture.data.size() - 1));
    ASSERT_TRUE(MatchesFresh(renderer, picture, at));
  }
  // Crop: the byte at the position becomes the end.
  const size_t middle = Positions(picture.data, PicFormat::Sci0)[starts.size() / 2];
  picture.data.resize(middle + 1);
  picture.data.back() = PicOp::End;
  EXPECT_TRUE(MatchesFresh(renderer, picture, middle));
}

TEST(IncrementalRender, DefaultPaletteChangesRenderAfresh) {
  Picture picture = testing::Make(BuildDemoPicture(), PicFormat::Sci0, PicEditMode::Editor);
  PictureRenderer renderer;
  for (int palette : {0, 2, 2, 3, 0, 4}) {
    ASSERT_TRUE(MatchesFresh(renderer, picture, picture.data.size() - 1, palette)) << palette;
    ASSERT_TRUE(MatchesFresh(renderer, picture, 300, palette)) << palette;
  }
}

TEST(IncrementalRender, StreamsCutShortAndCompletedLater) {
  const Bytes room = BuildDemoPicture();
  Picture picture = testing::Make(room, PicFormat::Sci0, PicEditMode::Editor);
  PictureRenderer renderer;
  for (size_t cut : {room.size() - 3, size_t(200), size_t(201), room.size() - 1}) {
    picture.data.assign(room.begin(), room.begin() + ptrdiff_t(cut));
    ASSERT_TRUE(MatchesFresh(renderer, picture, cut)) << cut;
  }
  picture.data = room;
  EXPECT_TRUE(MatchesFresh(renderer, picture, room.size() - 1));
}

// One renderer for many pictures: the fill's stack and grid, the bitmap layer and the
// checkpoints of one picture must not show in the next.
TEST(IncrementalRender, NothingCarriesFromOnePictureToTheNext) {
  const std::vector<Sample> samples = Samples();
  const std::pair<Bytes, PicFormat> hard[] = {
      // A white fill that only its stack ends, and a half-white dither revisited everywhere.
      {PicStreamBuilder().visual(31).priority(3).fill({{160, 95}}).finish(), PicFormat::Sci0},
      {PicStreamBuilder().visual(25).priority(3).fill({{160, 95}}).finish(), PicFormat::Sci0},
  };
  std::vector<std::pair<Bytes, PicFormat>> pictures(std::begin(hard), std::end(hard));
  for (const Sample& s : samples) pictures.push_back({s.stream, s.format});
  for (const RenderLimits limits : {RenderLimits{}, RenderLimits{5000}}) {
    PictureRenderer renderer(limits);
    for (size_t round = 0; round < 2 * pictures.size(); ++round) {
      const auto& [stream, format] = pictures[(round * 5) % pictures.size()];
      Picture picture = testing::Make(stream, format, PicEditMode::Preview);
      const int palette = int(round / 3 % 4);  // the same palette for a few pictures running
      const PictureRender& got = renderer.render(picture, palette);
      ASSERT_TRUE(SameRender(got, renderPicture(picture, palette, limits))) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace kestrane
