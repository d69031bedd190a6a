#pragma once
// The mouse cursors of the raster editor's tools: a cross hair whose centre is the pixel the
// tool works on, with a small picture of the tool beside it; the pen, replace pen, fill and
// colour grabber show the tool itself, pointing at the pixel.
#include <QCursor>

namespace kestrane {

// The cursor of the tool with that tag; the arrow for tools without one (Deselect).
QCursor GfxToolCursor(int tool);

}  // namespace kestrane
