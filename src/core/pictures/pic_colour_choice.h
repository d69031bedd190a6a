#pragma once
// What a colour choice of the picture editor writes: the palette commands for palettes edited
// in the colour dialog, then the colour command (or the command that turns the screen off).
#include <array>
#include <cstdint>

#include "core/bytes.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_format.h"

namespace kestrane {

enum class PaletteWrite : uint8_t {
  NewColours,     // 0xFE 0x00 with a pair for every entry that changed
  EntirePalette,  // 0xFE 0x01 N with all 40 entries of every palette edited
};

struct PicColourChoice {
  int screen = 0;       // 0 visual, 1 priority, 2 control
  bool turnOff = false;
  int palette = 0;      // visual: the palette of the colour chosen
  int entry = 0;        // visual: its entry; priority and control: the colour 0-15
  std::array<PicPalette, kPaletteCount> palettes{};  // as edited in the dialog
  uint8_t editedMask = 0;                            // bit N: palette N was edited
  PaletteWrite write = PaletteWrite::NewColours;
};

// The bytes a choice inserts, given the palettes in force at the position. Whole palettes are
// written with 0xFE 0x01 only in the formats where it sets a palette (Sci0, Sci1Ega); elsewhere
// 0xFE 0x01 holds a bitmap, so the changed entries are written as pairs instead.
Bytes ColourChoiceBytes(const PicColourChoice& choice, const std::array<PicPalette, kPaletteCount>& current,
                        PicFormat format);

}  // namespace kestrane
