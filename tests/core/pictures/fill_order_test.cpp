// The fill against a plain walk of the same stack. Where the stack fills and where the steps
// run out depend on the exact order of pushes and pops, so the screens must match byte for
// byte on every kind of starting state.
#include <random>

#include <gtest/gtest.h>

#include "core/pictures/render_context.h"
#include "support/reference_fill.h"

namespace kestrane {
namespace {

using testing::ReferenceFill;

// A starting state: screens scattered with drawn pixels (noise of a chosen density, plus a few
// straight walls so that large regions and narrow passages both occur), white pixels among the
// drawn ones, and random drawing flags, colours, limits and format.
RenderContext RandomContext(std::mt19937& random) {
  auto below = [&](unsigned n) { return unsigned(random() % n); };
  // Any combination of the three screens' drawing bits.
  auto screens = [&] {
    const unsigned bits = below(8);
    return uint8_t(((bits & 1) ? DrawingFlags::Visual : 0) | ((bits & 2) ? DrawingFlags::Priority : 0) |
                   ((bits & 4) ? DrawingFlags::Control : 0));
  };
  RenderContext c = testing::BlankContext();
  c.format = below(3) == 0 ? PicFormat::Sci1Ega : PicFormat::Sci0;
  const unsigned density = std::array<unsigned, 5>{0, 2, 10, 35, 55}[below(5)];
  for (size_t i = 0; i < size_t(kScreenSize); ++i) {
    if (below(100) >= density) continue;
    c.coverage[i] = screens();
    c.drawn[i] = below(4) == 0 ? kWhite : uint8_t(below(15));
  }
  for (unsigned wall = below(6); wall > 0; --wall) {
    const bool across = below(2) == 0;
    const unsigned at = below(across ? kScreenHeight : kScreenWidth);
    const uint8_t flags = screens();
    for (int i = 0; i < (across ? kScreenWidth : kScreenHeight); ++i) {
      const size_t offset = across ? RenderContext::Offset(i, int(at)) : RenderContext::Offset(int(at), i);
      if (below(40) == 0) continue;  // a gap the fill may squeeze through
      c.coverage[offset] |= flags;
      c.drawn[offset] = uint8_t(below(15));
    }
  }
  c.drawingFlags = screens();
  // White in the fill's own colours keeps filled pixels fillable: the stack-full endings.
  const std::array<uint8_t, 4> colours{kWhite, 4, 9, 0};
  c.visualPixel = {colours[below(4)], colours[below(4)]};
  c.priorityColour = uint8_t(below(16));
  c.controlColour = uint8_t(below(16));
  c.limits.fillSteps = below(4) == 0 ? 1 + below(20000) : RenderLimits{}.fillSteps;
  return c;
}

TEST(FillOrder, MatchesTheReferenceWalkOnRandomStates) {
  std::mt19937 random(20261216);
  int stackFull = 0, outOfSteps = 0;
  for (int round = 0; round < 150; ++round) {
    RenderContext fast = RandomContext(random);
    RenderContext reference = fast;
    // Several fills in a row on the same context, as a picture does.
    for (int fill = 0; fill < 3; ++fill) {
      const PicPoint start{int(random() % kScreenWidth), int(random() % kScreenHeight)};
      FloodFill(fast, start);
      ReferenceFill(reference, start);
      ASSERT_EQ(fast.drawn, reference.drawn) << "round " << round << " fill " << fill;
      ASSERT_EQ(fast.priority, reference.priority) << "round " << round << " fill " << fill;
      ASSERT_EQ(fast.control, reference.control) << "round " << round << " fill " << fill;
      ASSERT_EQ(fast.coverage, reference.coverage) << "round " << round << " fill " << fill;
    }
    const bool whiteFill = fast.visualPixel[0] == kWhite || fast.visualPixel[1] == kWhite;
    stackFull += whiteFill && (fast.drawingFlags & DrawingFlags::Visual) != 0;
    outOfSteps += fast.limits.fillSteps < RenderLimits{}.fillSteps;
  }
  // The rounds must have reached both kinds of early ending.
  EXPECT_GT(stackFull, 10);
  EXPECT_GT(outOfSteps, 10);
}

}  // namespace
}  // namespace kestrane
