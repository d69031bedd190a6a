#pragma once
// The raster editor's tools, named by the tags their buttons carry, and the pen and brush
// settings of its tool bar.
#include "core/raster/paint_image.h"

namespace kestrane {

enum GfxTool : int {
  ToolPen = 257,
  ToolReplace = 258,
  ToolLine = 259,
  ToolFill = 260,
  ToolRect = 261,
  ToolFilledRect = 262,
  ToolRoundRect = 263,
  ToolFilledRoundRect = 264,
  ToolEllipse = 265,
  ToolFilledEllipse = 266,
  ToolDeselect = 513,
  ToolColourGrab = 514,
  ToolZoom = 515,
  ToolScroll = 516,
  ToolSelect = 2565,
  ToolSelectResize = 2566,
  ToolSelectMove = 2567,
  ToolSelectCopy = 2568,
};

// Tags with high byte 10 work on the floating selection.
constexpr bool IsSelectionTool(int tool) { return (tool >> 8) == 10; }
constexpr bool IsShapeTool(int tool) { return tool >= ToolRect && tool <= ToolFilledEllipse; }

// The settings of the pen and brush buttons.
struct PenSettings {
  int size = 1;  // 1-8
  PenStyle penStyle = PenStyle::Solid;
  BrushStyle brushStyle = BrushStyle::Solid;
};

}  // namespace kestrane
