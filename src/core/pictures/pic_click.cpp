#include "core/pictures/pic_click.h"

#include <algorithm>
#include <cmath>

#include "core/pictures/pic_format.h"
#include "core/raster/raster_geometry.h"

namespace kestrane {

namespace {

// The editor keeps medium steps within 111 both ways, short steps within 6 and 7.
constexpr int kMediumReach = 111;

PicPoint ClampStep(PicPoint last, PicPoint next, int reachX, int reachY) {
  return {std::clamp(next.x, last.x - reachX, last.x + reachX), std::clamp(next.y, last.y - reachY, last.y + reachY)};
}

uint8_t Opcode(PicTool tool) {
  switch (tool) {
    case PicTool::Line: return PicOp::Line;
    case PicTool::ShortLine: return PicOp::ShortLine;
    case PicTool::TinyLine: return PicOp::TinyLine;
    case PicTool::Fill: return PicOp::Fill;
    case PicTool::Pen: return PicOp::AbsPen;
    case PicTool::NearPen: return PicOp::MediumPen;
    default: return PicOp::ShortPen;
  }
}

// Appends `point` after `last` in the tool's step encoding; returns the point written.
PicPoint PutStep(Bytes& out, PicTool tool, PicPoint last, PicPoint point) {
  switch (tool) {
    case PicTool::ShortLine:
    case PicTool::NearPen:
      point = ClampStep(last, point, kMediumReach, kMediumReach);
      EncodeMediumRelative(out, last, point);
      return point;
    case PicTool::TinyLine:
    case PicTool::ClosePen:
      point = ClampStep(last, point, kShortMaxX, kShortMaxY);
      EncodeShortRelative(out, last, point);
      return point;
    default:
      EncodeAbsolute(out, point);
      return point;
  }
}

}  // namespace

PicClick ClickRule(PicTool tool, const PicClickState& state, PicPoint point, uint8_t patternFlags,
                   uint8_t textureNumber) {
  if (tool == PicTool::Off || tool == PicTool::Zoom) return {{}, state};
  const bool continuing = state.inProgress == tool;
  PicClick click{{}, {tool, continuing ? state.clicks + 1 : 1, point}};
  Bytes& out = click.bytes;
  if (IsLineTool(tool)) {
    if (!continuing) return click;  // the start point waits for the second click
    if (state.clicks == 1) {
      out.push_back(Opcode(tool));
      EncodeAbsolute(out, state.last);
    }
    click.state.last = PutStep(out, tool, state.last, point);
    return click;
  }
  if (!continuing) out.push_back(Opcode(tool));
  if (tool != PicTool::Fill && (patternFlags & PatternFlags::Textured)) out.push_back(uint8_t(textureNumber * 2));
  // Fill and Pen points are absolute; the first point of a relative pen is too.
  const PicTool encoding = continuing ? tool : PicTool::Pen;
  click.state.last = PutStep(out, encoding, state.last, point);
  return click;
}

SnappedPoint SnapToDirection(PicPoint last, PicPoint mouse) {
  const int dx = mouse.x - last.x, dy = mouse.y - last.y;
  const int d = int(std::sqrt(double(dx) * dx + double(dy) * dy) * 0.7071067811865476);
  const int angle = Bearing(last.x, last.y, mouse.x, mouse.y);
  struct Direction {
    int upTo, angle;
    bool keepX, keepY;
    int sx, sy;
  };
  // Each sector up to its bearing: the point keeps x (vertical), keeps y (horizontal) or
  // moves d along both axes.
  static constexpr Direction kDirections[] = {
      {22, 0, true, false, 0, 0},    {67, 45, false, false, 1, -1}, {112, 90, false, true, 0, 0},
      {157, 135, false, false, 1, 1}, {202, 180, true, false, 0, 0}, {247, 225, false, false, -1, 1},
      {292, 270, false, true, 0, 0}, {337, 315, false, false, -1, -1}, {360, 0, true, false, 0, 0},
  };
  for (const Direction& dir : kDirections) {
    if (angle > dir.upTo) continue;
    if (dir.keepX) return {{last.x, mouse.y}, dir.angle};
    if (dir.keepY) return {{mouse.x, last.y}, dir.angle};
    return {{last.x + dir.sx * d, last.y + dir.sy * d}, dir.angle};
  }
  return {mouse, 0};
}

int PriorityBand(int y) {
  if (y <= 41) return 0;
  if (y >= 181) return 14;
  return (13 * y - 546) / 138 + 1;
}

}  // namespace kestrane
