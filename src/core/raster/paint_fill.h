#pragma once
// The raster editor's flood fill (the picture format has its own fill in src/core/pictures).
#include "core/raster/paint_image.h"

namespace kestrane {

// Paints with the brush the area of pixels that share the colour of (x, y) and are joined to
// it through left, right, upper and lower neighbours. Nothing when the point lies outside the
// image.
void FloodFill(PaintImage& image, int x, int y, const BrushInk& brush);

}  // namespace kestrane
