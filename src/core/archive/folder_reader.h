#pragma once
// Reading one resource straight from the SCI0 map and volumes in a folder, without loading the
// folder as a game: the compiler and the disassembler read their tables from folders that do
// not load yet (a new game has no script 0 for the generation probes to read).
#include <filesystem>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

// The bytes of the first map record with this type and number, read from its volume through
// the same header reader and decoders as an open game's reads (SCI0 headers, methods 0..2).
// Nothing when the map, the volume or the record is missing, the volume header names another
// resource or another method, or the data cannot be decoded.
std::optional<Bytes> ReadFolderResource(const std::filesystem::path& folder, int type, int number);

}  // namespace kestrane
