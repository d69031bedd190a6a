// The editor's edits of the command stream: the clicks of each tool with their exact bytes,
// pattern changes, delete, crop, stepping and undoing splices.
#include <gtest/gtest.h>

#include <functional>

#include "core/pictures/command_listing.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_click.h"
#include "core/pictures/pic_edit.h"

namespace kestrane {
namespace {

// The new picture is therefore 178 bytes long, and added() counts from this offset.
constexpr uint16_t kNewEnd = 177;  // the 0xFF of the new picture

Picture NewPicture() {
  SilentHost quiet;
  return *CreatePicture(NewPictureStream(), PicEditMode::Editor, PicFormat::Sci0, quiet);
}

// Clicks `points` with `tool` as the editor does: each click's bytes go in at the position.
struct Clicker {
  Picture picture = NewPicture();
  // Carries the in-progress tool between clicks, so another click with the same tool extends the
  // command instead of starting a new one.
  PicClickState state;
  uint8_t texture = 0;

  Clicker& click(PicTool tool, std::initializer_list<PicPoint> points) {
    for (PicPoint p : points) {
      // The pattern flags in force at the position decide what the click writes, such as the
      // texture bytes of textured pens.
      const PicClick c = ClickRule(tool, state, p, PatternFlagsAt(picture.data, picture.position, picture.format), texture);
      // Inserting moves the position past the new bytes, as the listing test's kNewEnd + 7 shows,
      // so the next click writes after them.
      ApplySplice(picture, *InsertAtPosition(picture, c.bytes));
      state = c.state;
    }
    return *this;
  }
  Clicker& rightClick() {
    // Clearing the in-progress tool makes the next click begin a fresh command.
    state.inProgress = PicTool::Off;
    return *this;
  }
  Clicker& pattern(uint8_t flags) {
    state.inProgress = PicTool::Off;
    // When ChangePattern returns nothing, the picture is left as it is.
    if (auto s = ChangePattern(picture, flags)) ApplySplice(picture, *s);
    return *this;
  }
  // The bytes added to the new picture, without the final 0xFF.
  Bytes added() const { return Bytes(picture.data.begin() + kNewEnd, picture.data.end() - 1); }
};

struct ClickCase {
  const char* name;
  PicTool tool;
  std::vector<PicPoint> points;
  Bytes expected;
};

TEST(PicEditClicks, EachToolWritesItsBytes) {
  // Click steps are limited to 111 on both axes: the short line's x step of 200 becomes 0x6F, the
  // near pen's y step of 190 becomes 111, and 0xD0 is y -80. The tiny line's -10 and +10 become
  // nibbles E (-6) and 7. A tool's first click writes its command byte, a 0 prefix and the point,
  // and later clicks add only a point.
  const ClickCase cases[] = {
      {"two line clicks", PicTool::Line, {{10, 10}, {20, 15}}, {0xF6, 0x00, 0x0A, 0x0A, 0x00, 0x14, 0x0F}},
      {"one line click writes nothing yet", PicTool::Line, {{10, 10}}, {}},
      {"short line clamped to 111", PicTool::ShortLine, {{100, 100}, {300, 20}}, {0xF5, 0x00, 100, 100, 0xD0, 0x6F}},
      {"short line upwards past 111", PicTool::ShortLine, {{10, 180}, {10, 0}}, {0xF5, 0x00, 10, 180, 0xEF, 0x00}},
      {"tiny line clamped to 6 and 7", PicTool::TinyLine, {{50, 50}, {40, 60}}, {0xF7, 0x00, 50, 50, 0xE7}},
      {"a point at x 260 has the high prefix", PicTool::Line, {{0, 0}, {260, 5}}, {0xF6, 0, 0, 0, 0x10, 4, 5}},
      {"fill clicks share one command", PicTool::Fill, {{1, 2}, {3, 4}}, {0xF8, 0, 1, 2, 0, 3, 4}},
      {"pen", PicTool::Pen, {{1, 2}, {300, 4}}, {0xFA, 0, 1, 2, 0x10, 44, 4}},
      {"near pen steps", PicTool::NearPen, {{10, 10}, {5, 200}}, {0xFD, 0, 10, 10, 111, 0xFB}},
      {"close pen steps", PicTool::ClosePen, {{10, 10}, {0, 0}}, {0xF4, 0, 10, 10, 0xEF}},
      {"third line click adds a point only", PicTool::Line, {{1, 1}, {2, 2}, {3, 3}},
       {0xF6, 0, 1, 1, 0, 2, 2, 0, 3, 3}},
  };
  for (const ClickCase& c : cases) {
    // Each case gets a fresh Clicker, so it starts from the new picture with no command in
    // progress.
    Clicker k;
    for (PicPoint p : c.points) k.click(c.tool, {p});
    EXPECT_EQ(k.added(), c.expected) << c.name;
  }
}

TEST(PicEditClicks, TheListingShowsTheLineClicked) {
  Clicker k;
  k.click(PicTool::Line, {{10, 10}, {20, 15}});
  const auto listing = ListCommands(k.picture.data, k.picture.length(), k.picture.format);
  // 0x00B1 is 177, the kNewEnd offset where the line went in.
  EXPECT_EQ(listing.commands.back().text(), "00B1: Line (10,10)(20,15)");
  EXPECT_EQ(k.picture.position, kNewEnd + 7);
}

TEST(PicEditClicks, ARightClickStartsANewCommand) {
  Clicker k;
  k.click(PicTool::Fill, {{1, 2}}).rightClick().click(PicTool::Fill, {{3, 4}});
  // After the right click, the second fill opens its own 0xF8.
  EXPECT_EQ(k.added(), Bytes({0xF8, 0, 1, 2, 0xF8, 0, 3, 4}));
}

TEST(PicEditClicks, AnotherToolStartsANewCommand) {
  Clicker k;
  k.click(PicTool::Pen, {{1, 2}}).click(PicTool::Fill, {{3, 4}}).click(PicTool::Pen, {{5, 6}});
  EXPECT_EQ(k.added(), Bytes({0xFA, 0, 1, 2, 0xF8, 0, 3, 4, 0xFA, 0, 5, 6}));
}

TEST(PicEditClicks, TexturedPensWriteTheTextureBeforeEachPoint) {
  Clicker k;
  k.texture = 9;
  // Bit 0x20 of the pattern marks a textured pen, as the delete test's four bytes a point show;
  // texture 9 is written as 18.
  k.pattern(0x23).click(PicTool::NearPen, {{10, 10}, {12, 8}});
  // The new picture ends with 0xFC, so the pattern goes in; then texture 18 before each point.
  EXPECT_EQ(k.added(), Bytes({0xF9, 0x23, 0xFD, 18, 0, 10, 10, 18, 0x82, 2}));
}

TEST(PicEditPattern, AChangeRightAfterAPatternReplacesItsArgument) {
  Clicker k;
  // A change right after a pattern command rewrites that command's argument rather than adding a
  // second pair.
  k.pattern(0x01).pattern(0x12);
  EXPECT_EQ(k.added(), Bytes({0xF9, 0x12}));
  // With a pen command in between, the next change appends a new 0xF9 pair.
  k.click(PicTool::Pen, {{1, 1}}).pattern(0x02);
  EXPECT_EQ(k.added(), Bytes({0xF9, 0x12, 0xFA, 0, 1, 1, 0xF9, 0x02}));
}

TEST(PicEditPattern, AtPositionZeroThePairIsInserted) {
  Picture p = NewPicture();
  p.position = 0;
  ApplySplice(p, *ChangePattern(p, 0x05));
  // The pair goes before the new picture's first byte, 0xFE, and the position moves past it to 2.
  EXPECT_EQ(Bytes(p.data.begin(), p.data.begin() + 3), Bytes({0xF9, 0x05, 0xFE}));
  EXPECT_EQ(p.position, 2);
}

TEST(PicEditStep, BackFromTheEndAndForwardFromTheStart) {
  Picture p = NewPicture();
  // From the end, stepping back lands on 176, the start of the last command before the 0xFF.
  EXPECT_EQ(StepBack(p), 176);
  p.position = 0;
  // The first command spans offsets 0 to 42.
  EXPECT_EQ(StepForward(p), 43);
  EXPECT_EQ(StepBack(p), 0);
  p.position = kNewEnd;
  // At the 0xFF there is nothing to step forward to.
  EXPECT_EQ(StepForward(p), kNewEnd);
  // From inside a command: back to its start, forward to its end.
  p.position = 50;
  EXPECT_EQ(StepBack(p), 43);
  EXPECT_EQ(StepForward(p), 86);
}

TEST(PicEditDelete, RemovesTheCommandAtThePositionMeasuredWithItsPattern) {
  Clicker k;
  k.pattern(0x20).click(PicTool::Pen, {{1, 1}, {2, 2}}).rightClick().click(PicTool::Fill, {{3, 3}});
  Picture& p = k.picture;
  // The pattern sits at kNewEnd and kNewEnd + 1, and the pen starts at kNewEnd + 2 with 1 + 2 × 4
  // bytes.
  p.position = kNewEnd + 2;  // the textured pen: 4 bytes a point
  // The pen's length is measured with the pattern in force there, so all nine of its bytes go.
  ApplySplice(p, *DeleteAtPosition(p));
  EXPECT_EQ(k.added(), Bytes({0xF9, 0x20, 0xF8, 0, 3, 3}));
  // The position stays where the pen was, which now holds the fill.
  EXPECT_EQ(p.position, kNewEnd + 2);
  p.position = p.length() - 1;
  // The final 0xFF cannot be deleted.
  EXPECT_FALSE(DeleteAtPosition(p));
}

TEST(PicEditCrop, EverythingFromThePositionGoes) {
  Picture p = NewPicture();
  p.position = 43;
  ApplySplice(p, *CropAtPosition(p));
  // Offsets 0 to 42 stay and a new 0xFF is added, making 44 bytes.
  EXPECT_EQ(p.length(), 44);
  EXPECT_EQ(p.data.back(), 0xFF);
  // Cropping at the 0xFF itself would change nothing, so no splice is returned.
  EXPECT_FALSE(CropAtPosition(p));
  p.position = 0;
  ApplySplice(p, *CropAtPosition(p));
  EXPECT_EQ(p.data, Bytes({0xFF}));
}

TEST(PicEditSplice, InversesRestoreTheExactStream) {
  Clicker k;
  k.click(PicTool::Line, {{10, 10}, {20, 15}}).pattern(0x11);
  Picture& p = k.picture;
  const Bytes before = p.data;
  const uint16_t position = p.position;
  std::vector<PicSplice> done;
  // The first edit rewrites the 0x11 argument, the delete removes the line at kNewEnd, and the
  // crop drops everything from there on.
  const std::function<std::optional<PicSplice>()> edits[] = {
      [&] { return ChangePattern(p, 0x13); },
      [&] {
        p.position = kNewEnd;
        return DeleteAtPosition(p);
      },
      [&] { return CropAtPosition(p); },
  };
  for (const auto& make : edits) {
    const std::optional<PicSplice> edit = make();
    ASSERT_TRUE(edit);
    ApplySplice(p, *edit);
    done.push_back(*edit);
  }
  EXPECT_EQ(p.data.back(), 0xFF);
  // Inverses are applied newest first, because each splice was made against the stream left by the
  // ones before it.
  for (auto it = done.rbegin(); it != done.rend(); ++it) ApplySplice(p, it->inverse());
  EXPECT_EQ(p.data, before);
  EXPECT_EQ(p.position, position);

}

TEST(PicEditLimit, InsertionsPastTheBufferAreRefused) {
  Picture p = NewPicture();
  // Pads with 0xF1 bytes so the stream is two bytes short of kMaxEditedPicture.
  p.data.insert(p.data.begin(), kMaxEditedPicture - p.data.size() - 2, 0xF1);
  p.position = p.length() - 1;
  const uint8_t two[] = {0xF1, 0xF3}, three[] = {0xF1, 0xF3, 0xFC};
  EXPECT_TRUE(InsertAtPosition(p, two));
  // Three bytes would go one past kMaxEditedPicture, so the insertion is refused.
  EXPECT_FALSE(InsertAtPosition(p, three));
}

TEST(PicEditSnap, ShiftSnapsToEightDirections) {
  struct Case {
    PicPoint mouse;
    PicPoint snapped;
    int angle;
  };
  // Angles go clockwise from straight up, in screen coordinates where y grows downward.
  const PicPoint last{100, 100};
  const Case cases[] = {
      {{110, 83}, {113, 87}, 45},   // 30 degrees: up and to the right
      {{101, 50}, {100, 50}, 0},     // nearly up
      {{150, 95}, {150, 100}, 90},   // nearly right
      {{120, 121}, {120, 120}, 135},
      {{98, 160}, {100, 160}, 180},
      {{80, 121}, {80, 120}, 225},
      {{40, 104}, {40, 100}, 270},
      {{89, 90}, {90, 90}, 315},
  };
  for (const Case& c : cases) {
    // Mouse (110,83) is 10 right and 17 up of the last point; snapped to 45 degrees it becomes 13
    // right and 13 up.
    const SnappedPoint s = SnapToDirection(last, c.mouse);
    EXPECT_EQ(s.point, c.snapped) << c.mouse.x << "," << c.mouse.y;
    EXPECT_EQ(s.angle, c.angle) << c.mouse.x << "," << c.mouse.y;
  }
}

TEST(PicEditBands, PriorityBandOfRows) {
  // Rows 0 to 41 are band 0 and row 42 starts band 1; rows from 180 to the bottom row, 189, all
  // stay in band 14.
  const std::pair<int, int> cases[] = {{0, 0}, {41, 0}, {42, 1}, {100, 6}, {180, 14}, {181, 14}, {189, 14}};
  for (auto [y, band] : cases) EXPECT_EQ(PriorityBand(y), band) << y;
}

}  // namespace
}  // namespace kestrane
