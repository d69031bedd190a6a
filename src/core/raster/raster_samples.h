#pragma once
// Small ready-made models for the demo game and the sample resources: a walking figure view,
// a 128-character font drawn from a built-in 5 x 7 glyph set, and an arrow cursor. Each is a
// plain model; encode it with EncodeView / EncodeFont / EncodeCursor.
#include "core/raster/cursor.h"
#include "core/raster/font.h"
#include "core/raster/view_model.h"

namespace kestrane {

// A view of 4 loops: loop 0 (walking right, 3 cels of 11 x 20), loop 1 mirroring loop 0
// (walking left), loop 2 (facing the viewer, 1 cel) and loop 3 (2 cels of different sizes).
// `format` EgaView draws in EGA colours 0-15 with transparent 13; VgaView in default palette
// colours with transparent 255 and the default palette.
ViewModel SampleView(int format);

// A font of 128 slots, line height 8: printable ASCII from the glyph set, 6 pixels wide
// including spacing (space 4), control slots 0-31 as empty 1 x 8 characters, slot 127 without
// a character.
FontModel SampleFont();

// An arrow pointer with a black outline (0) and white body (1) on transparent teal (2);
// in the 3-colour form the hot spot is top-left (centred 0).
CursorModel SampleCursor();

}  // namespace kestrane
