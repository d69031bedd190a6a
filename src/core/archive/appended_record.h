#pragma once
// What the SCI0 writers add when they append a resource to a volume: the volume record of the
// data stored as it is, and the map with a new first record naming it.
#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

// The largest offset a location word can name (its 26 offset bits).
inline constexpr uint32_t kMaxLocationOffset = 0x3FFFFFF;

// The volume record: identifier, stored length (the data's length + 4), unpacked size,
// method 0 (stored), then the data.
Bytes StoredVolumeRecord(uint16_t id, ByteSpan data);

// The map with a new first record for (id, volume, offset); every older record keeps the
// location it had. Nothing when no location form can name them all.
std::optional<Bytes> MapWithNewRecord(ByteSpan oldMap, uint16_t id, int volume, uint32_t offset);

}  // namespace kestrane
