#pragma once
// Edits of a picture's command stream at its position: inserting commands, deleting the
// command at the position, cropping, changing the pattern, and stepping the position from
// command to command. Every edit is a splice (bytes removed and bytes put in their place at
// one offset), so an editor can undo it by applying its inverse.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/pictures/picture.h"

namespace kestrane {

// `removed` replaced by `inserted` at `offset`; the position is `positionBefore` before the
// splice and `positionAfter` after it.
struct PicSplice {
  size_t offset = 0;
  Bytes removed;
  Bytes inserted;
  uint16_t positionBefore = 0;
  uint16_t positionAfter = 0;

  // The splice that takes the stream back.
  PicSplice inverse() const { return {offset, inserted, removed, positionAfter, positionBefore}; }
};

// Applies a splice made for `picture`'s current bytes and sets its position.
void ApplySplice(Picture& picture, const PicSplice& splice);

// Inserting `bytes` at the position (the position moves past them). Nothing when the
// stream would pass the editor's 64000 bytes.
std::optional<PicSplice> InsertAtPosition(const Picture& picture, ByteSpan bytes);

// Removing the command that starts at the position, measured with the pattern flags in force
// there. Nothing when the position holds the final 0xFF (or lies past the stream).
std::optional<PicSplice> DeleteAtPosition(const Picture& picture);

// Removing every command from the position on: the 0xFF takes the position's place. Nothing
// when the position already holds the final 0xFF.
std::optional<PicSplice> CropAtPosition(const Picture& picture);

// Writing new pattern flags: replaces the argument of a 0xF9 that ends at the position, else
// inserts 0xF9 and the flags (always at position 0). Nothing when it changes no byte or the
// stream is full.
std::optional<PicSplice> ChangePattern(const Picture& picture, uint8_t flags);

// The start of the command that ends at or after `position` (0 stays 0).
uint16_t StepBack(const Picture& picture);
// The end of the first command that ends beyond `position` (length - 1 stays).
uint16_t StepForward(const Picture& picture);

// The pattern flags in force at `offset`: those of the last 0xF9 that ends at or before it.
uint8_t PatternFlagsAt(ByteSpan stream, size_t offset, PicFormat format);

}  // namespace kestrane
