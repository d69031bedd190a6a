#pragma once
// Turning one catalogue entry into the resource's uncompressed bytes: open its volume, check
// the volume header against the catalogue, run the decoder that the method and the current
// generation select.
#include <filesystem>
#include <optional>

#include "core/archive/catalogue.h"
#include "core/archive/game.h"
#include "core/bytes.h"

namespace kestrane {

enum class ReadFailure {
  None,
  VolumeMissing,      // "Unable to open file %s!" was reported
  Mismatch,           // volume header names another resource: the catalogue was cleared
  EmptyResource,      // unpacked size 0, no message
  UnknownMethod,      // the method is not in the generation's table
  NoDecoder,          // the method has no decoder here, no message
  DecodeFailed,       // the decoder failed, no message
  WriteFailed,        // extraction: "Unable to open file %s!" was reported
};

struct ReadResult {
  std::optional<Bytes> data;
  ReadFailure failure = ReadFailure::None;
  explicit operator bool() const { return failure == ReadFailure::None; }
};

// Reads the entry's bytes. Updates the entry's sizes and method from the volume header and
// the game's lastDecodeResult. Messages go to `host` (pass a SilentHost to read quietly).
ReadResult ReadResource(Game& game, ResourceEntry& entry, Host& host);
inline ReadResult ReadResource(Game& game, ResourceEntry& entry) { return ReadResource(game, entry, game.host()); }

// Writes the entry as a stand-alone file (0x80 + type, 0, the bytes) to `file`.
ReadResult ExtractResource(Game& game, ResourceEntry& entry, const std::filesystem::path& file);

// Decoding of one stored resource, by the generation's volume format and the method. Exposed
// so that other readers of volumes (the compiler's resource loader) decode the same way.
enum class MethodDecoder { Stored, Lzw, Huffman, Lzw1, Lzw1View, Lzw1Picture, Dcl, Lzs, None, Unrecognised };
// Volume formats 0..2 choose by the method table; 3 and 5 store or use DCL, 4 stores or uses
// LZS (stored when the packed and unpacked sizes are equal).
MethodDecoder DecoderFor(int volumeFormat, int method, bool sizesEqual);
// Runs the decoder on the packed bytes; nothing when it fails or has none.
std::optional<Bytes> DecodeWith(MethodDecoder decoder, ByteSpan packed, size_t unpackedSize, Host& host);

}  // namespace kestrane
