// The cel export's sheet: its size from the loops' largest cels and the spacing, each cel
// centred in its column on the row's base line, mirror loops flipped, pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/raster/cel_sheet.h"

namespace kestrane {
namespace {

// A cel of the size whose pixels are all `colour`.
void Cel(ViewModel& view, int loop, int width, int height, uint8_t colour) {
  AddCel(view, *FindLoop(view, loop), -1, colour, uint16_t(width), uint16_t(height));
}

// The sheet as rows of hex digits.
std::vector<std::string> Rows(const DisplayBitmap& sheet) {
  std::vector<std::string> rows;
  for (int y = 0; y < sheet.height; ++y) {
    std::string row;
    for (int x = 0; x < sheet.width; ++x) row += "0123456789abcdef"[sheet.pixels[size_t(y * sheet.width + x)] & 15];
    rows.push_back(row);
  }
  return rows;
}

struct SizeCase {
  const char* name;
  std::vector<std::vector<std::pair<int, int>>> loops;  // cel sizes per loop
  std::optional<int> only;
  int spacing;
  int width, height;
};

class CelSheetSize : public testing::TestWithParam<SizeCase> {};

TEST_P(CelSheetSize, FollowsTheLargestCelsAndTheSpacing) {
  const SizeCase& c = GetParam();
  ViewModel view;
  for (size_t l = 0; l < c.loops.size(); ++l) {
    InsertLoop(view, -1);
    for (const auto& [w, h] : c.loops[l]) Cel(view, int(l), w, h, 1);
  }
  const DisplayBitmap sheet = CelSheet(view, c.only, c.spacing);
  EXPECT_EQ(sheet.width, c.width);
  EXPECT_EQ(sheet.height, c.height);
  EXPECT_EQ(sheet.pixels.size(), size_t(c.width * c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CelSheetSize,
    testing::Values(
        // Three cels, the widest 12 and the highest 20: 1 + 3 x 13 by 1 + 21.
        SizeCase{"OneLoopOfThree", {{{12, 5}, {4, 20}, {7, 7}}}, std::nullopt, 1, 40, 22},
        SizeCase{"TwoLoopsTheWidestRowWins", {{{3, 3}}, {{2, 4}, {2, 2}}}, std::nullopt, 2, 2 + 8, 2 + 5 + 6},
        SizeCase{"CurrentLoopOnly", {{{3, 3}}, {{2, 4}, {2, 2}}}, 1, 2, 2 + 8, 2 + 6},
        SizeCase{"NoSpacing", {{{3, 3}, {1, 1}}}, std::nullopt, 0, 6, 3},
        SizeCase{"NegativeSpacingCountsAsNone", {{{3, 3}, {1, 1}}}, std::nullopt, -5, 6, 3}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(CelSheet, CelsAreCentredOnTheBaseLineAndMirrorsFlipped) {
  ViewModel view;
  InsertLoop(view, -1);
  Cel(view, 0, 3, 2, 1);
  Cel(view, 0, 1, 3, 2);
  FindLoop(view, 0)->cels[0].pixels = {1, 1, 4, 1, 1, 1};  // a mark at the top right
  InsertLoop(view, -1);
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 1), 0));
  const DisplayBitmap sheet = CelSheet(view, std::nullopt, 1);
  // Columns 3 wide, rows 3 high; the 1-wide cel sits in the middle of its column, the
  // 2-high cel on the base line.
  EXPECT_EQ(Rows(sheet), (std::vector<std::string>{
                             "000000000",
                             "000000200",
                             "011400200",
                             "011100200",
                             "000000000",
                             "000000200",
                             "041100200",
                             "011100200",
                             "000000000",
                         }));
  EXPECT_EQ(sheet.palette, ViewSystemPalette(view));
}

TEST(CelSheet, UsesTheViewsOwnPalette) {
  ViewModel view;
  view.palette = DefaultPalette();
  view.palette->entries[7] = {1, 10, 20, 30};
  InsertLoop(view, -1);
  Cel(view, 0, 1, 1, 7);
  const DisplayBitmap sheet = CelSheet(view, std::nullopt, 1);
  EXPECT_EQ(sheet.pixels[size_t(1 * sheet.width + 1)], 7);
  EXPECT_EQ(sheet.palette[7], 0x0A141Eu);
}

}  // namespace
}  // namespace kestrane
