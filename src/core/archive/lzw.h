#pragma once
// SCI0 compression method 1: LZW with 9- to 12-bit codes read LSB-first; 256 resets the
// dictionary, 257 ends the stream.
#include <span>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// Decodes `packed` into `out` (exactly the unpacked size). Fails when the stream would write
// past the output or runs out of input. A damaged stream that overflows the 16384-byte string
// stack reports "Stack overflow!" (error) through `host` and fails this decode only.
bool DecodeLzw(ByteSpan packed, std::span<uint8_t> out, Host& host);

}  // namespace kestrane
