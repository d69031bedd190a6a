// kestrane-cli render-pic on stand-alone picture files and generated games: the raw screens are
// the renderer's screens byte for byte, PNG and BMP files have the screen's size, and bad input
// fails with the picture file's message.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_runner.h"
#include "core/pictures/demo_picture.h"
#include "core/pictures/pic_builder.h"
#include "core/pictures/picture.h"
#include "core/pictures/picture_file.h"
#include "core/pictures/renderer.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using test::RunCli;
using test::SlurpBytes;
using test::TempDir;

// The ofstream truncates any existing file and closes at the end of scope, so the CLI run that
// follows sees the complete bytes.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Builds the reference image the CLI output must match: it parses the stream in Preview mode with
// a silent host, renders it with the given palette and returns one screen. The dereference assumes
// `CreatePicture` accepts the stream.
Bytes Screen(const Bytes& stream, PicScreen screen, int palette = 0, PicFormat format = PicFormat::Sci0) {
  SilentHost host;
  return renderPicture(*CreatePicture(stream, PicEditMode::Preview, format, host), palette).screen(screen);
}

TEST(RenderPic, RawScreensAreTheRenderersScreens) {
  TempDir dir;
  const Bytes stream = BuildDemoPicture();
  // The CLI reads the wrapped picture file, while `Screen` renders the bare stream, so equality
  // below also shows the file header is stripped correctly.
  WriteFile(dir / "pic.001", PictureFileBytes(stream));
  const std::pair<const char*, PicScreen> screens[] = {
      {"visual", PicScreen::Visual}, {"priority", PicScreen::Priority}, {"control", PicScreen::Control}};
  // Every screen is written to the same out.raw, which each run overwrites before it is read.
  for (const auto& [name, screen] : screens) {
    const auto run = RunCli({"render-pic", (dir / "pic.001").string(), "--screen", name, "--format", "raw", "-o",
                             (dir / "out.raw").string()},
                            dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes raw = SlurpBytes(dir / "out.raw");
    // Raw output carries no header, just one byte per pixel: 320 × 190 = 60800 bytes.
    EXPECT_EQ(raw.size(), 320u * 190u);
    EXPECT_EQ(raw, Screen(stream, screen)) << name;
  }
}

TEST(RenderPic, PaletteAndFormatOptionsReachTheRenderer) {
  TempDir dir;
  PicStreamBuilder b;
  // The stream carries all four palettes, so `--palette 3` selects a palette present in the
  // picture.
  for (uint8_t n = 0; n < 4; ++n) b.setPalette(n, kNewPicturePalettes[n]);
  // A diagonal across the whole 320×190 screen in colour 5, then a colour-45 fill seeded at (300,
  // 10), a point above the line, so the fill covers the upper-right side.
  const Bytes stream = b.visual(5).line({{0, 0}, {319, 189}}).visual(45).fill({{300, 10}}).finish();
  WriteFile(dir / "pic.002", PictureFileBytes(stream));
  const std::string out = (dir / "p.raw").string();
  auto run = RunCli({"render-pic", (dir / "pic.002").string(), "--palette", "3", "--format", "raw", "-o", out},
                    dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SlurpBytes(out), Screen(stream, PicScreen::Visual, 3));
  // Shows that the palette option changed the output, not just that it was accepted.
  EXPECT_NE(SlurpBytes(out), Screen(stream, PicScreen::Visual, 0));
  // In Sci1Vga 0xFE 0x01 is a bitmap, so the plain line alone shows what the format does.
  const Bytes plain = PicStreamBuilder().visual(5).line({{0, 0}, {319, 189}}).finish();
  WriteFile(dir / "pic.005", PictureFileBytes(plain));
  // `--pic-format 3` is compared below against a Sci1Vga render, which confirms the number reaches
  // the renderer as that format.
  run = RunCli({"render-pic", (dir / "pic.005").string(), "--pic-format", "3", "--format", "raw", "-o", out},
               dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SlurpBytes(out), Screen(plain, PicScreen::Visual, 0, PicFormat::Sci1Vga));
  // Pixel (0, 0) lies on the line, so it holds the raw visual code 5.
  EXPECT_EQ(SlurpBytes(out)[0], 5);  // Sci1Vga plots the visual code itself
}

TEST(RenderPic, ReadsPicturesFromAGame) {
  TempDir dir;
  const Bytes stream = BuildDemoPicture();
  test::GameBuilder game;
  test::AddDetectableSci0(game);
  // Stores the picture as resource number 7, which the run below asks for by number.
  game.add(1, 7, stream, 1).write(dir / "game");
  const std::string out = (dir / "p.raw").string();
  const auto run = RunCli({"render-pic", (dir / "game").string(), "7", "--format", "raw", "-o", out}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SlurpBytes(out), Screen(stream, PicScreen::Visual));
  // Picture 8 was never added, so the run fails, and the message names it with a three-digit
  // zero-padded number.
  const auto missing = RunCli({"render-pic", (dir / "game").string(), "8", "-o", out}, dir.path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("error: Pic.008"), std::string::npos) << missing.err;
}

// Reads a big-endian 32-bit value; for example, bytes 00 00 01 40 give 320.
uint32_t Be32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

TEST(RenderPic, WritesPngAndBmpOfTheScreensSize) {
  TempDir dir;
  WriteFile(dir / "pic.003", PictureFileBytes(BuildDemoPicture()));
  // With neither `--screen` nor `--format`, the output is checked as a PNG of the screen's size.
  auto run = RunCli({"render-pic", (dir / "pic.003").string(), "-o", (dir / "a.png").string()}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes png = SlurpBytes(dir / "a.png");
  ASSERT_GT(png.size(), 24u);
  // Bytes 1..3 of the PNG signature; width and height are the big-endian IHDR fields at offsets 16
  // and 20.
  EXPECT_EQ(Bytes(png.begin() + 1, png.begin() + 4), (Bytes{'P', 'N', 'G'}));
  EXPECT_EQ(Be32(png, 16), 320u);
  EXPECT_EQ(Be32(png, 20), 190u);
  run = RunCli({"render-pic", (dir / "pic.003").string(), "--screen", "priority", "--format", "bmp", "-o",
                (dir / "a.bmp").string()},
               dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes bmp = SlurpBytes(dir / "a.bmp");
  // Offsets 18..25 hold the little-endian width and height of the BMP info header, so at least 26
  // bytes must be present.
  ASSERT_GT(bmp.size(), 26u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le32(bmp.data() + 18), 320u);
  EXPECT_EQ(Le32(bmp.data() + 22), 190u);
}

TEST(RenderPic, RefusesFilesThatAreNotPictures) {
  TempDir dir;
  // Three bytes that the picture file reader rejects as a header.
  WriteFile(dir / "view.001", {0x80, 0x00, 0xFF});
  const auto run = RunCli({"render-pic", (dir / "view.001").string(), "-o", (dir / "x.png").string()}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("error: The file your are trying to open, view.001, is not a valid SCI Pic resource, or "
                         "does not contain a valid header"),
            std::string::npos)
      << run.err;
  // A failed render must not leave the output file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

TEST(RenderPic, RejectsBadOptions) {
  TempDir dir;
  // The file itself loads, so each failure below comes from the options alone.
  WriteFile(dir / "pic.004", PictureFileBytes(Bytes{0xFF}));
  const std::string file = (dir / "pic.004").string();
  // In order: no `-o`, an unknown screen, palette 4 (only 0..3 are accepted), picture format 7,
  // and an unsupported output format.
  const std::vector<std::vector<std::string>> bad = {
      {"render-pic", file},
      {"render-pic", file, "--screen", "sound", "-o", "x"},
      {"render-pic", file, "--palette", "4", "-o", "x"},
      {"render-pic", file, "--pic-format", "7", "-o", "x"},
      {"render-pic", file, "--format", "gif", "-o", "x"},
  };
  for (const auto& args : bad) {
    const auto run = RunCli(args, dir.path());
    EXPECT_EQ(run.status, 1) << args.size();
    // Each rejection message names the render-pic command.
    EXPECT_NE(run.err.find("render-pic"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace kestrane
