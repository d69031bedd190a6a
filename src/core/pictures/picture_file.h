#pragma once
// Stand-alone picture files (pic.NNN): the header bytes 0x81 0x00, then the command stream.
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// The command stream of a stand-alone picture file. A file too short for a header, or whose
// header does not name the picture type, is refused with "The file your are trying to open,
// <fileName>, is not a valid SCI Pic resource, or does not contain a valid header".
std::optional<Bytes> ParsePictureFile(ByteSpan file, const std::string& fileName, Host& host);

// The file bytes for a stream: 0x81, 0x00, then the whole stream (its final 0xFF included).
Bytes PictureFileBytes(ByteSpan stream);

}  // namespace kestrane
