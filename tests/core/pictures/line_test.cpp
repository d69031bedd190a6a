#include <cstdlib>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "render_helpers.h"

namespace kestrane {
namespace {

using testing::Drawn;
using testing::Render;

std::vector<PicPoint> LinePixels(PicPoint from, PicPoint to) {
  return Drawn(Render(PicStreamBuilder().visual(0).line({from, to}).finish()), PicScreen::Visual, 15);
}

TEST(Line, StepsAlongTheLongerAxis) {
  using V = std::vector<PicPoint>;
  EXPECT_EQ(LinePixels({10, 10}, {13, 11}), (V{{10, 10}, {11, 10}, {12, 11}, {13, 11}}));
  EXPECT_EQ(LinePixels({13, 11}, {10, 10}), (V{{10, 10}, {11, 10}, {12, 11}, {13, 11}}));
  EXPECT_EQ(LinePixels({5, 5}, {5, 5}), (V{{5, 5}}));
  EXPECT_EQ(LinePixels({0, 0}, {3, 3}), (V{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(LinePixels({3, 0}, {0, 3}), (V{{3, 0}, {2, 1}, {1, 2}, {0, 3}}));
  // Steep: y is the major axis; the error starts at D - 1.
  EXPECT_EQ(LinePixels({20, 20}, {21, 24}), (V{{20, 20}, {20, 21}, {21, 22}, {21, 23}, {21, 24}}));
  EXPECT_EQ(LinePixels({7, 3}, {2, 3}), (V{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}));
}

TEST(Line, DropsPointsOffTheScreenWithoutWrapping) {
  using V = std::vector<PicPoint>;
  // A medium step to the left of x = 0 gives negative x: those points fall out.
  const Bytes s = PicStreamBuilder().visual(0).shortLine({{2, 100}, {-3, 100}}).finish();
  EXPECT_EQ(Drawn(Render(s), PicScreen::Visual, 15), (V{{0, 100}, {1, 100}, {2, 100}}));
  EXPECT_EQ(LinePixels({317, 189}, {322, 189}), (V{{317, 189}, {318, 189}, {319, 189}}));
  EXPECT_EQ(LinePixels({330, 10}, {400, 10}), V{});
}

// The line rule applied literally, step by step, with every point checked against the screen.
std::set<std::pair<int, int>> ReferenceLine(PicPoint a, PicPoint b) {
  std::set<std::pair<int, int>> out;
  const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  const bool xMajor = dx > dy;
  const long D = xMajor ? dx : dy, d = xMajor ? dy : dx;
  int x = a.x, y = a.y;
  const int sx = b.x < a.x ? -1 : 1, sy = b.y < a.y ? -1 : 1;
  long e = D - 1;
  auto plot = [&](int px, int py) {
    if (unsigned(px) < 320 && unsigned(py) < 190) out.insert({px, py});
  };
  plot(x, y);
  for (long k = 0; k < D; ++k) {
    if (xMajor) x += sx; else y += sy;
    e -= 2 * d;
    if (e < 0) {
      if (xMajor) y += sy; else x += sx;
      e += 2 * D;
    }
    plot(x, y);
  }
  return out;
}

TEST(Line, LongLinesFromFarAwayMatchTheStepByStepRule) {
  std::mt19937 random(7);
  // x stays below 3840: a larger x would make the first byte of its point an opcode.
  std::uniform_int_distribution<int> coord(0, 3839);
  for (int i = 0; i < 60; ++i) {
    const PicPoint a{coord(random), coord(random) % 600};
    // Every third line ends near the screen, so that many of them cross it.
    const PicPoint b = i % 3 ? PicPoint{coord(random), coord(random)} : PicPoint{coord(random) % 330, coord(random) % 200};
    const auto pixels = LinePixels(a, b);
    std::set<std::pair<int, int>> got;
    for (const PicPoint& p : pixels) got.insert({p.x, p.y});
    ASSERT_EQ(got, ReferenceLine(a, b)) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
  }
}

TEST(Line, ShortAndTinyLinesChainTheirSteps) {
  using V = std::vector<PicPoint>;
  const Bytes tiny = PicStreamBuilder().visual(0).tinyLine({{10, 10}, {12, 10}, {12, 12}}).finish();
  EXPECT_EQ(Drawn(Render(tiny), PicScreen::Visual, 15), (V{{10, 10}, {11, 10}, {12, 10}, {12, 11}, {12, 12}}));
  const Bytes medium = PicStreamBuilder().visual(0).shortLine({{10, 10}, {10, 12}, {8, 12}}).finish();
  EXPECT_EQ(Drawn(Render(medium), PicScreen::Visual, 15), (V{{10, 10}, {10, 11}, {8, 12}, {9, 12}, {10, 12}}));
}

}  // namespace
}  // namespace kestrane
