// Editing a view model: inserting and deleting loops and cels keeps indices in step, mirrors
// resolve to their source, and the refusals change nothing.
#include <gtest/gtest.h>

#include "core/raster/view_model.h"

namespace kestrane {
namespace {

// Loops 0..n-1, loop i with i + 1 cels of 1 x 1 whose pixel is 10 * i + j.
ViewModel Numbered(int n) {
  // Loop i gets i + 1 cels whose one pixel is 10 * i + j, so loop 2 holds 20, 21 and 22; a cel's
  // pixel shows which loop and slot it came from after a renumbering.
  ViewModel view;
  for (int i = 0; i < n; ++i) {
    // Position -1 appends, so loops are created in index order 0..n-1.
    ViewLoop& loop = InsertLoop(view, -1);
    for (int j = 0; j <= i; ++j) AddCel(view, loop, -1, uint8_t(10 * i + j), 1, 1);
  }
  return view;
}

// Reads the index field in the order the records are stored, not sorted. This shows where a record
// sits as well as which index it carries.
std::vector<int> ListIndices(const ViewModel& view) {
  std::vector<int> out;
  for (const ViewLoop& l : view.loops) out.push_back(l.index);
  return out;
}

TEST(ViewModelLoops, InsertInTheMiddleMovesLaterLoopsAndTheirCelsUp) {
  ViewModel view = Numbered(3);
  // Loop 2 becomes a mirror of loop 1, so the insertion below must also renumber the mirror's
  // link.
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 2), 1));
  // Inserting at 1 gives old loop 1 index 2 and old loop 2 index 3. The new record takes index 1
  // but is stored last, hence the 0, 2, 3, 1 order.
  ViewLoop& added = InsertLoop(view, 1);
  EXPECT_EQ(added.index, 1);
  EXPECT_TRUE(added.cels.empty());
  EXPECT_EQ(ListIndices(view), (std::vector<int>{0, 2, 3, 1}));  // the record goes at the end
  // The cels of the moved loop carry their loop's new index, not the old 1.
  EXPECT_EQ(FindLoop(view, 2)->cels.at(1).loopIndex, 2);
  EXPECT_EQ(FindLoop(view, 3)->mirrorOf, 2);  // the mirror follows its source
  EXPECT_EQ(view.loopCount(), 4);
}

// Any position below zero or at or beyond the count of 3 appends, so the new loop's index is 3.
TEST(ViewModelLoops, InsertAtMinusOneOrPastTheEndAppends) {
  for (int position : {-1, 3, 99}) {
    ViewModel view = Numbered(3);
    EXPECT_EQ(InsertLoop(view, position).index, 3) << position;
  }
}

TEST(ViewModelLoops, DeleteMovesLaterLoopsDown) {
  ViewModel view = Numbered(3);
  // Loop 0 goes, so old loop 2 (pixels 20, 21, 22) becomes index 1. Its third cel keeps pixel 22
  // but now records loop index 1.
  ASSERT_TRUE(DeleteLoop(view, 0));
  EXPECT_EQ(ListIndices(view), (std::vector<int>{0, 1}));
  EXPECT_EQ(FindLoop(view, 1)->cels.at(2).pixels, Bytes{22});
  EXPECT_EQ(FindLoop(view, 1)->cels.at(2).loopIndex, 1);
}

TEST(ViewModelLoops, DeleteIsRefusedWhileAnotherLoopMirrorsIt) {
  ViewModel view = Numbered(3);
  // Loop 2 mirrors loop 0, which pins loop 0 in place.
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 2), 0));
  EXPECT_FALSE(DeleteLoop(view, 0));
  EXPECT_EQ(view.loopCount(), 3);
  // Deleting loop 1 is allowed. The mirror drops from index 2 to 1, and its link stays 0 because
  // its source lay before the deleted loop.
  EXPECT_TRUE(DeleteLoop(view, 1));
  EXPECT_EQ(FindLoop(view, 1)->mirrorOf, 0);
  // An index with no loop is refused rather than ignored.
  EXPECT_FALSE(DeleteLoop(view, 7));
}

TEST(ViewModelCels, AddFillsTheCelWithItsColour) {
  ViewModel view = Numbered(1);
  // Arguments after the loop are position 0, colour 4, width 3 and height 2. So the cel has 3 * 2
  // = 6 pixels of 4, and the colour also becomes its transparent value.
  ViewCel* cel = AddCel(view, view.loops[0], 0, 4, 3, 2);
  ASSERT_TRUE(cel);
  EXPECT_EQ(cel->pixels, Bytes(6, 4));
  EXPECT_EQ(cel->transparent, 4);
  EXPECT_EQ(cel->extra, 0);
  EXPECT_EQ(cel->xShift, 0);
  // The cel that was at slot 0 (pixel 0) moves to slot 1 and takes cel index 1.
  EXPECT_EQ(view.loops[0].cels.at(1).pixels, Bytes{0});
  EXPECT_EQ(view.loops[0].cels.at(1).celIndex, 1);
}

