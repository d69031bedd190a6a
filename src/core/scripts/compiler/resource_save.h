#pragma once
// The compiler's own writer of SCI0 resources: the compiled script and the vocab tables go
// into a volume and the map of the game.
#include <string>

#include "core/bytes.h"

namespace kestrane {

// Saves `data` as resource (type, number) in volume `volume` of the game in `gamePath`.
// When the map's first entry is this resource in this volume and its data ends the volume,
// the data is overwritten in place (committed through the write journal, so a kill midway is
// finished when the game is next opened) and the map is kept; otherwise the data is appended
// (and flushed) to the volume and a new map, the new entry followed by the old map, replaces
// the old one through a temporary file. An unfinished change found in the folder is finished
// first. False, with the game files as they were, when the map or volume is missing, a write
// fails, the data is longer than 65531 bytes, the number exceeds 2047 or the volume would
// grow past the 26-bit offset.
bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume);

}  // namespace kestrane
