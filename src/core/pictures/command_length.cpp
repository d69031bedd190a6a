/*
 * Measures a command by running the shared parser with a sink that ignores everything and taking
 * the cursor where it stopped, which a failed read leaves at the stream end.
 */
#include "core/pictures/command_length.h"

#include "core/pictures/command_parser.h"

namespace kestrane {

size_t commandLength(ByteSpan stream, size_t offset, PicWalkState& state) {
  if (offset >= stream.size()) return stream.size();
  PicReader reader(stream, offset);
  CommandSink ignore;
  ParseCommand(reader, state.format, state.patternFlags, ignore);
  return reader.offset();
}

}  // namespace kestrane
