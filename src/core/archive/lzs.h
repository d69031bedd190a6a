#pragma once
// LZS, the Stac compression (SCI32 volumes): an MSB-first bit stream of 8-bit literals and
// copies with 7- or 11-bit offsets; the 7-bit offset 0 ends the data.
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

// Decodes `packed` into `out` (exactly the unpacked size). Succeeds only when the output is
// filled; decoding stops at the end of the output, at the end of the input, at the end
// marker and at the first damaged copy, never writing or reading outside either buffer. The
// decoder's diagnostic ("LZSUnp: Dictionary underflow") goes to `diagnostics` when given,
// never to the user.
bool DecodeLzs(ByteSpan packed, std::span<uint8_t> out, std::vector<std::string>* diagnostics = nullptr);

}  // namespace kestrane
