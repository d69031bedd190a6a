// What a render starts from, which palette a visual code draws with, and what it stores back.
#include <gtest/gtest.h>

#include "core/pictures/new_picture.h"
#include "render_helpers.h"

namespace kestrane {
namespace {

using testing::Count;
using testing::Render;

// The 0xFF is at position 0, so nothing before the position is drawn, and the render shows the
// state every render starts from.
TEST(RenderState, EndAloneLeavesTheInitialScreens) {
  for (PicEditMode mode : {PicEditMode::Editor, PicEditMode::Preview}) {
    const Picture picture = testing::Make({0xFF}, PicFormat::Sci0, mode);
    EXPECT_EQ(picture.length(), 1);
    EXPECT_EQ(picture.position, 0);
    EXPECT_EQ(picture.priorityBars, kDefaultPriorityBars);
    const PictureRender p = renderPicture(picture, 0);
    EXPECT_EQ(Count(p, PicScreen::Visual, 15), kScreenSize);
    EXPECT_EQ(Count(p, PicScreen::Priority, 0), kScreenSize);
    EXPECT_EQ(Count(p, PicScreen::Control, 0), kScreenSize);
    EXPECT_EQ(Count(p, PicScreen::Coverage, 0), kScreenSize);
    EXPECT_EQ(p.state.drawingFlags, 0);
    for (const PicPalette& pal : p.state.palettes) EXPECT_EQ(pal, DefaultPicPalette());
    EXPECT_FALSE(p.state.vgaPalette.has_value());
  }
}

TEST(RenderState, ScreensAreTopDownWhoeverHoldsThePicture) {
  const Bytes s = PicStreamBuilder().visual(4).priority(9).line({{5, 0}, {5, 0}}).finish();
  const PictureRender editor = renderPicture(testing::Make(s, PicFormat::Sci0, PicEditMode::Editor), 0);
  const PictureRender preview = renderPicture(testing::Make(s, PicFormat::Sci0, PicEditMode::Preview), 0);
  // screens[0] is the visual screen and screens[1] the priority one; index 5 is x 5 of row 0, so
  // each screen is stored row by row from the top.
  EXPECT_EQ(editor.screens[0][5], 4);
  EXPECT_EQ(editor.screens[1][5], 9);
  EXPECT_EQ(editor.screens, preview.screens);
  EXPECT_EQ(editor.pixel(PicScreen::Visual, 5, 0), 4);
}

// The colours a visual code draws at an even and an odd pixel of a horizontal line.
std::pair<uint8_t, uint8_t> ColoursOf(const Bytes& stream, int palette, PicFormat format = PicFormat::Sci0) {
  const PictureRender p = Render(stream, format, palette);
  return {p.pixel(PicScreen::Visual, 10, 10), p.pixel(PicScreen::Visual, 11, 10)};
}

// A two-pixel line at x 10 and 11 of row 10, so ColoursOf sees both halves of a palette byte.
Bytes LineWith(PicStreamBuilder b) { return b.line({{10, 10}, {11, 10}}).finish(); }

TEST(RenderState, VisualCodesPickPaletteAndEntry) {
  using P = std::pair<uint8_t, uint8_t>;
  // Default palettes are all palette 0 until the stream sets them.
  EXPECT_EQ(ColoursOf(LineWith(PicStreamBuilder().visual(33)), 0), P(1, 9));  // 0x91
  // Code 73 is palette 1 entry 33, which holds the same 0x91 because all four default palettes are
  // equal.
  EXPECT_EQ(ColoursOf(LineWith(PicStreamBuilder().visual(40 + 33)), 0), P(1, 9));
  // Code 45 = palette 1 entry 5, whatever the default palette number.
  PicStreamBuilder withPalettes;
  for (uint8_t n = 0; n < 4; ++n) withPalettes.setPalette(n, kNewPicturePalettes[n]);
  auto with = [&](uint8_t code) {
    PicStreamBuilder b = withPalettes;
    return LineWith(b.visual(code));
  };
  // The render's palette argument 3 has no effect here, since the code names palette 1.
  EXPECT_EQ(ColoursOf(with(45), 3), P(5, 0));    // palette 1 entry 5 = 0x05
  // Code 5 = palette 0 entry 5, which uses the default palette number: 3 -> 0x65.
  EXPECT_EQ(ColoursOf(with(5), 3), P(5, 6));
  // With default palette 0, the same code reads entry 5 of palette 0, which is 0x55.
  EXPECT_EQ(ColoursOf(with(5), 0), P(5, 5));
  // Codes 120-159 use palette 3.
  EXPECT_EQ(ColoursOf(with(120 + 8), 0), P(8, 0xE));  // 0xE8
  // Code 159 is palette 3 entry 39, and the render's palette argument 2 does not redirect it.
  EXPECT_EQ(ColoursOf(with(159), 2), P(8, 1));        // 0x18
}

TEST(RenderState, LockedEntriesOfPaletteZeroIgnoreTheDefaultPalette) {
  PicStreamBuilder b;
  for (uint8_t n = 0; n < 4; ++n) b.setPalette(n, kNewPicturePalettes[n]);
  b.paletteEntries({{5, 0xA2}});
  const Bytes s = LineWith(b.visual(5));
  // The locked 0xA2 gives 2 and A even though default palette 3 would give 0x65.
  EXPECT_EQ(ColoursOf(s, 3), (std::pair<uint8_t, uint8_t>(2, 0xA)));
  // An unlocked neighbour still follows the default palette.
  PicStreamBuilder c;
  for (uint8_t n = 0; n < 4; ++n) c.setPalette(n, kNewPicturePalettes[n]);
  c.paletteEntries({{5, 0xA2}});
  EXPECT_EQ(ColoursOf(LineWith(c.visual(6)), 3), (std::pair<uint8_t, uint8_t>(6, 6)));  // palette 3 entry 6 = 0x66

  const PicDrawState p = Render(s, PicFormat::Sci0, 3).state;
  // Only entry 5 is locked, and the stored default palette is the render's palette argument.
  for (int i = 0; i < kPaletteEntries; ++i) EXPECT_EQ(p.locked[size_t(i)], i == 5) << i;
  EXPECT_EQ(p.palettes[0][5], 0xA2);
  EXPECT_EQ(p.defaultPalette, 3);
}

TEST(RenderState, EntriesOfOtherPalettesAreSetButNotLocked) {
  const Bytes s = LineWith(PicStreamBuilder().paletteEntries({{45, 0x4C}, {200, 0x11}}).visual(45));
  const PictureRender p = Render(s);
  EXPECT_EQ(p.state.palettes[1][5], 0x4C);
  // An entry code of 45 sets palette 1 entry 5 but leaves the lock at index 5 clear.
  EXPECT_FALSE(p.state.locked[5]);
  // 0x4C splits into C on the even pixel and 4 on the odd one.
  EXPECT_EQ(p.pixel(PicScreen::Visual, 10, 10), 0xC);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 11, 10), 0x4);
  // Entry code 200 has no palette; its pair was consumed without effect.
  for (int n = 0; n < 4; ++n) EXPECT_EQ(p.state.palettes[size_t(n)][0], 0x00);
}

