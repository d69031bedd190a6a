#pragma once
// What a render makes of a picture's commands up to its position: the four screens and the
// drawing state reached there, which the editor shows and writes new commands from.
#include <array>
#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_format.h"
#include "core/raster/palette.h"

namespace kestrane {

enum class PicScreen : uint8_t { Visual = 0, Priority = 1, Control = 2, Coverage = 3 };

// The drawing state the commands change. A render starts from this state with all four
// palettes set to the default palette.
struct PicDrawState {
  std::array<PicPalette, kPaletteCount> palettes{};
  std::array<bool, kPaletteEntries> locked{};  // palette-0 entries set by 0xFE 0x00
  uint8_t drawingFlags = 0;
  uint8_t visualCode = 0;
  uint8_t priorityColour = 0;
  uint8_t controlColour = 0;
  // The visual byte plotted at even and at odd x + y (the dither pair, or the visual code
  // itself in Sci1Vga), fixed when the colour is chosen.
  std::array<uint8_t, 2> visualPixel{};
  uint8_t defaultPalette = 0;  // the palette palette-0 codes use where the entry is not locked
  uint8_t patternFlags = 0;
  uint8_t textureNumber = 0;
  std::optional<PaletteModel> vgaPalette;  // set by 0xFE 0x02; Sci1Vga and Amiga get the default
};

struct PictureRender {
  // 320 x 190 bytes each, rows top-down; empty before the first render and for bitmap pictures.
  std::array<Bytes, 4> screens;
  PicDrawState state;

  const Bytes& screen(PicScreen s) const { return screens[size_t(s)]; }
  // The screen value at (x, y); 0 outside the screen or before a render.
  uint8_t pixel(PicScreen screen, int x, int y) const;
};

}  // namespace kestrane
