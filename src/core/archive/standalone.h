#pragma once
// Stand-alone resource files: two header bytes (0x80 + type, 0) followed by the resource's
// uncompressed bytes, named as ResourceName(type, number).
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

struct StandaloneResource {
  int type = 0;
  Bytes data;  // the bytes after the header
};

// Accepts a file whose first byte is 0x80..0x8F and second byte 0; otherwise reports "The
// file your are trying to add, %s, is not a valid SCI resource, ..." naming `path` and fails.
std::optional<StandaloneResource> ParseStandalone(ByteSpan file, const std::string& path, Host& host);

// Reads and parses a stand-alone file; "Unable to open file %s!" when it cannot be read.
std::optional<StandaloneResource> LoadStandalone(const std::filesystem::path& path, Host& host);

// The header followed by the data.
Bytes MakeStandalone(int type, ByteSpan data);

// The number a file name carries in its last three characters (optional sign then decimal
// digits, or 0x/0X then hex digits) when the name has at least five characters; else -1.
int NumberFromFileName(std::string_view fileName);

}  // namespace kestrane
