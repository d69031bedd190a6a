// The Resource Rebuilder's figures: the pie of new size against space freed and the size texts.
#include <gtest/gtest.h>

#include "core/dialogs/rebuild_figures.h"

namespace kestrane {
namespace {

struct PieCase {
  uint64_t oldTotal, newSize;
  int angle;  // the new size's sweep
};

TEST(RebuildFigures, ThePieSplitsAtTheNewSizesShare) {
  const PieCase cases[] = {
      {1000, 250, 90},  // a quarter kept
      {1000, 1000, 360},  // nothing freed
      {0, 0, 360},        // an empty game is all new size
      {3, 2, 240},
      {1000, 1, 0},       // the angle is truncated
  };
  for (const PieCase& c : cases) {
    const RebuildFigures f = FiguresOf(RebuildResult{c.oldTotal, c.newSize, int64_t(c.oldTotal) - int64_t(c.newSize)});
    EXPECT_EQ(f.pie1.start, 0) << c.oldTotal << " " << c.newSize;
    EXPECT_EQ(f.pie1.end, c.angle);
    EXPECT_EQ(f.pie1.sweep, c.angle);
    EXPECT_EQ(f.pie2.start, c.angle);
    EXPECT_EQ(f.pie2.sweep, 360 - c.angle);
    EXPECT_EQ(f.pie3.sweep, f.pie1.sweep);
    EXPECT_EQ(f.pie4.sweep, f.pie2.sweep);
  }
}

TEST(RebuildFigures, LabelsNameBothSizesTwoWays) {
  const RebuildFigures f = FiguresOf(RebuildResult{1236615, 2048, 1234567});
  EXPECT_EQ(f.label2, "2,048 bytes");
  EXPECT_EQ(f.label3, "2.00 KB");
  EXPECT_EQ(f.label5, "1,234,567 bytes");
  EXPECT_EQ(f.label4, "1205.63 KB");
  EXPECT_EQ(f.status, "Rebuilding Resources...Done!");
}

TEST(RebuildFigures, SizesInBytesAndKilobytes) {
  EXPECT_EQ(BytesLabel(0), "0 bytes");
  EXPECT_EQ(BytesLabel(999), "999 bytes");
  EXPECT_EQ(BytesLabel(1000), "1,000 bytes");
  EXPECT_EQ(BytesLabel(1234567), "1,234,567 bytes");
  EXPECT_EQ(BytesLabel(-2048), "-2,048 bytes");
  EXPECT_EQ(KilobytesLabel(2048), "2.00 KB");
  EXPECT_EQ(KilobytesLabel(1234567), "1205.63 KB");
}

}  // namespace
}  // namespace kestrane
