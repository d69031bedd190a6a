// Any byte stream, in any picture format and either addressing, renders without reading or
// writing out of bounds, and the length rule walks it to its end.
#include <cstddef>
#include <cstdint>

#include "core/pictures/command_length.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  using namespace kestrane;
  // The first byte picks the format (1-6), the addressing and the default palette.
  const PicFormat format = PicFormat(1 + (data[0] & 0x07) % 6);
  const uint8_t editMode = (data[0] & 0x08) ? kEditModeEditor : kEditModePreview;
  const int palette = (data[0] >> 4) & 3;
  const ByteSpan stream(data + 1, size - 1);

  SilentHost host;
  auto picture = CreatePicture(stream, editMode, palette, format, host);
  if (picture && !picture->isBitmap()) {
    // A second render from the middle of the stream, as the editor does after stepping back.
    picture->position = uint16_t(picture->length / 2);
    renderPicture(*picture, palette + 1, format);
  }
  PicWalkState state{format, 0};
  for (size_t at = 0; at < stream.size();) {
    const size_t next = commandLength(stream, at, state);
    if (next <= at) __builtin_trap();  // every command takes at least its opcode
    at = next;
  }
  return 0;
}
