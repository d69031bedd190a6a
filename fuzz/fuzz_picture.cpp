// Any byte stream, in any picture format, renders without reading or writing out of bounds;
// a renderer that goes on from its cached states gives what a fresh render gives; and the
// length rule walks the stream to its end.
#include <cstddef>
#include <cstdint>

#include "core/pictures/command_length.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"

namespace {

bool SameRender(const kestrane::PictureRender& a, const kestrane::PictureRender& b) {
  const kestrane::PicDrawState &s = a.state, &t = b.state;
  return a.screens == b.screens && s.palettes == t.palettes && s.locked == t.locked &&
         s.drawingFlags == t.drawingFlags && s.visualCode == t.visualCode && s.priorityColour == t.priorityColour &&
         s.controlColour == t.controlColour && s.visualPixel == t.visualPixel && s.patternFlags == t.patternFlags &&
         s.textureNumber == t.textureNumber && s.vgaPalette.has_value() == t.vgaPalette.has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  using namespace kestrane;
  // The first byte picks the format (1-6), the mode and the default palette.
  const PicFormat format = PicFormat(1 + (data[0] & 0x07) % 6);
  const PicEditMode mode = (data[0] & 0x08) ? PicEditMode::Editor : PicEditMode::Preview;
  const int palette = (data[0] >> 4) & 3;
  const ByteSpan stream(data + 1, size - 1);

  SilentHost host;
  auto picture = CreatePicture(stream, mode, format, host);
  if (picture && !picture->isBitmap()) {
    // The whole stream, then the middle, as the editor renders after stepping back, then the
    // end again with the first half's bytes changed at a quarter.
    PictureRenderer renderer;
    renderer.render(*picture, palette);
    picture->position = uint16_t(picture->length() / 2);
    if (!SameRender(renderer.render(*picture, palette), renderPicture(*picture, palette))) __builtin_trap();
    if (picture->length() > 4) picture->data[picture->length() / 4] ^= 0x0F;
    picture->position = uint16_t(picture->length() - 1);
    if (!SameRender(renderer.render(*picture, palette), renderPicture(*picture, palette))) __builtin_trap();
  }
  PicWalkState state{format, 0};
  for (size_t at = 0; at < stream.size();) {
    const size_t next = commandLength(stream, at, state);
    if (next <= at) __builtin_trap();  // every command takes at least its opcode
    at = next;
  }
  return 0;
}
