#pragma once
// What the Resource Rebuilder dialog shows of a finished rebuild: the pie of new size against
// space freed, the two sizes in bytes and kilobytes, and the status line.
#include <cstdint>
#include <string>

#include "core/archive/rebuild.h"

namespace kestrane {

// One segment of the dialog's pie, in degrees: it runs from `start` to `end` as the dialog
// names them and covers `sweep` degrees of the circle.
struct PieSegment {
  int start = 0;
  int end = 0;
  int sweep = 0;
};

struct RebuildFigures {
  PieSegment pie1, pie2, pie3, pie4;  // new size, space freed, and their shadows
  std::string label2, label3;         // new size: "12,345 bytes", "12.06 KB"
  std::string label5, label4;         // space freed, the same two ways
  std::string status;                 // "Rebuilding Resources...Done!"
};

RebuildFigures FiguresOf(const RebuildResult& result);

// "1,234,567 bytes" and "1205.63 KB", as the dialog's labels show a size.
std::string BytesLabel(int64_t bytes);
std::string KilobytesLabel(int64_t bytes);

}  // namespace kestrane