TEST(RenderState, SetPaletteBeyondThreeIsConsumedAndIgnored) {
  PicPalette red;
  red.fill(0x44);
  const Bytes s = LineWith(PicStreamBuilder().setPalette(4, red).setPalette(2, red).visual(80));
  const PictureRender p = Render(s);
  // Code 80 is palette 2 entry 0, so the pixel shows the 0x44 from the second setPalette.
  EXPECT_EQ(p.pixel(PicScreen::Visual, 10, 10), 4);
  EXPECT_EQ(p.state.palettes[2], red);
  // The bytes for palette 4 are consumed without overwriting palette 3.
  EXPECT_EQ(p.state.palettes[3], DefaultPicPalette());
}

TEST(RenderState, VisualCode160AndUpSwitchesVisualOff) {
  const Bytes s = LineWith(PicStreamBuilder().visual(4).priority(7).visual(160));
  const PictureRender p = Render(s);
  // The visual pixel stays the initial 15 while priority is drawn, since code 160 clears only the
  // visual flag.
  EXPECT_EQ(p.pixel(PicScreen::Visual, 10, 10), 15);
  EXPECT_EQ(p.pixel(PicScreen::Priority, 10, 10), 7);
  EXPECT_EQ(p.state.drawingFlags, DrawingFlags::Priority);
  EXPECT_EQ(p.state.visualCode, 4);  // the code stays what it was
}

