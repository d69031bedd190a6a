#pragma once
// Writing the object file (.sco) of a compiled script, for the scripts that `use` it.
#include <filesystem>
#include <optional>
#include <string>

#include "core/archive/safe_file.h"
#include "core/scripts/compiler/compilation.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/script_layout.h"

namespace kestrane {

// What the object file of a laid-out compile holds: with a `publics` form its names in order
// (numbered 0, 1, ...), else the `PublicsTable` entries with their export numbers; the classes
// defined here with the compile's property values; the script's local slots by name.
ObjectFile ObjectFileOf(const Compilation& c, const ScriptLayout& layout);

// The object file written under a temporary name beside its final one, so that it and the
// script it describes can be put in place together.
struct PendingObjectFile {
  std::string name;            // the file name, for messages
  std::filesystem::path path;  // where it goes; it waits at PendingOf(path)
  WrittenFile written;         // not flushed yet: its flush joins those of the script's save
};

// Writes ObjectFileOf(c, layout) beside the file it replaces: the source file's name with
// ".sco" for its extension in the object output folder (an existing file of that name in any
// case keeps its own name). Nothing after ObjectFileError; no file is left then.
std::optional<PendingObjectFile> WriteObjectFileAside(Compilation& c, const ScriptLayout& layout);
// The plain error "Unable to open file: %s for writing!" naming the object file.
void ObjectFileError(Compilation& c, const std::string& name);
// Puts the pending file in place of the old one; false after the same plain error. A failed
// folder flush once it is in place is a warning line (see CompileWriteHost) and the result true.
bool InstallObjectFile(Compilation& c, const PendingObjectFile& file);
// Removes the pending file (the save it waited for failed).
void DiscardObjectFile(const PendingObjectFile& file);

}  // namespace kestrane
