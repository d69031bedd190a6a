#pragma once
// The compiler's own writer of SCI0 resources: the compiled script and the vocab tables go
// into a volume and the map of the game.
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

// One resource the compiler saves: (type, number) into volume `volume`.
struct CompiledResource {
  int type = 0;
  int number = 0;
  ByteSpan data;
  int volume = 1;
};

// Saves the resources, in order, into the game in `gamePath`, all or none. A resource whose
// map's first entry (at that moment) is this resource in this volume, with its data ending
// the volume, is overwritten in place and the map is kept; otherwise its data is appended to
// the volume and a new map names it first, in front of the old map. Appended data is flushed
// before the new map replaces the old one through a temporary file; data overwritten in place
// is committed with the new map through the write journal, so a kill midway is finished when
// the game is next opened. An unfinished change found in the folder is finished first.
// False, with the game files as they were, when the map or a volume is missing, a write
// fails, a resource is longer than 65531 bytes, its number exceeds 2047 or a volume would
// grow past the 26-bit offset.
bool SaveCompiledResources(const std::string& gamePath, const std::vector<CompiledResource>& resources);

// SaveCompiledResources with one resource.
bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume);

}  // namespace kestrane