TEST(ViewModelCels, AddAndDeleteThroughAMirrorWorkOnItsSource) {
  // Loop 0 holds one cel (pixel 0) and loop 1 holds two (pixels 10 and 11).
  ViewModel view = Numbered(2);
  ViewLoop& mirror = *FindLoop(view, 0);
  ASSERT_TRUE(MirrorLoop(view, mirror, 1));
  // Mirroring drops the mirror's own cels; the reference taken before the call is only read here.
  EXPECT_TRUE(mirror.cels.empty());
  // Adding through mirror loop 0 at slot 1 puts the cel into loop 1, giving 10, 7, 11.
  AddCel(view, *FindLoop(view, 0), 1, 7, 1, 1);
  EXPECT_EQ(FindLoop(view, 1)->celCount(), 3);
  EXPECT_EQ(FindCel(view, *FindLoop(view, 0), 1)->pixels, Bytes{7});
  // Deleting slot 0 through the mirror removes the source's pixel 10, so 7 moves to slot 0 with
  // cel index 0.
  EXPECT_TRUE(DeleteCel(view, *FindLoop(view, 0), 0));
  EXPECT_EQ(FindLoop(view, 1)->cels.at(0).pixels, Bytes{7});
  EXPECT_EQ(FindLoop(view, 1)->cels.at(0).celIndex, 0);
  EXPECT_FALSE(DeleteCel(view, *FindLoop(view, 0), 5));
}

TEST(ViewModelMirrors, UnmirrorCopiesTheSourcesCelsFlipped) {
  ViewModel view;
  // Loop 0 gets one 3 x 1 cel whose pixels are then set to 1, 2, 3; loop 1 is left empty.
  AddCel(view, InsertLoop(view, -1), -1, 0, 3, 1)->pixels = {1, 2, 3};
  InsertLoop(view, -1);
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 1), 0));
  UnmirrorLoop(view, *FindLoop(view, 1));
  const ViewLoop& loop = *FindLoop(view, 1);
  EXPECT_FALSE(loop.mirrorOf);
  ASSERT_EQ(loop.celCount(), 1);
  // Each row of the copy is reversed: 1, 2, 3 becomes 3, 2, 1. The copied cel records the mirror's
  // loop index 1, and the source keeps its pixels unflipped.
  EXPECT_EQ(loop.cels[0].pixels, (Bytes{3, 2, 1}));
  EXPECT_EQ(loop.cels[0].loopIndex, 1);
  EXPECT_EQ(FindLoop(view, 0)->cels[0].pixels, (Bytes{1, 2, 3}));
}

TEST(ViewModelMirrors, MirroringIsOneLevelDeep) {
  ViewModel view = Numbered(3);
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 1), 0));
  EXPECT_FALSE(MirrorLoop(view, *FindLoop(view, 2), 1));  // 1 is a mirror
  EXPECT_FALSE(MirrorLoop(view, *FindLoop(view, 0), 2));  // 0 is mirrored
  EXPECT_FALSE(MirrorLoop(view, *FindLoop(view, 2), 2));  // itself
  EXPECT_FALSE(MirrorLoop(view, *FindLoop(view, 2), 9));  // missing
  // The refused calls left loop 2's three cels in place, so a refusal drops nothing.
  EXPECT_EQ(FindLoop(view, 2)->celCount(), 3);
}

TEST(ViewModelLookups, MaxSizeAndPositions) {
  ViewModel view;
  ViewLoop& loop = InsertLoop(view, -1);
  AddCel(view, loop, -1, 0, 5, 2);
  AddCel(view, loop, -1, 0, 3, 9);
  // Width and height are maxima taken separately: 5 comes from the first cel and 9 from the
  // second.
  EXPECT_EQ(LoopMaxSize(view, loop).width, 5);
  EXPECT_EQ(LoopMaxSize(view, loop).height, 9);
  InsertLoop(view, -1);
  // A loop with no cels reports zero.
  EXPECT_EQ(LoopMaxSize(view, *FindLoop(view, 1)).width, 0);
  // LoopAt and CelAt look up by position and give null past the end; FindCel gives null for a
  // negative cel index.
  EXPECT_EQ(LoopAt(view, 1)->index, 1);
  EXPECT_FALSE(LoopAt(view, 2));
  EXPECT_EQ(CelAt(*LoopAt(view, 0), 1)->height, 9);
  EXPECT_FALSE(CelAt(*LoopAt(view, 0), 2));
  EXPECT_FALSE(FindCel(view, *LoopAt(view, 0), -1));
}

}  // namespace
}  // namespace kestrane
