#pragma once
// SCI0 compression method 2 (and methods 1 and 3 of the SCI1 tables): a Huffman tree stored
// in front of the stream, codes read MSB-first, a terminator symbol ends the stream.
#include <span>

#include "core/bytes.h"

namespace kestrane {

// Decodes `packed` (node count, terminator, node table, bit stream) into `out`. Succeeds only
// when the terminator arrives with the output exactly full.
bool DecodeHuffman(ByteSpan packed, std::span<uint8_t> out);

}  // namespace kestrane
