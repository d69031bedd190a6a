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

// SCI1 LZW1: 9..12-bit codes MSB-first, the width growing one code earlier than LZW's,
// ending with 257; the dictionary resets (256) when it is full.
Bytes EncodeLzw1(ByteSpan data);

// The regrouped view (header, cel lengths, run controls, literals) that method 3 packs with
// LZW1, from a VGA view laid out as the view reader expects (loops and cels in order, the
// palette, when there is one, at the palette offset and last); nothing when it is not one.
std::optional<Bytes> ReorderView1(ByteSpan view);

// The taken-apart picture that method 4 packs with LZW1, from a VGA picture that starts with
// its 1286-byte palette command and holds one embedded cel (the first 0xFE 0x01 command
// after the palette); nothing when it is not one.
std::optional<Bytes> ReorderPicture1(ByteSpan picture);

// PKWARE DCL: literals raw or coded, dictionary size 4, 5 or 6 bits, ended by length 519.
Bytes EncodeDcl(ByteSpan data, bool codedLiterals = true, int dictionaryBits = 6);

// LZS: MSB-first literals and copies with 7- or 11-bit offsets, ended by the end marker.
Bytes EncodeLzs(ByteSpan data);

// The later generations' methods (LZW1 and its view and picture forms for volume formats 1
// and 2, DCL for 3 and 5, LZS for 4); nothing for the others. DCL and LZS streams never come
// out the size of the data, which those formats would read as stored.
std::optional<Bytes> EncodeLaterMethod(int volumeFormat, int method, ByteSpan data);

// The packed stream of `data` for a method in a volume format (the same table the reader
// uses); nothing when no test encoder exists for that pair.
std::optional<Bytes> EncodeForMethod(int volumeFormat, int method, ByteSpan data);

}  // namespace kestrane::test
