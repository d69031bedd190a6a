/*
 * Turns a finished rebuild's result into the Resource Rebuilder dialog's pie segments and labels.
 * FiguresOf measures the new size as a share of the old total and formats both sizes through the
 * two label helpers below.
 */
#include "core/dialogs/rebuild_figures.h"

#include <algorithm>
#include <cstdio>

namespace kestrane {

namespace {

std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value);
  // Puts a comma before every third digit from the right: seven digits get commas at 4 then 1, so
  // 1234567 becomes 1,234,567; three digits or fewer get none.
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
  return digits;
}

}  // namespace

RebuildFigures FiguresOf(const RebuildResult& result) {
  RebuildFigures f;
  // An empty game frees nothing: its pie is all new size.
  const int angle = result.oldTotal == 0
                        ? 360
                        : std::min(360, int(double(result.newSize) / double(result.oldTotal) * 360.0));
  // Example: newSize 300 of oldTotal 1200 gives 90, so the first segment sweeps 90 and the second
  // starts at 90 and sweeps 270; the min keeps a grown archive at a full circle.
  f.pie1 = f.pie3 = PieSegment{0, angle, angle};
  f.pie2 = f.pie4 = PieSegment{angle, 0, 360 - angle};
  f.label2 = BytesLabel(int64_t(result.newSize));
  f.label3 = KilobytesLabel(int64_t(result.newSize));
  f.label5 = BytesLabel(result.freed);
  f.label4 = KilobytesLabel(result.freed);
  f.status = "Rebuilding Resources...Done!";
  return f;
}

std::string BytesLabel(int64_t bytes) {
  // The sign is split off so Grouped only formats the magnitude: -1500 gives "-1,500 bytes".
  return (bytes < 0 ? "-" : "") + Grouped(uint64_t(bytes < 0 ? -bytes : bytes)) + " bytes";
}

std::string KilobytesLabel(int64_t bytes) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f KB", double(bytes) / 1024.0);
  return text;
}

}  // namespace kestrane
