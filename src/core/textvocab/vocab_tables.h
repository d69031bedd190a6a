#pragma once
// The script tables kept in vocab resources, read and written in one place for the compiler
// and the summaries:
//  vocab.996 class table: 4 bytes per class number, a 16-bit word (written 0) and the 16-bit
//    number of the script that defines the class.
//  vocab.997 selector names: the highest selector number (count - 1), count 16-bit offsets,
//    and at each offset a 16-bit length and that many characters, without a zero.
//  vocab.999 kernel names: consecutive zero-terminated names (the count is the number of zero
//    bytes); older games keep them as a table like the selector names whose first word is the
//    count itself.
// All 16-bit values are little-endian.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

// The script number of each class number (length / 4 entries; a trailing part entry ignored).
std::vector<uint16_t> ParseClassTable(ByteSpan body);
// The class table body for script numbers in class-number order.
Bytes BuildClassTable(const std::vector<uint16_t>& scripts);

struct NameTable {
  std::vector<std::string> names;  // in number order, as far as they could be read
  bool complete = true;            // false when an offset or a length pointed outside the body
};

// Reads `count` names through the offset table at offset 2 (entry j at 2 + 2j, pointing at a
// 16-bit length and the characters). Stops at the first entry that leaves the body.
NameTable ParseOffsetNameTable(ByteSpan body, size_t count);

// vocab.997: the first word plus 1 names. A body shorter than 2 bytes is incomplete.
NameTable ParseSelectorNames(ByteSpan body);

// The selector names body; nothing when it would pass the 65535-byte buffer the table is
// built in.
std::optional<Bytes> BuildSelectorNames(const std::vector<std::string>& names);

// vocab.999 as consecutive zero-terminated names. Bytes after the last zero byte are not a
// name; they make the table incomplete.
NameTable ParseKernelNames(ByteSpan body);

// vocab.999 in the older table form: the first word is the count.
NameTable ParseKernelNameTable(ByteSpan body);

}  // namespace kestrane
