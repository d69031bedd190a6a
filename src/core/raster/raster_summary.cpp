/*
 * Turns view, font and cursor models into short lists of text lines in display order. Each
 * function reads only its own model and returns lines without trailing newlines. The view summary
 * looks loops up by index and describes mirror loops by their source instead of their cels.
 */
#include "core/raster/raster_summary.h"

#include <algorithm>

namespace kestrane {

namespace {

std::string Plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string CelLine(const ViewCel& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height) + " (" + std::to_string(c.xShift) + ", " +
         std::to_string(c.yShift) + ")";
}

std::string PaletteLine(const ViewModel& view) {
  // The Amiga flag is tested before `embedded`, so an Amiga palette is reported as Amiga colours
  // whatever its embedded flag says.
  if (!view.palette) return "Palette: none (EGA colours)";
  if (view.palette->amigaColours) return "Palette: Amiga colours";
  return view.palette->embedded ? "Palette: embedded" : "Palette: default";
}

}  // namespace

std::vector<std::string> ViewSummary(const ViewModel& view) {
  // The loop count and palette lines are always the first two lines.
  std::vector<std::string> lines{"Loops: " + std::to_string(view.loopCount()), PaletteLine(view)};
  // A native size is reported only when either dimension is non-zero, which the header notes only
  // the extended reader sets.
  if (view.nativeWidth || view.nativeHeight)
    lines.push_back("Native size: " + std::to_string(view.nativeWidth) + "x" + std::to_string(view.nativeHeight));
  for (int i = 0; i < view.loopCount(); ++i) {
    const ViewLoop* loop = FindLoop(view, i);
    // Loops are visited by index 0..count-1. An index with no loop produces no line.
    if (!loop) continue;
    std::string line = "Loop " + std::to_string(i) + ": ";
    if (loop->mirrorOf) {
      lines.push_back(line + "mirror of loop " + std::to_string(*loop->mirrorOf));
      continue;
    }
    line += Plural(loop->cels.size(), "cel", "cels");
    // The first cel follows ": " and the later ones follow ", ".
    for (size_t j = 0; j < loop->cels.size(); ++j) line += (j ? ", " : ": ") + CelLine(loop->cels[j]);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> FontSummary(const FontModel& font) {
  int widest = 0, tallest = 0;
  // Only characters actually present are measured. With none, the largest size is 0x0.
  for (const FontChar& ch : font.chars) {
    widest = std::max<int>(widest, ch.width);
    tallest = std::max<int>(tallest, ch.height);
  }
  return {
      "Characters: " + std::to_string(font.chars.size()) + " of " + std::to_string(font.charCount) + " slots",
      "Line height: " + std::to_string(font.lineHeight),
      "Largest character: " + std::to_string(widest) + "x" + std::to_string(tallest),
  };
}

std::vector<std::string> CursorSummary(const CursorModel& cursor, int cursorFormat) {
  const HotSpot hot = CursorHotSpot(cursor, cursorFormat);
  std::string hotLine = "Hot spot: (" + std::to_string(hot.x) + ", " + std::to_string(hot.y) + ")";
  if (cursorFormat == 1) hotLine += cursor.centred ? " (centred)" : " (top-left)";
  bool used[4] = {};
  // Masking with 3 keeps every pixel value inside the four-entry array, so only the low two bits
  // count.
  for (uint8_t p : cursor.pixels) used[p & 3] = true;
  std::string colours = "Colours used:";
  for (int v = 0; v < 4; ++v)
    if (used[v]) colours += " " + std::to_string(v);
  return {"Size: 16x16", hotLine, colours};
}

}  // namespace kestrane
