#pragma once
// Bounded reads of strings from a resource body. Bodies come from the game and may be
// damaged, so every read says whether it stayed inside the body.
#include <cstddef>
#include <optional>
#include <string>

#include "core/bytes.h"

namespace kestrane {

// Editors and encoders build a resource body in a staging buffer of this size and refuse
// larger bodies.
inline constexpr size_t kBodyLimit = 64000;

// The bytes from `pos` up to (not including) the next zero byte; nothing when `pos` is outside
// the body or no zero byte follows before its end.
std::optional<std::string> ReadCString(ByteSpan body, size_t pos);

// The `count` bytes from `pos`; nothing when they do not all lie inside the body.
std::optional<std::string> ReadChars(ByteSpan body, size_t pos, size_t count);

// printf-style formatting into a std::string, for the system's fixed message and line forms.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kestrane
