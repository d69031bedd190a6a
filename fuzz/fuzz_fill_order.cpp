// The renderer's fill against the plain walk of the same stack, on screens and settings made
// from the input: the screens must match byte for byte after every fill.
#include <cstddef>
#include <cstdint>

#include "support/reference_fill.h"

namespace {

using namespace kestrane;

// Reads the input a byte at a time; zeros once it runs out.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  bool more() const { return m_at < m_size; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

uint8_t Screens(uint8_t bits) {
  return uint8_t(((bits & 1) ? DrawingFlags::Visual : 0) | ((bits & 2) ? DrawingFlags::Priority : 0) |
                 ((bits & 4) ? DrawingFlags::Control : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  RenderContext c = testing::BlankContext();
  const uint8_t setup = in.byte();
  c.format = (setup & 0x80) ? PicFormat::Sci1Ega : PicFormat::Sci0;
  // A small step limit now and then, so that fills also end by running out of steps.
  if (setup & 0x40) c.limits.fillSteps = 1u + uint32_t(in.byte()) * 64u + in.byte();
  // Rectangles drawn on the screens (x, y, width, height, screens, visual byte), then fills
  // (x, y, screens, two visual bytes) until the input ends.
  for (unsigned boxes = setup & 0x0F; boxes > 0; --boxes) {
    const int x0 = in.byte() % kScreenWidth, y0 = in.byte() % kScreenHeight;
    const int w = 1 + in.byte() % 64, h = 1 + in.byte() % 64;
    const uint8_t flags = Screens(in.byte()), visual = in.byte() & 0x0F;
    for (int y = y0; y < y0 + h && y < kScreenHeight; ++y)
      for (int x = x0; x < x0 + w && x < kScreenWidth; ++x) {
        c.coverage[RenderContext::Offset(x, y)] |= flags;
        c.drawn[RenderContext::Offset(x, y)] = visual;
      }
  }
  RenderContext reference = c;
  while (in.more()) {
    const int x = in.byte();
    const int y = in.byte();
    const PicPoint start{x + (y & 0x3F), (y >> 6) * 64 + in.byte() % 64};
    const uint8_t flags = Screens(in.byte());
    const uint8_t pair = in.byte();
    for (RenderContext* context : {&c, &reference}) {
      context->drawingFlags = flags;
      context->visualPixel = {uint8_t(pair & 0x0F), uint8_t(pair >> 4)};
      context->priorityColour = 5;
      context->controlColour = 9;
    }
    FloodFill(c, start);
    testing::ReferenceFill(reference, start);
    if (c.drawn != reference.drawn || c.priority != reference.priority || c.control != reference.control ||
        c.coverage != reference.coverage)
      __builtin_trap();
  }
  return 0;
}
