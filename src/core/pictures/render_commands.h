#pragma once
// The steps of a render: start a context from the initial state, run commands on it one at a
// time, and store what it reached as a PictureRender.
#include "core/pictures/command_parser.h"
#include "core/pictures/picture_render.h"
#include "core/pictures/render_context.h"

namespace kestrane {

// Puts the context in the state every render starts from: drawing off, colours, pattern and
// texture 0, all four palettes the default palette, nothing locked, no VGA palette; the visual
// buffer white, the other screens 0, no bitmap layer. `defaultPalette` is taken modulo 4.
void StartRender(RenderContext& c, PicFormat format, int defaultPalette);

// Runs the command at the reader's cursor on the context and leaves the cursor after it.
// False when the stream ended inside the command (what came before it was drawn).
bool RunCommand(RenderContext& c, PicReader& reader);

// Stores the context's screens (the visual one with the embedded bitmaps merged over the
// vector drawing) and its drawing state into `out`; Sci1Vga and Amiga pictures that set no
// VGA palette get the default one. The context is left as it was, ready to go on.
void FinishRender(const RenderContext& c, PictureRender& out);

}  // namespace kestrane
