/*
 * Packs the EGA colour list into the two word orders and builds the shared 16-colour table once,
 * on first use, with slots 16 and up left at 0.
 */
#include "core/raster/ega_palette.h"

namespace kestrane {

uint32_t EgaBgr(uint8_t colour) {
  const EgaColour& c = kEgaColours[colour & 0x0F];
  return (uint32_t(c.blue) << 16) | (uint32_t(c.green) << 8) | c.red;
}

uint32_t EgaRgb(uint8_t colour) {
  const EgaColour& c = kEgaColours[colour & 0x0F];
  return (uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | c.blue;
}

const ColourTable& EgaPalette() {
  static const ColourTable table = [] {
    ColourTable t;
    t.count = 16;
    for (uint8_t i = 0; i < 16; ++i) {
      t.bgr[i] = EgaBgr(i);
      t.rgb[i] = EgaRgb(i);
    }
    return t;
  }();
  return table;
}

}  // namespace kestrane
