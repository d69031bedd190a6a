#pragma once
// The PKWARE Data Compression Library's compressed format (SCI1.1 and on-line games): byte 0
// the literal mode (0 raw 8-bit literals, otherwise coded), byte 1 the dictionary size in
// bits (4, 5, 6), then an LSB-first bit stream of literals and copies ended by the copy
// length 519.
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

// Decodes `packed` into `out` (exactly the unpacked size). Succeeds only when the output is
// filled; decoding stops at the end of the output, at the end of the input, at the end code
// and at the first damaged token, never writing or reading outside either buffer. The
// decoder's diagnostics ("PKWDCLUnp: ...") go to `diagnostics` when given, never to the user.
bool DecodeDcl(ByteSpan packed, std::span<uint8_t> out, std::vector<std::string>* diagnostics = nullptr);

}  // namespace kestrane
