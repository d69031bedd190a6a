#pragma once
// Lines and the shape tools' figures: rectangles, rounded rectangles and ellipses, outlined
// with a pen and filled with a brush.
#include <cstdint>

#include "core/raster/paint_image.h"

namespace kestrane {

// The tags of the shape tools, as their buttons carry them.
enum ShapeTool : int {
  ShapeRect = 261,             // outline only
  ShapeFilledRect = 262,       // fill only
  ShapeRoundRect = 263,        // outline only, corners of an 8 x 8 ellipse
  ShapeFilledRoundRect = 264,  // fill, then outline
  ShapeEllipse = 265,          // outline only
  ShapeFilledEllipse = 266,    // fill, then outline
};

// The pen that outlines figures: its colour, the side of its square (as PenSquareAt) and its
// style along the outline.
struct OutlinePen {
  uint8_t colour = 0;
  int size = 1;
  PenStyle style = PenStyle::Solid;
};

// A line from (x1, y1) to (x2, y2), the end point excluded (nothing when they are equal).
void DrawLine(PaintImage& image, int x1, int y1, int x2, int y2, const OutlinePen& pen);

// The line tool's mark: a one-pixel dotted line in `colour`, the end point excluded.
void DottedLine(PaintImage& image, int x1, int y1, int x2, int y2, uint8_t colour);

// Draws the tool's figure on the rectangle the two corners span (left and top the smaller
// coordinates, right and bottom the larger ones, exclusive): equal corners draw nothing. A tag
// that is no shape tool draws nothing.
void DrawShape(PaintImage& image, int x1, int y1, int x2, int y2, int tool, const OutlinePen& pen,
               const BrushInk& brush);

}  // namespace kestrane
