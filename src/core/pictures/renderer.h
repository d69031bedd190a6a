#pragma once
// Rendering a picture's command stream into its screens.
#include "core/pictures/picture.h"
#include "core/pictures/render_context.h"

namespace kestrane {

// Draws the commands that start before `picture.position` into the picture's screens and
// stores the drawing state reached there back into the picture (palettes, locked entries,
// drawing flags, colours, pattern and texture, VGA palette). `defaultPalette` (taken modulo 4)
// is the palette that palette-0 colour codes use where the entry is not locked. Every render
// starts from the initial state; the result depends only on the stream, the position, the
// palette number and the format. A stream cut short ends the render where it ends. Bitmap
// pictures have nothing to render and are left as they are.
void renderPicture(Picture& picture, int defaultPalette, PicFormat format, const RenderLimits& limits = {});

}  // namespace kestrane
