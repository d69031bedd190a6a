#pragma once
// The text the Game Explorer's script preview shows for a compiled script resource: its block
// count, class and instance names, strings, and the sizes of its export, relocation and locals
// tables.
#include <string>
#include <vector>

#include "core/archive/sci_version.h"
#include "core/bytes.h"

namespace kestrane {

// The line a summary ends with when a block's size is 0 or runs past the end of the data (the
// walk stops there); %d is the block's offset.
inline constexpr const char* kDamagedScriptLine = "Damaged block at offset %d: the resource is damaged.";

// The summary lines of the script resource `data` (decompressed) for a game of `version`:
// none for the SCI1.1 and SCI32 script formats (4 and 5); otherwise "Script Information", an
// empty line, "Total Segments: n" and a line or group of lines per class, instance, string,
// export, relocation and locals block. The blocks are walked from offset 2 for the first SCI0
// generation (id 0), else from 0. Reads only inside `data`.
std::vector<std::string> SummarizeScript(ByteSpan data, const SciVersion& version);

}  // namespace kestrane
