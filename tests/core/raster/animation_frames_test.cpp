// The view animator's frame sequence and tick lengths.
#include <gtest/gtest.h>

#include <vector>

#include "core/raster/animation_frames.h"

namespace kestrane {
namespace {

// advance() returns the frame for this tick and then moves on; a fresh sequence starts at 0.
std::vector<int> Ticks(FrameSequence& frames, int ticks) {
  std::vector<int> shown;
  for (int i = 0; i < ticks; ++i) shown.push_back(frames.advance());
  return shown;
}

TEST(FrameSequence, GoesRoundTheLoop) {
  FrameSequence three(3);
  EXPECT_EQ(Ticks(three, 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(three.next(), 1);
  FrameSequence one(1);
  EXPECT_EQ(Ticks(one, 3), (std::vector<int>{0, 0, 0}));
  FrameSequence none(0);  // a loop without cels still ticks on its one empty frame
  EXPECT_EQ(Ticks(none, 2), (std::vector<int>{0, 0}));
}

TEST(FrameSequence, SeekingShowsThatFrameThenGoesOn) {
  FrameSequence four(4);
  Ticks(four, 1);
  // Seeking sets the frame the next tick shows; 9 of 4 frames lands on the last, -1 on the first.
  four.seek(2);
  EXPECT_EQ(Ticks(four, 3), (std::vector<int>{2, 3, 0}));
  four.seek(9);
  EXPECT_EQ(four.next(), 3);
  four.seek(-1);
  EXPECT_EQ(four.next(), 0);
}

TEST(AnimationInterval, HundredMillisecondsASpeedStep) {
  // Speeds are clamped to 1..10 before the 100 ms step: 0 and -4 give 100, and 11 gives 1000.
  const std::pair<int, int> cases[] = {{1, 100}, {2, 200}, {10, 1000}, {0, 100}, {11, 1000}, {-4, 100}};
  for (const auto& [speed, ms] : cases) EXPECT_EQ(AnimationInterval(speed), ms) << speed;
}

}  // namespace
}  // namespace kestrane
