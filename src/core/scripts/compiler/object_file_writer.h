#pragma once
// Writing the object file (.sco) of a compiled script, for the scripts that `use` it.
#include "core/scripts/compiler/compilation.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/script_layout.h"

namespace kestrane {

// What the object file of a laid-out compile holds: with a `publics` form its names in order
// (numbered 0, 1, ...), else the `PublicsTable` entries with their export numbers; the classes
// defined here with the compile's property values; the script's local slots by name.
ObjectFile ObjectFileOf(const Compilation& c, const ScriptLayout& layout);

// Writes ObjectFileOf(c, layout) as the source file's name with ".sco" for its extension into
// the object output folder (an existing file of that name in any case is replaced under its
// own name, through a temporary file, so a failed write leaves the old one). False after the
// plain error "Unable to open file: %s for writing!".
bool WriteObjectFile(Compilation& c, const ScriptLayout& layout);

}  // namespace kestrane
