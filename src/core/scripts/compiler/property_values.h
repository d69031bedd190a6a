#pragma once
// Property values of `properties` parts: checking a part's pairs and compiling one value.
#include <cstdint>
#include <optional>

#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Reads the name/value pairs of a `properties` part up to its ')' without compiling them and
// returns to where it started: each name must be an identifier (message 20), each value a
// number, a named string, '@' and a name, a double-quoted or a said literal (message 11);
// message 3 when the text ends.
bool CheckPropertyPairs(Compilation& c);

struct PropertyValue {
  uint16_t value = 0;
  std::optional<PropertyReference::Kind> reference;  // what the layout must relocate
};

// Compiles the value at the next token: a number; '@' and a local with an optional [n] (its
// byte offset in the locals block; message 47 for a name that is no local); a double-quoted
// literal (appended to the string block); a named string with an optional [n] byte offset; a
// said literal (its offset in the said block).
std::optional<PropertyValue> CompilePropertyValue(Compilation& c);

}  // namespace kestrane
