/*
 * Reads one two-stream cel record: its fixed fields by position, and its two stream offsets turned
 * into optional tails of the body.
 */
#include "core/raster/split_cel_record.h"

namespace kestrane {

std::optional<ByteSpan> BodyFrom(ByteSpan body, size_t offset) {
  if (offset > body.size()) return std::nullopt;
  return body.subspan(offset);
}

std::optional<SplitCelRecord> ReadSplitCelRecord(ByteSpan body, size_t offset) {
  // The size check is written as a subtraction so that a huge offset cannot overflow offset +
  // record size.
  if (offset > body.size() || body.size() - offset < kSplitCelRecordSize) return std::nullopt;
  const uint8_t* h = body.data() + offset;
  SplitCelRecord cel;
  cel.width = Le16(h);
  cel.height = Le16(h + 2);
  cel.xShift = int16_t(Le16(h + 4));
  cel.yShift = int16_t(Le16(h + 6));
  cel.transparent = h[8];
  cel.encoded = h[9] != 0;
  // An offset equal to the body size gives an empty span rather than nothing. Any offset beyond it
  // gives nothing.
  cel.codes = BodyFrom(body, Le32(h + 24));
  cel.literals = BodyFrom(body, Le32(h + 28));
  return cel;
}

}  // namespace kestrane
