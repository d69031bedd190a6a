#pragma once
// Compacting an SCI0 game: the first volume entry of every resource named in the map is copied,
// in map order, into one new volume "resource.001", a new map names only those copies, the old
// map and volumes are replaced, and the game is reloaded. The result is what the Resource
// Rebuilder dialog shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/archive/game.h"

namespace kestrane {

// One segment of the dialog's pie, in degrees: it runs from `start` to `end` as the dialog
// names them and covers `sweep` degrees of the circle.
struct PieSegment {
  int start = 0;
  int end = 0;
  int sweep = 0;
};

struct RebuildResult {
  uint64_t oldTotal = 0;  // sizes of the old volumes the map's first records named
  uint64_t newSize = 0;   // size of the new resource.001
  int64_t freed = 0;      // oldTotal - newSize
  PieSegment pie1, pie2, pie3, pie4;  // new size, space freed, and their shadows
  std::string label2, label3;  // new size: "12,345 bytes", "12.06 KB"
  std::string label5, label4;  // space freed, the same two ways
  std::string status;          // "Rebuilding Resources...Done!"
  int gaugeMaximum = 0;        // map size / 6
};

// Step `done` of `maximum` (one per map record).
using RebuildProgress = std::function<void(int done, int maximum)>;

// Rebuilds the open game and reloads it, keeping the selected type. Nothing, after a report,
// when the game is not SCI0 ("Sorry! Unimplemented!"), the map is missing or too small, a
// volume the map names cannot be opened or read, or a file cannot be written; the game's files
// are then as they were. Safe against a kill at any moment (see write_journal.h).
std::optional<RebuildResult> RebuildResources(Game& game, const RebuildProgress& progress = {});

// "1,234,567 bytes" and "1205.63 KB", as the dialog's labels show a size.
std::string BytesLabel(int64_t bytes);
std::string KilobytesLabel(int64_t bytes);

}  // namespace kestrane
