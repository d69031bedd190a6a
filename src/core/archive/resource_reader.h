#pragma once
// Turning one catalogue entry into the resource's uncompressed bytes: open its volume, check
// the volume header against the catalogue, run the decoder that the method and the current
// generation select.
#include <filesystem>
#include <optional>

#include "core/archive/catalogue.h"
#include "core/archive/game.h"
#include "core/archive/read_status.h"
#include "core/archive/volume_header.h"
#include "core/bytes.h"

namespace kestrane {

// Reads the entry's bytes. Updates the entry's sizes and method from the volume header. Messages go to `host` (pass a SilentHost to read quietly).
ReadResult ReadResource(Game& game, ResourceEntry& entry, Host& host);
inline ReadResult ReadResource(Game& game, ResourceEntry& entry) { return ReadResource(game, entry, game.host()); }

// Decodes the data behind `header`, read at `offset` of the volume's bytes, with the decoder
// its method and `volumeFormat` select. Fails with UnknownMethod, NoDecoder or DecodeFailed
// (with its fault); reports nothing itself.
ReadResult DecodeRecord(ByteSpan volume, uint32_t offset, const VolumeHeader& header, int volumeFormat, Host& host);

// Writes the entry as a stand-alone file (0x80 + type, 0, the bytes) to `file`.
ReadResult ExtractResource(Game& game, ResourceEntry& entry, const std::filesystem::path& file);

// Decoding of one stored resource, by the generation's volume format and the method. Exposed
// so that other readers of volumes (the compiler's resource loader) decode the same way.
enum class MethodDecoder { Stored, Lzw, Huffman, Lzw1, Lzw1View, Lzw1Picture, Dcl, Lzs, None, Unrecognised };
// Volume formats 0..2 choose by the method table; 3 and 5 store or use DCL, 4 stores or uses
// LZS (stored when the packed and unpacked sizes are equal).
MethodDecoder DecoderFor(int volumeFormat, int method, bool sizesEqual);
// Runs the decoder on the packed bytes: the data, or DecodeFailed with the fault (ShortRead
// when stored data is shorter than its size, else Decoder with the decoder's diagnostics).
ReadResult DecodeWith(MethodDecoder decoder, ByteSpan packed, size_t unpackedSize, Host& host);

}  // namespace kestrane
