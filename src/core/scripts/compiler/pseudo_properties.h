#pragma once
// Pseudo-properties: names for the fields in front of and inside an object's header, usable
// in every body and as property operands of `asm` forms.
#include <optional>
#include <string_view>

namespace kestrane {

// The byte offset from the object's address ("objectType" -12 ... "objectName" 6), or nothing
// for a name that is no pseudo-property.
std::optional<int> PseudoPropertyOffset(std::string_view name);

}  // namespace kestrane
