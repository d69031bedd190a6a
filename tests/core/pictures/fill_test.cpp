#include <gtest/gtest.h>

#include "render_helpers.h"

namespace kestrane {
namespace {

using testing::Count;
using testing::Drawn;
using testing::Render;
using testing::Rows;

// A closed 10 x 8 box outline at (20, 20)-(29, 27), drawn on the screens `outline` starts.
PicStreamBuilder Box(PicStreamBuilder b) {
  return b.polygon({{20, 20}, {29, 20}, {29, 27}, {20, 27}});
}

TEST(Fill, StopsAtAVisualOutlineAndTheScreenEdges) {
  const PictureRender p = Render(Box(PicStreamBuilder().visual(0)).visual(4).fill({{25, 24}}).finish());
  EXPECT_EQ(Count(p, PicScreen::Visual, 4), 8 * 6);
  EXPECT_EQ(Rows(p, PicScreen::Visual, 19, 19, 12, 3, 15),
            (std::vector<std::string>{"............", ".0000000000.", ".0444444440."}));
  // The coverage screen marks the filled pixels as drawn on the visual screen.
  EXPECT_EQ(p.pixel(PicScreen::Coverage, 25, 24), DrawingFlags::Visual);

  // A fill outside the box reaches every other pixel: up to the screen's edges, never beyond.
  const PictureRender out = Render(Box(PicStreamBuilder().visual(0)).visual(4).fill({{5, 5}}).finish());
  EXPECT_EQ(Count(out, PicScreen::Visual, 4), kScreenSize - 10 * 8);
  EXPECT_EQ(Count(out, PicScreen::Visual, 15), 8 * 6);  // the inside of the box
}

TEST(Fill, StopsPerScreenAtWhatThatScreenHasDrawn) {
  // The box is drawn on priority only; the fill with priority alone stops at it ...
  const Bytes s = Box(PicStreamBuilder().priority(3)).priority(9).fill({{25, 24}}).finish();
  const PictureRender p = Render(s);
  EXPECT_EQ(Count(p, PicScreen::Priority, 9), 8 * 6);
  EXPECT_EQ(Count(p, PicScreen::Visual, 15), kScreenSize);
  // ... a visual fill passes straight through it ...
  const PictureRender v = Render(Box(PicStreamBuilder().priority(3)).priorityOff().visual(4).fill({{25, 24}}).finish());
  EXPECT_EQ(Count(v, PicScreen::Visual, 4), kScreenSize);
  // ... and a control fill stops only at control pixels.
  const Bytes c = Box(PicStreamBuilder().control(5)).control(2).fill({{25, 24}}).finish();
  EXPECT_EQ(Count(Render(c), PicScreen::Control, 2), 8 * 6);
  // With visual and priority on, pixels drawn on either screen stop it.
  const Bytes both = Box(PicStreamBuilder().control(5)).controlOff().visual(1).priority(1).fill({{25, 24}}).finish();
  EXPECT_EQ(Count(Render(both), PicScreen::Priority, 1), kScreenSize);
}

TEST(Fill, StartingOnADrawnPixelDoesNothing) {
  const Bytes s = Box(PicStreamBuilder().visual(0)).visual(4).fill({{20, 20}}).finish();
  EXPECT_EQ(Count(Render(s), PicScreen::Visual, 4), 0);
  const Bytes outside = PicStreamBuilder().visual(4).fill({{320, 10}, {10, 190}}).finish();
  EXPECT_EQ(Count(Render(outside), PicScreen::Visual, 4), 0);
}

TEST(Fill, WithEveryScreenOffChangesNothing) {
  const Bytes s = Box(PicStreamBuilder().visual(0)).visualOff().fill({{25, 24}, {5, 5}}).finish();
  const PictureRender p = Render(s);
  const PictureRender box = Render(Box(PicStreamBuilder().visual(0)).finish());
  for (int screen = 0; screen < 4; ++screen) EXPECT_EQ(p.screens[size_t(screen)], box.screens[size_t(screen)]);
}

// A white box outline (code 31, 0xFF) around (20, 20)-(29, 27), then a red fill started on the outline.
Bytes FillFromWhiteOutline() {
  return Box(PicStreamBuilder().visual(31)).visual(4).fill({{20, 20}}).finish();
}

TEST(Fill, MayStartOnADrawnWhitePixelOnlyInSci0) {
  const PictureRender sci0 = Render(FillFromWhiteOutline(), PicFormat::Sci0);
  // White pixels stay fillable: the fill spreads over the outline and the whole screen.
  EXPECT_EQ(Count(sci0, PicScreen::Visual, 4), kScreenSize);
  for (PicFormat f : {PicFormat::Sci1Ega, PicFormat::Amiga}) {
    const PictureRender later = Render(FillFromWhiteOutline(), f);
    EXPECT_EQ(Count(later, PicScreen::Visual, 4), 0) << int(f);
  }
  // The white rule needs visual drawing on: with priority alone the outline's pixel is drawn.
  const Bytes priorityOnly = Box(PicStreamBuilder().visual(31).priority(2)).visualOff().fill({{20, 20}}).finish();
  EXPECT_EQ(Count(Render(priorityOnly), PicScreen::Priority, 2), 32);  // the outline alone
}

TEST(Fill, AWhiteFillEndsWhenItsStackIsFull) {
  // Every filled pixel stays white and fillable, so only the 60800-point stack ends it.
  const PictureRender p = Render(PicStreamBuilder().visual(31).priority(6).fill({{160, 95}}).finish());
  // Each plotted pixel pushes its still-white neighbours again, so the stack fills after the
  // fill has reached only a few hundred distinct pixels; the exact number follows from the
  // push order (up, left, right, down) and changes if that order does.
  EXPECT_EQ(Count(p, PicScreen::Priority, 6), 254);
  EXPECT_EQ(Count(p, PicScreen::Visual, 15), kScreenSize);
  // A half-white dither keeps every other pixel fillable: the stack fills much later.
  const PictureRender half = Render(PicStreamBuilder().visual(25).priority(6).fill({{160, 95}}).finish());  // 0xF9
  EXPECT_EQ(Count(half, PicScreen::Priority, 6), 48709);
}

TEST(Fill, TakesNeighboursUpLeftRightDownFromAStack) {
  // With room for three steps the fill plots its start, then the pixel below it (pushed last,
  // taken first), then the one below that.
  const Bytes s = PicStreamBuilder().visual(4).fill({{50, 50}}).finish();
  const PictureRender p = renderPicture(testing::Make(s), 0, RenderLimits{3});
  EXPECT_EQ(Drawn(p, PicScreen::Visual, 15), (std::vector<PicPoint>{{50, 50}, {50, 51}, {50, 52}}));
  // At the bottom edge there is no pixel below: the right neighbour comes next.
  const Bytes bottom = PicStreamBuilder().visual(4).fill({{50, 189}}).finish();
  const PictureRender q = renderPicture(testing::Make(bottom), 0, RenderLimits{3});
  EXPECT_EQ(Drawn(q, PicScreen::Visual, 15), (std::vector<PicPoint>{{50, 189}, {51, 189}, {52, 189}}));
}

TEST(Fill, AFillOutOfStepsKeepsWhatItDrew) {
  const Bytes s = Box(PicStreamBuilder().visual(0)).visual(4).fill({{25, 24}}).visual(2).fill({{5, 5}}).finish();
  const PictureRender p = renderPicture(testing::Make(s), 0, RenderLimits{10});
  EXPECT_EQ(Count(p, PicScreen::Visual, 4), 10);
  EXPECT_EQ(Count(p, PicScreen::Visual, 2), 10);
}

TEST(Fill, DithersByPosition) {
  const PictureRender p = Render(Box(PicStreamBuilder().visual(0)).visual(33).fill({{25, 24}}).finish());  // 0x91
  EXPECT_EQ(Rows(p, PicScreen::Visual, 21, 21, 4, 2, 15), (std::vector<std::string>{"1919", "9191"}));
}

}  // namespace
}  // namespace kestrane
