#pragma once
// Said literals: the patterns the interpreter's parser matches typed input against.
#include <optional>

#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Compiles the said literal whose opening single quote was the last token into the said
// block and gives the offset where it starts. Words become their 12-bit vocabulary groups
// (two bytes, high first; message 50 for a word not in vocab.900), the operator characters
// , & / ( ) [ ] # < > become 0xF0 to 0xF9, spaces are skipped, and 0xFF ends the string.
// Message 49 for a literal with neither word nor operator, or one the text ends inside.
std::optional<int> CompileSaid(Compilation& c);

}  // namespace kestrane