TEST(RenderState, Sci1VgaPlotsTheVisualCodeItself) {
  // In SCI1 VGA the pixel is the code itself on even and odd pixels, whatever the palette
  // argument.
  EXPECT_EQ(ColoursOf(LineWith(PicStreamBuilder().visual(45)), 0, PicFormat::Sci1Vga),
            (std::pair<uint8_t, uint8_t>(45, 45)));
  EXPECT_EQ(ColoursOf(LineWith(PicStreamBuilder().visual(159)), 2, PicFormat::Sci1Vga),
            (std::pair<uint8_t, uint8_t>(159, 159)));
  const PictureRender off = Render(LineWith(PicStreamBuilder().visual(160)), PicFormat::Sci1Vga);
  // Code 160 still switches visual off in this format.
  EXPECT_EQ(off.pixel(PicScreen::Visual, 10, 10), 15);
}

TEST(RenderState, PriorityAndControlTakeTheLowNibble) {
  const Bytes s = LineWith(PicStreamBuilder().priority(0x3A).control(0xF2));
  const PictureRender p = Render(s);
  EXPECT_EQ(p.pixel(PicScreen::Priority, 10, 10), 0xA);
  EXPECT_EQ(p.pixel(PicScreen::Control, 10, 10), 0x2);
  // The coverage screen records which drawing flags reached the pixel.
  EXPECT_EQ(p.pixel(PicScreen::Coverage, 10, 10), DrawingFlags::Priority | DrawingFlags::Control);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 10, 10), 15);
}

TEST(RenderState, OffCommandsStopTheirScreen) {
  const Bytes s = PicStreamBuilder()
                      .visual(1).priority(2).control(3)
                      .visualOff().line({{0, 0}, {3, 0}})
                      .priorityOff().line({{0, 1}, {3, 1}})
                      .controlOff().line({{0, 2}, {3, 2}})
                      .finish();
  const PictureRender p = Render(s);
  // Row 0 has visual off but priority and control drawn; row 1 also has priority off; row 2 has
  // everything off, so its coverage stays 0.
  EXPECT_EQ(p.pixel(PicScreen::Visual, 1, 0), 15);
  EXPECT_EQ(p.pixel(PicScreen::Priority, 1, 0), 2);
  EXPECT_EQ(p.pixel(PicScreen::Control, 1, 0), 3);
  EXPECT_EQ(p.pixel(PicScreen::Priority, 1, 1), 0);
  EXPECT_EQ(p.pixel(PicScreen::Control, 1, 1), 3);
  EXPECT_EQ(p.pixel(PicScreen::Control, 1, 2), 0);
  EXPECT_EQ(p.pixel(PicScreen::Coverage, 1, 2), 0);
  EXPECT_EQ(p.state.drawingFlags, 0);
}

TEST(RenderState, DrawsOnlyCommandsBeforeThePositionAndStoresTheirState) {
  const Bytes s = PicStreamBuilder()
                      .visual(4).priority(5)
                      .line({{0, 0}, {9, 0}})
                      .pattern(0x25)
                      .visual(2).control(9)
                      .line({{0, 5}, {9, 5}})
                      .finish();
  Picture picture = testing::Make(s, PicFormat::Sci0, PicEditMode::Editor);
  PictureRenderer renderer;
  // Make leaves the position at the final byte, so both lines are drawn.
  EXPECT_EQ(renderer.render(picture, 0).pixel(PicScreen::Visual, 3, 5), 2);
  picture.position = 11;  // the 0xF9
  // p refers to the renderer's own result, which each later render overwrites, as the checks after
  // the position-0 render show.
  const PictureRender& p = renderer.render(picture, 0);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 3, 0), 4);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 3, 5), 15);
  EXPECT_EQ(p.state.visualCode, 4);
  EXPECT_EQ(p.state.priorityColour, 5);
  EXPECT_EQ(p.state.patternFlags, 0);
  EXPECT_EQ(p.state.drawingFlags, DrawingFlags::Visual | DrawingFlags::Priority);
  picture.position = 13;  // after the 0xF9
  // Position 13 takes in the 0xF9 and its argument, so their flags are stored.
  EXPECT_EQ(renderer.render(picture, 0).state.patternFlags, 0x25);
  picture.position = 0;
  renderer.render(picture, 0);
  EXPECT_EQ(p.pixel(PicScreen::Visual, 3, 0), 15);
  EXPECT_EQ(p.state.visualCode, 0);
}

