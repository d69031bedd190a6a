#pragma once
// The mouse cursors of the picture editor's tools, drawn here: a cross with a short stroke for
// the line tools, a pen nib for the pens, a paint pot for the fill and a magnifier for zoom.
#include <QCursor>

#include "core/pictures/pic_click.h"

namespace kestrane {

QCursor ToolCursor(PicTool tool);

}  // namespace kestrane
