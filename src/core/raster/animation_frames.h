#pragma once
// The view animator's timing and frames: a speed of 1 to 10 ticks every 100 to 1000 ms, and
// each tick shows one cel of the loop, going round.
namespace kestrane {

inline constexpr int kMinAnimationSpeed = 1;
inline constexpr int kMaxAnimationSpeed = 10;
inline constexpr int kDefaultAnimationSpeed = 2;

// The tick of a speed in milliseconds: 100 per step, the speed clamped to 1 ... 10.
int AnimationInterval(int speed);

// The cel each tick shows: the frame to show next runs 0, 1 ... count - 1, 0 ...
class FrameSequence {
 public:
  explicit FrameSequence(int count) : m_count(count < 1 ? 1 : count) {}
  // The frame to show now; the sequence moves on to the one after it.
  int advance();
  // The frame to show next becomes `frame` (kept within 0 ... count - 1).
  void seek(int frame);
  int next() const { return m_frame; }
  int count() const { return m_count; }

 private:
  int m_count;
  int m_frame = 0;
};

}  // namespace kestrane
