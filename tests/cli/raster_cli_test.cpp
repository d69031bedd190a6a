// kestrane-cli dump, pack and export-view on generated games and stand-alone files: a dump
// packed again gives the same file, the PNG sheet has the loops' sizes, and bad input fails
// with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/host.h"
#include "cli_runner.h"
#include "core/raster/raster_samples.h"
#include "core/raster/view_codec.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::TempDir;

using test::CliRun;
using test::Slurp;

// Exercises kestrane-cli dump, pack and export-view against a small generated game and stand-alone
// resource files. SetUp builds the game from a detectable SCI0 base, view 5 encoded from the EGA
// sample view, and text 3. The helpers write stand-alone files with MakeStandalone and run the CLI
// inside the temporary folder. dumpAndPack is the round trip: it dumps to JSON, saves model.json,
// packs it to packed.bin and returns those bytes for comparison with the source file. The other
// tests check dumped field names, sheet sizes read by PngSize and the exact error text of failing
// runs.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class RasterCli : public ::testing::Test {
 protected:
  void SetUp() override {
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    // View 5 is stored with method 1, so dump and export-view read it through decompression; its
    // loop 1 is the mirror loop the dump test looks for.
    builder.add(RtView, 5, encodeView(SampleView(EgaView), EgaView), 1);
    builder.add(RtText, 3, Bytes{'H', 'i', 0});
    builder.write(m_dir / "game");
  }

  Bytes encodeView(const ViewModel& view, int format) {
    SilentHost host;
    // value() throws when no encoding is returned, so a sample that fails to encode stops the test
    // here instead of being written as an empty file.
    return EncodeView(view, format, host).value();
  }
  std::string game() const { return (m_dir / "game").string(); }
  std::string path(const std::string& name) const { return (m_dir / name).string(); }
  // Writes a stand-alone resource file and returns its path.
  std::string standalone(const std::string& name, int type, const Bytes& body) const {
    const Bytes file = MakeStandalone(type, body);
    // The bytes are copied into a std::string only because WriteFile takes text; binary mode
    // writes them unchanged.
    WriteFile(m_dir / name, std::string(file.begin(), file.end()));
    return path(name);
  }

  CliRun cli(const std::vector<std::string>& args) const { return test::RunCli(args, m_dir.path()); }

  // dump FILE (with extra arguments), save the JSON, pack it, and return the packed file.
  std::string dumpAndPack(const std::string& file, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"dump", file};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun dumped = cli(args);
    // A helper that returns a value cannot use ASSERT, so failures are recorded and the caller's
    // comparison of the returned bytes fails as well.
    EXPECT_EQ(dumped.status, 0) << dumped.err;
    WriteFile(m_dir / "model.json", dumped.out);
    const CliRun packed = cli({"pack", path("model.json"), "-o", path("packed.bin")});
    EXPECT_EQ(packed.status, 0) << packed.err;
    return Slurp(m_dir / "packed.bin");
  }

  TempDir m_dir;
};

