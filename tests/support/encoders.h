#pragma once
// Test-side encoders: they write real compressed streams so fixture games exercise the
// decoders the way a game's own files do.
#include <optional>

#include "core/bytes.h"

namespace kestrane::test {

// SCI0 method 1: LZW, 9..12-bit codes LSB-first, starting with a reset code (256), ending with
// 257; the dictionary resets when it is full.
Bytes EncodeLzw(ByteSpan data);

// SCI0 method 2: a Huffman tree built from the data's byte counts, the node table in front,
// codes MSB-first, ended by the escaped terminator.
Bytes EncodeHuffman(ByteSpan data);

// The packed stream of `data` for a method in a volume format (the same table the reader
// uses); nothing when no test encoder exists for that pair.
std::optional<Bytes> EncodeForMethod(int volumeFormat, int method, ByteSpan data);

}  // namespace kestrane::test
