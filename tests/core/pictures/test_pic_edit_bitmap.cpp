// A screen image made into a VGA picture's bitmap: the colour reduction and the two commands,
// drawn back by the renderer.
#include <gtest/gtest.h>

#include "core/pictures/pic_bitmap_import.h"
#include "core/pictures/renderer.h"

namespace kestrane {
namespace {

// 320 x 190 pixels cycling through `count` grey-blue colours one apart.
std::vector<uint32_t> Stripes(int count) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kScreenSize));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint32_t((i / 7) % size_t(count));
  return pixels;
}

TEST(PicEditBitmap, FewColoursAreKeptInOrderOfAppearance) {
  const ReducedImage r = ReduceColours(Stripes(191));
  EXPECT_EQ(r.mergeTolerance, 0);
  ASSERT_EQ(r.colours.size(), 191u);
  for (size_t i = 0; i < r.colours.size(); ++i) EXPECT_EQ(r.colours[i], uint32_t(i));
  EXPECT_EQ(r.indexes[0], 64);
  EXPECT_EQ(r.indexes[7], 65);
}

TEST(PicEditBitmap, MoreColoursAreMerged) {
  const ReducedImage r = ReduceColours(Stripes(192));
  EXPECT_GE(r.mergeTolerance, 1);
  EXPECT_LE(r.colours.size(), 191u);
  for (uint8_t index : r.indexes) EXPECT_LT(size_t(index - 64), r.colours.size());
}

// The stages the import dialog shows: the depth is counted up to 256; only a depth above 191
// builds a palette, with the depth after each merge pass.
TEST(PicEditBitmap, EachStageIsReported) {
  struct Case {
    int colours;
    std::vector<std::string> first;  // the statuses up to the merge passes
    bool merges;
  };
  const Case cases[] = {
      {191, {"Calculating colour depth...", "Depth=191...", "Converting 24 bit bitmap to 8 bit..."}, false},
      {192, {"Calculating colour depth...", "Depth=192...", "Building palette to chosen colour depth..."}, true},
      {300, {"Calculating colour depth...", "Depth=256...", "Building palette to chosen colour depth..."}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    std::vector<std::string> said;
    const ReducedImage r = ReduceColours(Stripes(c.colours), [&said](const std::string& text) { said.push_back(text); });
    ASSERT_GE(said.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + std::ptrdiff_t(c.first.size())), c.first);
    EXPECT_EQ(said.back(), "Converting 24 bit bitmap to 8 bit...");
    if (!c.merges) continue;
    const std::string depth = "Depth=" + std::to_string(r.colours.size());
    // One "Depth=N..." a pass, the last one the final depth, then the end of the conversion.
    ASSERT_EQ(said.size(), c.first.size() + size_t(r.mergeTolerance) + 2);
    EXPECT_EQ(said[said.size() - 3], depth + "...");
    EXPECT_EQ(said[said.size() - 2], "Depth conversion complete! " + depth);
  }
}

TEST(PicEditBitmap, TheCommandsDrawTheWholeScreenWithItsColours) {
  std::vector<uint32_t> pixels = Stripes(3);
  pixels[0] = 0x00FF8040;
  const ReducedImage r = ReduceColours(pixels);
  Bytes stream = BitmapImportCommands(r);
  stream.push_back(0xFF);
  Picture picture;
  picture.format = PicFormat::Sci1Vga;
  picture.data = stream;
  picture.position = uint16_t(stream.size() - 1);
  const PictureRender render = renderPicture(picture, 0);
  EXPECT_EQ(render.screen(PicScreen::Visual), r.indexes);
  ASSERT_TRUE(render.state.vgaPalette);
  EXPECT_EQ(render.state.vgaPalette->table.rgb[64], 0x00FF8040u);
  EXPECT_EQ(render.state.vgaPalette->table.rgb[65], 0u);
}

}  // namespace
}  // namespace kestrane
