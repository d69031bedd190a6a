#pragma once
// The 16 EGA colours and the dithered colour codes that name two of them. Every EGA picture,
// view, font and cursor display goes through these, so the swatches and the renderer agree.
#include <array>
#include <cstdint>

namespace kestrane {

// The colour table form that EGA and VGA colours share: a count and, per slot, the colour as
// 0x00BBGGRR (the system's screen order) and as 0x00RRGGBB (the order image libraries use).
// Slots at and above the count hold 0.
struct ColourTable {
  uint16_t count = 0;
  std::array<uint32_t, 256> bgr{};
  std::array<uint32_t, 256> rgb{};
};

struct EgaColour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// The EGA colours by number. Colour 10 has red 0 and colour 5 red 128: these are the values
// the games were drawn against, not the textbook EGA ones.
inline constexpr std::array<EgaColour, 16> kEgaColours = {{
    {0, 0, 0},      {0, 0, 160},    {0, 160, 0},    {0, 160, 160},
    {160, 0, 0},    {128, 0, 160},  {160, 80, 0},   {160, 160, 160},
    {80, 80, 80},   {80, 80, 255},  {0, 255, 80},   {80, 255, 255},
    {255, 80, 80},  {255, 80, 255}, {255, 255, 80}, {255, 255, 255},
}};

// The EGA palette as a colour table of 16 colours (built once, never changes).
const ColourTable& EgaPalette();

// A byte naming two EGA colours: the high nibble shows where x + y is odd, the low nibble
// where it is even. 0x00, 0x11 ... 0xFF are the solid colours.
using DitherCode = uint8_t;

// The EGA colour number a dither code shows at (x, y). Negative coordinates keep the
// checkerboard going, since only the lowest bit of x XOR y decides.
constexpr uint8_t DitherColour(DitherCode code, int x, int y) {
  return ((x ^ y) & 1) ? uint8_t(code >> 4) : uint8_t(code & 0x0F);
}

// The dither code that shows the EGA colours `odd` (where x + y is odd) and `even`.
constexpr DitherCode MakeDitherCode(uint8_t odd, uint8_t even) {
  return DitherCode(((odd & 0x0F) << 4) | (even & 0x0F));
}

// 0x00BBGGRR and 0x00RRGGBB words of an EGA colour number (only the low four bits count).
uint32_t EgaBgr(uint8_t colour);
uint32_t EgaRgb(uint8_t colour);

}  // namespace kestrane
