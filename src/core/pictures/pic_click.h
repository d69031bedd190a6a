#pragma once
// The picture editor's tools as rules: what a click adds to the command stream, how Shift
// snaps the mouse to eight directions, and the priority band of a screen row.
#include <cstdint>

#include "core/bytes.h"
#include "core/pictures/pic_points.h"

namespace kestrane {

// The tools by their tool-bar number; Off and Zoom write nothing.
enum class PicTool : uint8_t { Off = 0, Line, ShortLine, TinyLine, Fill, Pen, NearPen, ClosePen, Zoom };

inline constexpr bool IsLineTool(PicTool t) { return t == PicTool::Line || t == PicTool::ShortLine || t == PicTool::TinyLine; }
// The tools whose points carry on from the last point (the angle and Shift snapping apply).
inline constexpr bool FollowsLastPoint(PicTool t) {
  return IsLineTool(t) || t == PicTool::NearPen || t == PicTool::ClosePen;
}

// The command a run of clicks is building.
struct PicClickState {
  PicTool inProgress = PicTool::Off;  // Off: the next click starts a new command
  int clicks = 0;
  PicPoint last;  // the point of the previous click, after clamping
};

struct PicClick {
  Bytes bytes;          // to insert at the position (empty: nothing to insert)
  PicClickState state;  // the state after the click
};

// A left click of `tool` at `point` (already inside 0-319 x 0-189). Line tools record their
// first point and write their command with the second; relative steps are clamped (Short Line
// and Near Pen to +-111, Tiny Line and Close Pen to +-6 in x and +-7 in y) and the clamped
// point becomes the last point. Pens write a texture byte (texture number x 2) before each
// point while `patternFlags` are textured.
PicClick ClickRule(PicTool tool, const PicClickState& state, PicPoint point, uint8_t patternFlags,
                   uint8_t textureNumber);

// The mouse point with Shift held: moved onto the nearest of eight directions from `last`,
// and that direction's bearing (0, 45 ... 315).
struct SnappedPoint {
  PicPoint point;
  int angle = 0;
};
SnappedPoint SnapToDirection(PicPoint last, PicPoint mouse);

// The priority band of screen row y: 0 above row 42, 14 from row 181, else (13y - 546) / 138 + 1.
int PriorityBand(int y);

}  // namespace kestrane