TEST(RenderState, EveryRenderStartsAfresh) {
  const Bytes s = PicStreamBuilder().paletteEntries({{5, 0x22}}).visual(5).line({{0, 0}, {1, 0}}).finish();
  Picture picture = testing::Make(s);
  PictureRenderer renderer;
  const PictureRender& p = renderer.render(picture, 2);
  const Bytes first = p.screens[0];
  renderer.render(picture, 2);
  // Rendering the same picture again gives the same visual screen.
  EXPECT_EQ(p.screens[0], first);
  EXPECT_EQ(p.state.locked[5], true);
  picture.position = 0;
  renderer.render(picture, 2);
  // At position 0 the lock and the palette entry are back to their initial values, so no state
  // carries over from the earlier render.
  EXPECT_FALSE(p.state.locked[5]);
  EXPECT_EQ(p.state.palettes[0][5], DefaultPicPalette()[5]);
}

TEST(RenderState, StreamsThatEndEarlyDrawWhatTheyHold) {
  // No final 0xFF: the last byte is never a command start; a command cut short ends the render.
  const PictureRender noEnd = Render({0xF0, 0x04, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0xF1});
  // The trailing 0xF1 sits at the final byte and is not run, but the line before it is drawn to
  // (5,0).
  EXPECT_EQ(noEnd.pixel(PicScreen::Visual, 5, 0), 4);
  const PictureRender cut = Render({0xF0, 0x04, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x05});
  // The second point has only one of its three bytes, so the whole line is dropped, even its first
  // point.
  EXPECT_EQ(Count(cut, PicScreen::Visual, 4), 0);
  // An empty stream still gives position 0 and the initial screens.
  EXPECT_EQ(testing::Make({}).position, 0);
  const PictureRender empty = Render({});
  EXPECT_EQ(Count(empty, PicScreen::Visual, 15), kScreenSize);
}

TEST(RenderState, LineWhosePointSwallowsTheEndDrawsNothing) {
  // 0xF6 followed by 0xFF reads one point (0xFF and the next two bytes) and draws nothing.
  const PictureRender p = Render({0xF0, 0x00, 0xF6, 0xFF, 0x00, 0x00, 0xFF});
  EXPECT_EQ(Count(p, PicScreen::Visual, 15), kScreenSize);
}

TEST(RenderState, StrayArgumentBytesAreSteppedOver) {
  // 0x33 and 0x44 come before any command and are skipped; visual 1 then draws the line's repeated
  // point at (0,0).
  const PictureRender p = Render({0x33, 0x44, 0xF0, 0x01, 0xF6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF});
  EXPECT_EQ(p.pixel(PicScreen::Visual, 0, 0), 1);
}

TEST(RenderState, RefusesBodiesTheEditorCannotHold) {
  SilentHost silent;
  Bytes big(64001, 0xF1);
  big.back() = 0xFF;
  // The editor refuses more than 64000 bytes, while preview accepts the same stream.
  EXPECT_FALSE(CreatePicture(big, PicEditMode::Editor, PicFormat::Sci0, silent).has_value());
  EXPECT_TRUE(CreatePicture(big, PicEditMode::Preview, PicFormat::Sci0, silent).has_value());
  big.resize(64000);
  big.back() = 0xFF;
  EXPECT_TRUE(CreatePicture(big, PicEditMode::Editor, PicFormat::Sci0, silent).has_value());
}

}  // namespace
}  // namespace kestrane
