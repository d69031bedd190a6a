/*
 * Gives the view animator its tick length and steps a cel index round a loop.
 */
#include "core/raster/animation_frames.h"

#include <algorithm>

namespace kestrane {

// A speed of 0 gives 100 ms, and 15 gives 1000.
int AnimationInterval(int speed) { return std::clamp(speed, kMinAnimationSpeed, kMaxAnimationSpeed) * 100; }

int FrameSequence::advance() {
  const int shown = m_frame;
  m_frame = (m_frame + 1) % m_count;
  return shown;
}

void FrameSequence::seek(int frame) { m_frame = std::clamp(frame, 0, m_count - 1); }

}  // namespace kestrane
