#pragma once
// How reading and decoding one resource ended: the step that failed and, for a decode, why.
// Every reader of the archive returns it.
//
//   failure          the step
//   None             read and decoded
//   VolumeMissing    the volume could not be opened ("Unable to open file %s!" was reported)
//   Mismatch         the volume header names another resource: the catalogue no longer describes
//                    the files, and whoever owns the game must clear it (no message)
//   EmptyResource    the header's unpacked size is 0 (no message)
//   UnknownMethod    the method is not in the generation's table
//   NoDecoder        the method has no decoder in this generation (no message)
//   DecodeFailed     the bytes could not be decoded; `fault` says why (no message)
//   WriteFailed      extraction: the output file could not be written (reported)
//
//   fault (DecodeFailed only)
//   ImpossibleSizes  no method expands the packed size to the header's unpacked size
//   ShortRead        the volume ends before the data the header promises
//   Decoder          the decoder refused the stream; `detail` holds its diagnostics, if any
#include <optional>
#include <string>

#include "core/bytes.h"

namespace kestrane {

enum class ReadFailure { None, VolumeMissing, Mismatch, EmptyResource, UnknownMethod, NoDecoder, DecodeFailed, WriteFailed };

enum class DecodeFault { None, ImpossibleSizes, ShortRead, Decoder };

struct ReadResult {
  std::optional<Bytes> data;
  ReadFailure failure = ReadFailure::None;
  DecodeFault fault = DecodeFault::None;
  std::string detail;
  explicit operator bool() const { return failure == ReadFailure::None; }
};

inline ReadResult ReadFailed(ReadFailure failure) { return ReadResult{std::nullopt, failure, DecodeFault::None, {}}; }
inline ReadResult DecodeFailed(DecodeFault fault, std::string detail = {}) {
  return ReadResult{std::nullopt, ReadFailure::DecodeFailed, fault, std::move(detail)};
}

}  // namespace kestrane
