#pragma once
// The 32-byte cel record of the two-stream cels (views of the later generations and bitmap
// pictures): width, height, x and y shift (signed), transparent colour, encoded flag, then at
// +24 the code stream offset and at +28 the literal stream offset (32-bit each, from the start
// of the body).
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

inline constexpr size_t kSplitCelRecordSize = 32;
// An encoded code byte stands for at most 127 pixels (a literal run).
inline constexpr size_t kMaxPixelsPerSplitCode = 127;

struct SplitCelRecord {
  uint16_t width = 0;
  uint16_t height = 0;
  int16_t xShift = 0;
  int16_t yShift = 0;
  uint8_t transparent = 0;
  bool encoded = false;
  // The bytes from each stream's offset to the end of the body; nothing when the offset lies
  // outside it.
  std::optional<ByteSpan> codes;
  std::optional<ByteSpan> literals;
};

// The bytes from `offset` to the end of `body`, or nothing when the offset lies outside it.
std::optional<ByteSpan> BodyFrom(ByteSpan body, size_t offset);

// Reads the cel record at `offset`; nothing when the record does not fit the body. The streams
// are not checked here: each reader decides what a missing one means.
std::optional<SplitCelRecord> ReadSplitCelRecord(ByteSpan body, size_t offset);

}  // namespace kestrane
