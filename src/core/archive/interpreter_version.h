#pragma once
// The interpreter version detector: reads the version label ("0.000.629") out of an interpreter
// executable. Interpreters carry the label as plain text; a packed executable hides it.
#include <filesystem>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// The first nine-byte window of the form "a.aaa.aaa" (a = ASCII letter or digit), nearest the
// start of `data`; nothing when no window matches or `data` is shorter than nine bytes.
std::optional<std::string> FindVersionLabel(ByteSpan data);

// Reads `file` whole and reports through `host`: the label found (message level), or why there
// is none: "Unable to open file %s!" when it cannot be read (a folder or a device counts as
// unreadable), "%s is not a valid executable!" when it does not start with "MZ", and the
// detection failure when no label is found. Returns the label.
std::optional<std::string> DetectInterpreterVersion(const std::filesystem::path& file, Host& host);

}  // namespace kestrane
