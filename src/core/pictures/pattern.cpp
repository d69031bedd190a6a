// Pattern pens: a circle or rectangle of size s around a centre kept inside the screen,
// solid or sprayed through the spray bits of the current texture.
#include "core/pictures/pen_tables.h"
#include "core/pictures/render_context.h"

namespace kestrane {
namespace {

// The centre is compared as an unsigned 16-bit number, so a negative coordinate counts as
// far beyond the right (bottom) edge. x may stay at 320 - s, one column further than y can.
int ClampCentre(int v, int s, int extent, bool inclusiveEnd) {
  const unsigned u = uint16_t(v);
  if (u < unsigned(s)) return s;
  if (inclusiveEnd ? u >= unsigned(extent - s) : u > unsigned(extent - s)) return extent - 1 - s;
  return int(u);
}

}  // namespace

void StampPattern(RenderContext& c, PicPoint centre) {
  const int s = c.patternFlags & PatternFlags::SizeMask;
  const int x = ClampCentre(centre.x, s, kScreenWidth, false);
  const int y = ClampCentre(centre.y, s, kScreenHeight, true);
  const bool textured = c.patternFlags & PatternFlags::Textured;
  const bool circle = !(c.patternFlags & PatternFlags::Rectangle);
  int spray = kSprayStartTable[c.textureNumber & 0x7F];
  int shapeBit = 0;
  for (int py = y - s; py <= y + s; ++py) {
    for (int px = x - s; px <= x + s + 1; ++px) {
      if (circle && !CircleBit(s, shapeBit++)) continue;
      if (textured) {
        const bool on = SprayBit(spray);
        spray = NextSprayIndex(spray);
        if (!on) continue;
      }
      c.plot(px, py);
    }
  }
}

}  // namespace kestrane
