// The font tester's strip: characters drawn at the pen, the strip scrolled when one would pass
// the right edge, a character wider than the strip cut at its left edge, and codes past the
// font refused.
#include <gtest/gtest.h>

#include "core/raster/font_strip.h"

namespace kestrane {
namespace {

// A font of `count` slots, line height 2, whose character c is w x 2 of ink when listed.
FontModel Font(int count, std::initializer_list<std::pair<int, int>> widths) {
  FontModel font;
  font.charCount = uint16_t(count);
  font.lineHeight = 2;
  for (const auto& [code, w] : widths)
    font.chars.push_back({uint16_t(code), uint8_t(w), 2, Bytes(size_t(w) * 2, 1)});
  return font;
}

int Ink(const FontStrip& strip) {
  int ink = 0;
  for (uint8_t p : strip.pixels.pixels) ink += p;
  return ink;
}

struct PenCase {
  const char* name;
  std::vector<int> typed;
  int penX;
  int ink;  // inked pixels left on the strip
};

class FontStripPen : public testing::TestWithParam<PenCase> {};

TEST_P(FontStripPen, MovesByEachWidth) {
  const FontModel font = Font(128, {{'a', 5}, {'W', 100}, {'!', 1}});
  FontStrip strip = NewFontStrip(font);
  for (int c : GetParam().typed) TypeCharacter(strip, font, c);
  EXPECT_EQ(strip.penX, GetParam().penX);
  EXPECT_EQ(Ink(strip), GetParam().ink);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FontStripPen,
    testing::Values(PenCase{"Empty", {}, 0, 0}, PenCase{"OneCharacter", {'a'}, 5, 10},
                    PenCase{"ALine", {'a', '!', 'a'}, 11, 22},
                    // The third W reaches 300 >= 270: the strip scrolls by 300 - 269 = 31 and the pen
                    // stands at 169 before it, 269 after it.
                    PenCase{"ScrollsAtTheRightEdge", {'W', 'W', 'W'}, 269, 2 * 269},
                    PenCase{"ASlotWithoutACharacterIsWidthZero", {'a', 'b', 'a'}, 10, 20},
                    PenCase{"PastTheFontIsRefused", {'a', 128, 200}, 5, 10}),
    [](const testing::TestParamInfo<PenCase>& info) { return std::string(info.param.name); });

TEST(FontStrip, ScrollingKeepsWhatWasTyped) {
  FontModel font = Font(128, {{'a', 5}, {' ', 255}});
  font.chars[1].pixels.assign(font.chars[1].pixels.size(), 0);  // the space has no ink
  FontStrip strip = NewFontStrip(font);
  for (int c : {'a', ' ', 'a'}) TypeCharacter(strip, font, c);
  EXPECT_EQ(strip.pixels.at(4, 0), 1);
  EXPECT_EQ(strip.penX, 265);
  EXPECT_TRUE(TypeCharacter(strip, font, 'a'));  // 265 + 5 >= 270: scrolls by 1
  EXPECT_EQ(strip.pixels.at(3, 1), 1);
  EXPECT_EQ(strip.pixels.at(4, 0), 0);
  EXPECT_EQ(strip.pixels.at(259, 0), 1);
  EXPECT_EQ(strip.pixels.at(264, 0), 1);
  EXPECT_EQ(strip.pixels.at(269, 0), 0);
  EXPECT_EQ(strip.penX, 269);
  EXPECT_FALSE(TypeCharacter(strip, font, 128));
  EXPECT_EQ(strip.pixels.width, kFontStripWidth);
  EXPECT_EQ(strip.pixels.height, 2);
}

}  // namespace
}  // namespace kestrane
