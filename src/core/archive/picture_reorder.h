#pragma once
// SCI1 method 4: an LZW1 stream of a VGA picture with its embedded cel taken apart (sizes,
// cel header, palette, the commands before and after the cel, the cel's literal bytes, its
// run controls). The decoder puts the picture back together: the palette command, the
// commands, and the cel-drawing command with the cel in place.
#include <span>

#include "core/bytes.h"

namespace kestrane {

// Where a rebuilt picture's commands start: the palette command (0xFE 0x02, the identity
// mapping, four zero bytes, 1024 bytes of colours) comes first.
inline constexpr size_t kPicture1CommandsStart = 1286;

// Decodes the LZW1 stream `packed` and rebuilds the picture in `out` (exactly the unpacked
// size). Fails without writing outside `out` when the stream ends early, the cel does not
// fit the output, or its runs do not fill the cel area with the literals given.
bool DecodePicture1(ByteSpan packed, std::span<uint8_t> out);

}  // namespace kestrane
