#pragma once
// The stream a new picture starts with, and the palettes it sets.
#include <array>

#include "core/bytes.h"
#include "core/pictures/pic_format.h"
#include "core/raster/ega_palette.h"

namespace kestrane {

using PicPalette = std::array<DitherCode, kPaletteEntries>;

// The four palettes a new picture sets with 0xFE 0x01. Palette 0 is also the palette every
// render starts all four palettes from.
extern const std::array<PicPalette, kPaletteCount> kNewPicturePalettes;
inline const PicPalette& DefaultPicPalette() { return kNewPicturePalettes[0]; }

// The 178-byte new picture: 0xFE 0x01 N and palette N for N = 0-3, then 0xF9 0x00 (solid
// size-0 circle), 0xF1, 0xF3, 0xFC (all screens off) and 0xFF.
Bytes NewPictureStream();

}  // namespace kestrane
