#pragma once
// The state of a render in progress: the drawing state the commands change, the working
// screens (always top-down) and the fill's scratch memory. A PictureRenderer keeps one and
// reuses it from render to render.
#include <cstdint>

#include "core/bytes.h"
#include "core/pictures/fill_scratch.h"
#include "core/pictures/pic_format.h"
#include "core/pictures/pic_points.h"
#include "core/pictures/picture_render.h"

namespace kestrane {

// Bounds that keep every render finite and the same on every machine.
struct RenderLimits {
  // Points a single fill may take off its stack before it ends (what it drew stays). The
  // worst fill there can be takes about 608,000: every pixel is plotted at most once, except
  // those a half-white dither keeps white, which are reached only from their (at most 30,400)
  // plotted neighbours; an all-white fill overflows its stack within 60,800 points.
  uint32_t fillSteps = 2'000'000;

  bool operator==(const RenderLimits&) const = default;
};

// The screens a render draws on, 320 x 190 bytes each, top-down.
struct RenderScreens {
  Bytes drawn;     // vector drawing's visual buffer; starts white
  // The bitmap layer, made when the first embedded bitmap is drawn (most pictures have none):
  // the bitmaps' pixels, and a mask that is 0 where a bitmap was drawn, else 0xFF.
  Bytes bitmaps;
  Bytes mask;
  Bytes priority;
  Bytes control;
  Bytes coverage;  // ORed with the drawing flags of every plot

  void ensureBitmapLayer() {
    if (!mask.empty()) return;
    bitmaps.assign(kScreenSize, 0);
    mask.assign(kScreenSize, 0xFF);
  }
};

struct RenderContext : PicDrawState, RenderScreens {
  PicFormat format = PicFormat::Sci0;
  RenderLimits limits;
  FillScratch fillScratch;

  static size_t Offset(int x, int y) { return size_t(y) * kScreenWidth + size_t(x); }
  static bool Inside(int x, int y) { return unsigned(x) < unsigned(kScreenWidth) && unsigned(y) < unsigned(kScreenHeight); }

  // The plot rule: a point outside the screen is skipped; otherwise each screen whose
  // drawing is on gets its colour and the coverage screen gets the drawing flags.
  void plot(int x, int y) {
    if (!Inside(x, y)) return;
    plotInside(Offset(x, y), (x ^ y) & 1);
  }
  void plotInside(size_t offset, int odd) {
    if (drawingFlags & DrawingFlags::Visual) drawn[offset] = visualPixel[odd];
    if (drawingFlags & DrawingFlags::Priority) priority[offset] = priorityColour;
    if (drawingFlags & DrawingFlags::Control) control[offset] = controlColour;
    coverage[offset] |= drawingFlags;
  }
};

// The drawing primitives, each through the plot rule.
void DrawLine(RenderContext& c, PicPoint from, PicPoint to);
void StampPattern(RenderContext& c, PicPoint centre);
void FloodFill(RenderContext& c, PicPoint start);
// Draws an embedded bitmap record (the bytes after the sub-opcode, n + 5 of them).
void DrawEmbeddedBitmap(RenderContext& c, ByteSpan record);

}  // namespace kestrane
