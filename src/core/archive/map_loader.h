#pragma once
// Reading the three map layouts into the catalogue. Each returns success; on failure it has
// reported why and left the catalogue empty.
#include "core/archive/game.h"

namespace kestrane {

// A header record of the SCI1 and SCI32 layouts: a type byte and its section's offset.
struct MapHeaderRecord {
  uint8_t type;
  uint32_t offset;
};

// True when resource.map has the SCI1 layout: valid header records up to a 0xFF record that
// carries the file size, with data after it.
bool IsSci1Map(ByteSpan map);

// SCI0 layout; `highestMethod` receives the highest method read from the volume headers
// (-1 when no entry was read). The sizes are provisional until ReadSci0Sizes.
bool LoadSci0Map(Game& game, ByteSpan map, int& highestMethod);
// Reads the SCI0 layout's sizes again as the current (detected) generation lays them out; a
// header that generation cannot hold fails the load with the identifier-mismatch message.
bool ReadSci0Sizes(Game& game);
bool LoadSci1Map(Game& game, ByteSpan map);
bool LoadSci32Map(Game& game, ByteSpan map);

// Messages of the loaders.
inline constexpr const char* kMismatchMessage =
    "Resource package/map file identifier mismatch! The game you are trying to open is incomplete, corrupt, "
    "or not the correct version!";
inline constexpr const char* kTooManyEntriesMessage =
    "Unable to allocate enough memory for the resource map entries! The map must be corrupt as no map would be "
    "this large!";

}  // namespace kestrane
