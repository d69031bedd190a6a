#pragma once
// SCI1 method 3: an LZW1 stream of a VGA view whose parts were regrouped for better
// compression (header, cel lengths, all cels' run controls, all cels' literal bytes). The
// decoder puts the view back into the layout the view reader expects.
#include <span>

#include "core/bytes.h"

namespace kestrane {

// Most loops with cels of their own, and most cels, a reordered view can hold.
inline constexpr int kMaxReorderedLoops = 20;
inline constexpr int kMaxReorderedCels = 512;

// Decodes the LZW1 stream `packed` and rebuilds the view in `out` (exactly the unpacked
// size): loop table, cel tables, cel headers, cel data and, when the view has a palette,
// "PAL", the identity bytes 0..255 and the palette's colours. Fails without writing outside
// `out` when the stream ends early, the layout does not fit the output, or the view has more
// than 20 loops with cels or more than 512 cels.
bool DecodeView1(ByteSpan packed, std::span<uint8_t> out);

}  // namespace kestrane
