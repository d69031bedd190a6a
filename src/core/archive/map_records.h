#pragma once
// The records of an SCI0 resource map as the writers see them: where each lies in the file,
// its identifier word and the location its word names, and the choice of location form that
// keeps every record meaning what it meant when the map is rewritten.
#include <optional>
#include <vector>

#include "core/archive/resource_types.h"
#include "core/bytes.h"

namespace kestrane {

inline constexpr size_t kMapRecordSize = 6;

struct MapRecord {
  size_t position = 0;  // byte offset of the record in the map
  uint16_t id = 0;
  Location location{0, 0};
};

// The number of records before the terminator (identifier 0xFFFF with a location word whose
// low 16 bits are 0xFFFF), or before the end of the file.
size_t CountMapRecords(ByteSpan map);

// The form the loader reads the map's location words in: compact (volume in the top 4 bits)
// when no record of a type below 28 has any of bits 24..27 set, standard otherwise.
bool MapUsesCompactLocations(ByteSpan map);

// Every record before the terminator, its location read in the map's own form.
std::vector<MapRecord> ReadMapRecords(ByteSpan map);

// Rewrites the location words of `records` (each at its position in `map`) so that the loader
// reads every one as the location it carries: the standard form (volume in the top 6 bits)
// unless that would be read as compact, then the compact form. False when no form can hold
// them all (a compact map cannot name volume 16 or more).
bool EncodeLocations(Bytes& map, const std::vector<MapRecord>& records);

}  // namespace kestrane
