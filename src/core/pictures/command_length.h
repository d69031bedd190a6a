#pragma once
// The length rule of picture commands: where the command at an offset ends. The editor's
// stepping, deletion and listing walk the stream with it.
#include <cstddef>
#include <cstdint>

#include "core/bytes.h"
#include "core/pictures/pic_format.h"

namespace kestrane {

// What a walk through the stream carries from command to command: the format decides the
// data of 0xFE, the pattern flags decide whether pens carry texture bytes.
struct PicWalkState {
  PicFormat format = PicFormat::Sci0;
  uint8_t patternFlags = 0;
};

// The offset just after the command that starts at `offset`; a 0xF9 stepped over updates
// `state.patternFlags`. A command cut short by the end of the stream ends at the end (the
// result never exceeds stream.size()); an offset at or past the end gives stream.size().
size_t commandLength(ByteSpan stream, size_t offset, PicWalkState& state);

}  // namespace kestrane
