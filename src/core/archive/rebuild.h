#pragma once
// Compacting an SCI0 game: the first volume entry of every resource named in the map is copied,
// in map order, into one new volume "resource.001", a new map names only those copies, the old
// map and volumes are replaced, and the game is reloaded. The result is what the Resource
// Rebuilder dialog shows.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/archive/game.h"

namespace kestrane {

struct RebuildResult {
  uint64_t oldTotal = 0;  // sizes of the old volumes the map's first records named
  uint64_t newSize = 0;   // size of the new resource.001
  int64_t freed = 0;      // oldTotal - newSize
};

// Step `done` of `maximum` (one per map record).
using RebuildProgress = std::function<void(int done, int maximum)>;

// Rebuilds the open game and reloads it. Nothing, after a report,
// when the game is not SCI0 ("Sorry! Unimplemented!"), the map is missing or too small, a
// volume the map names cannot be opened or read, or a file cannot be written; the game's files
// are then as they were. Safe against a kill at any moment (see write_journal.h).
std::optional<RebuildResult> RebuildResources(Game& game, const RebuildProgress& progress = {});

}  // namespace kestrane
