#pragma once
// The run-length encodings of cel pixels. Readers take the encoded bytes as a span and never
// read or write outside it or the pixel buffer; a stream that ends before the cel is full is a
// failure (false). Writers end every run at a row boundary.
//
// EGA: one byte per run, high nibble = length 0-15, low nibble = colour.
// VGA: 0x00-0x7F n literal bytes follow; 0x80-0xBF one byte repeated n (code & 0x3F) times;
//      0xC0-0xFF n (code & 0x3F) transparent pixels.
// Amiga: one byte per run, c = byte & 7: c pixels of colour byte >> 3, or when c is 0,
//        byte >> 3 transparent pixels.
// Two-stream: the VGA codes, with the pixel bytes taken from a second (literal) stream.
#include <cstdint>
#include <span>

#include "core/bytes.h"

namespace kestrane {

using PixelSpan = std::span<uint8_t>;

// Row by row, runs beyond a row's end dropped; placed from the right edge when flipped. The
// buffer is not prefilled. `pixels` holds width * height bytes.
bool DecodeEgaCel(ByteSpan data, PixelSpan pixels, int width, int height, bool flip);

// Fills with the transparent colour, then walks the codes over the whole cel (a run may go on
// into the next row); rows are reversed afterwards when flipped.
bool DecodeVgaCel(ByteSpan data, PixelSpan pixels, int width, int height, uint8_t transparent, bool flip);

// Like the VGA reader, with the Amiga runs.
bool DecodeAmigaCel(ByteSpan data, PixelSpan pixels, int width, int height, uint8_t transparent, bool flip);

// Two-stream cel: when `encoded` is false, width * height raw bytes from `codes`; otherwise the
// codes are read from `codes` and the pixel bytes from `literals`.
bool DecodeSplitCel(ByteSpan codes, ByteSpan literals, PixelSpan pixels, int width, int height, uint8_t transparent,
                    bool encoded);

// Appends the EGA runs of a cel (colours from the low nibble); returns the bytes written.
size_t EncodeEgaCel(ByteSpan pixels, int width, int height, Bytes& out);

// Appends the VGA codes of a cel (runs of at most 31); returns the bytes written.
size_t EncodeVgaCel(ByteSpan pixels, Bytes& out, int width, int height, uint8_t transparent);

}  // namespace kestrane
