#pragma once
// A small SCI0 picture that shows what the renderer does: a room in perspective with filled
// walls, floor and ceiling, a window with a sprayed bush behind it, a textured rug, priority
// bands on the floor and a control line along the back wall.
#include "core/bytes.h"

namespace kestrane {

// The command stream (the resource body, ending in 0xFF) of the demo room, drawn as the
// picture editor would write it: it opens with the new-picture palettes.
Bytes BuildDemoPicture();

}  // namespace kestrane
