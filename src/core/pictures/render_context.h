#pragma once
// The state of one render: the drawing state the commands change, the working screens, the
// fill stack. Every render builds a fresh one, so nothing carries over between renders except
// through the Picture. The working screens are always top-down; the Picture's own addressing
// is applied when they are stored back.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_format.h"
#include "core/pictures/pic_points.h"
#include "core/raster/palette.h"

namespace kestrane {

// The fill's room: at most this many points wait on its stack; a push beyond ends the fill.
inline constexpr size_t kFillStackPoints = 60800;

// Bounds that keep every render finite and the same on every machine.
struct RenderLimits {
  // Points a single fill may take off its stack before it ends (what it drew stays). The
  // worst fill there can be takes about 608,000: every pixel is plotted at most once, except
  // those a half-white dither keeps white, which are reached only from their (at most 30,400)
  // plotted neighbours; an all-white fill overflows its stack within 60,800 points.
  uint32_t fillSteps = 2'000'000;
};

struct RenderContext {
  PicFormat format = PicFormat::Sci0;
  RenderLimits limits;

  uint8_t drawingFlags = 0;
  uint8_t visualCode = 0;
  uint8_t priorityColour = 0;
  uint8_t controlColour = 0;
  // The visual byte plotted at even and at odd x + y (the dither pair, or the visual code
  // itself in Sci1Vga).
  std::array<uint8_t, 2> visualPixel{};
  uint8_t patternFlags = 0;
  uint8_t textureNumber = 0;
  uint8_t defaultPalette = 0;
  std::array<PicPalette, kPaletteCount> palettes{};
  std::array<bool, kPaletteEntries> locked{};
  std::optional<PaletteModel> vgaPalette;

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