TEST_F(RasterCli, DumpPrintsTheGamesViewWithTheModelsFieldNames) {
  const CliRun r = cli({"dump", game(), "view", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Each field is searched as exact text, including the space after the colon; the 16 hex digits
  // are the eight bytes of the 4 x 2 cel.
  for (const char* field : {"\"type\": \"view\"", "\"format\": 1", "\"loopCount\": 1", "\"nativeWidth\": 0",
                            "\"palette\": null", "\"mirrorOf\": null", "\"width\": 4", "\"height\": 2",
                            "\"xShift\": 0", "\"transparent\"", "\"extra\"", "\"pixels\": \"0f0f0f0f0f0f0f0f\""})
    EXPECT_NE(r.out.find(field), std::string::npos) << field << " in\n" << r.out;
}

TEST_F(RasterCli, DumpShowsAMirrorLoopWithoutCels) {
  // The type is spelled View here and view elsewhere, so both spellings must be accepted.
  const CliRun r = cli({"dump", game(), "View", "5"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The match includes newlines and indentation: loop 1 must print an empty cels array, then index
  // 1 and mirrorOf 0.
  EXPECT_NE(r.out.find("\"cels\": [\n            ],\n            \"index\": 1,\n            \"mirrorOf\": 0"),
            std::string::npos)
      << r.out;
}

TEST_F(RasterCli, PackOfADumpGivesTheSameFileForEveryWrittenFormat) {
  const std::string egaView = standalone("view.001", RtView, encodeView(SampleView(EgaView), EgaView));
  EXPECT_EQ(dumpAndPack(egaView), Slurp(egaView));
  const std::string vgaView = standalone("view.002", RtView, encodeView(SampleView(VgaView), VgaView));
  // The VGA view round-trips only when dump is given format 2; the second cursor below needs the
  // same.
  EXPECT_EQ(dumpAndPack(vgaView, {"--format", "2"}), Slurp(vgaView));

  SilentHost host;
  const std::string font = standalone("font.000", RtFont, EncodeFont(SampleFont(), host).value());
  EXPECT_EQ(dumpAndPack(font), Slurp(font));
  CursorModel arrow = SampleCursor();
  const std::string cursor3 = standalone("cursor.000", RtCursor, EncodeCursor(arrow, 1));
  EXPECT_EQ(dumpAndPack(cursor3), Slurp(cursor3));
  // The comma operator makes this two assignments: hotX becomes 3, and hotY and centred both
  // become 4, so every hot-spot field differs from the first cursor.
  arrow.hotX = 3, arrow.hotY = arrow.centred = 4;
  const std::string cursor4 = standalone("cursor.001", RtCursor, EncodeCursor(arrow, 2));
  EXPECT_EQ(dumpAndPack(cursor4, {"--format", "2"}), Slurp(cursor4));
  PaletteModel colours = DefaultPalette();
  // Changing entry 70 makes this palette differ from the default, so the round trip must carry a
  // changed colour entry.
  colours.entries[70] = {1, 10, 20, 30};
  const std::string palette = standalone("palette.000", RtPalette, ClassicPaletteBlock(colours));
  EXPECT_EQ(dumpAndPack(palette), Slurp(palette));
}

// Width and height from a PNG's header chunk.
std::pair<int, int> PngSize(const std::string& png) {
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint8_t(png[at + 3]);
  };
  // The 8-byte signature is followed by the IHDR chunk's length and type in bytes 8 to 15, so
  // width and height are the big-endian words at 16 and 20; text shorter than 24 bytes gives 0 x
  // 0.
  return png.size() >= 24 ? std::pair<int, int>(int(be32(16)), int(be32(20))) : std::pair<int, int>(0, 0);
}

TEST_F(RasterCli, ExportViewDrawsOneRowPerLoopOrTheLoopAsked) {
  // Loops 0 and 1 hold three cels of 11 x 20, loop 2 one, loop 3 cels of 11 x 14 and 15 x 20.
  CliRun r = cli({"export-view", game(), "5", "-o", path("all.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // Each loop is one row: width 33 is three 11-wide cels, and height 80 is four rows of 20, with
  // loop 3's row taking the height of its taller cel.
  EXPECT_EQ(PngSize(Slurp(m_dir / "all.png")), (std::pair<int, int>(33, 80)));
  r = cli({"export-view", game(), "5", "--loop", "3", "-o", path("loop3.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  // With one loop asked for, the sheet is that loop alone: 11 + 15 = 26 wide and 20 high.
  EXPECT_EQ(PngSize(Slurp(m_dir / "loop3.png")), (std::pair<int, int>(26, 20)));
  const std::string file = standalone("view.009", RtView, encodeView(SampleView(VgaView), VgaView));
  // The stand-alone file is given no resource number, and its format is named with --format 2; its
  // sheet is expected to be the same size as the game's view 5.
  r = cli({"export-view", file, "--format", "2", "-o", path("vga.png")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PngSize(Slurp(m_dir / "vga.png")), (std::pair<int, int>(33, 80)));
}

TEST_F(RasterCli, FailuresSayWhy) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"dump", game(), "text", "3"}, "error: no model to dump for Text resources\n"},
      {{"dump", game(), "view", "0", "--format", "4"}, "error: View.000 could not be decoded as a View of format 4\n"},
      {{"export-view", game(), "5", "--loop", "9", "-o", path("x.png")}, "error: the view has no loop 9\n"},
      {{"pack", path("missing.json"), "-o", path("x.bin")}, "error: Unable to open file " + path("missing.json") + "!\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.status, 1) << c.args[0];
    // The whole of stderr must equal the expected text, including the error prefix and the final
    // newline.
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(RasterCli, PackRefusesModelsThatDoNotFit) {
  const struct {
    std::string json;
    std::string err;
  } cases[] = {
      {"[1, 2]", "bad.json: not a JSON model (the top level must be an object)\n"},
      {"{\"type\": ", "bad.json: not a JSON model ("},
      {R"({"type": "sprite"})", "type must be \"view\", \"font\", \"cursor\" or \"palette\""},
      {R"({"type": "view", "format": 1, "loopCount": 1, "nativeWidth": 0, "nativeHeight": 0, "palette": null,
           "loops": [{"index": 0, "mirrorOf": null, "cels": [{"width": 2, "height": 3, "xShift": 0, "yShift": 0,
           "transparent": 0, "extra": 0, "pixels": "0102"}]}]})",
       "loops[0].cels[0].pixels must be a hex string of 6 bytes"},
      {R"({"type": "view", "format": 1, "loopCount": 2, "nativeWidth": 0, "nativeHeight": 0, "palette": null,
           "loops": [{"index": 0, "mirrorOf": null, "cels": []}]})",
       "loops must hold loopCount loops"},
      {R"({"type": "view", "format": 5, "loopCount": 0, "nativeWidth": 0, "nativeHeight": 0, "palette": null,
           "loops": []})",
       "error: Views of format 5 can be read but not saved."},
      {R"({"type": "cursor", "format": 1, "hotX": 0, "hotY": 0, "centred": 0, "width": 16, "height": 16,
           "pixels": ")" + std::string(510, '0') + R"(04"})",
       "pixels must hold values from 0 to 3"},
      {R"({"type": "font", "fontWord": 0, "charCount": 1, "lineHeight": 8, "chars": [{"index": 1, "width": 0,
           "height": 0, "pixels": ""}]})",
       "chars[0].index must be a whole number from 0 to 0"},
      // The ranges of a word, a signed word and a byte field.
      {R"({"type": "font", "fontWord": 65536, "charCount": 0, "lineHeight": 8, "chars": []})",
       "fontWord must be a whole number from 0 to 65535"},
      {R"({"type": "view", "format": 1, "loopCount": 1, "nativeWidth": 0, "nativeHeight": 0, "palette": null,
           "loops": [{"index": 0, "mirrorOf": null, "cels": [{"width": 0, "height": 0, "xShift": -32769,
           "yShift": 0, "transparent": 0, "extra": 0, "pixels": ""}]}]})",
       "loops[0].cels[0].xShift must be a whole number from -32768 to 32767"},
      {R"({"type": "view", "format": 1, "loopCount": 1, "nativeWidth": 0, "nativeHeight": 0, "palette": null,
           "loops": [{"index": 0, "mirrorOf": null, "cels": [{"width": 0, "height": 0, "xShift": 0,
           "yShift": 0, "transparent": 256, "extra": 0, "pixels": ""}]}]})",
       "loops[0].cels[0].transparent must be a whole number from 0 to 255"},
  };
  for (const auto& c : cases) {
    WriteFile(m_dir / "bad.json", c.json);
    const CliRun r = cli({"pack", path("bad.json"), "-o", path("bad.bin")});
    EXPECT_EQ(r.status, 1) << c.json;
    // Reasons are matched as substrings. In the cursor case, for example, the 512 hex digits make
    // 256 pixels for 16 x 16, and the last pixel holds 4.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // No case removes bad.bin, so this holds only because no refused pack creates it.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "bad.bin"));
  }
}

}  // namespace
}  // namespace kestrane
