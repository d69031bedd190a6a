/*
 * Computes edits to a picture's command stream as splices, and only ApplySplice changes the
 * picture. Each splice records the bytes removed, the bytes inserted and the position before and
 * after, so applying its inverse restores both. Command boundaries come from commandLength, which
 * needs the pattern flags in force. For that reason walks start at offset 0 and carry the flags
 * forward, and the final byte is never taken as a command start.
 */
#include "core/pictures/pic_edit.h"

#include "core/pictures/command_length.h"

namespace kestrane {

namespace {

// Walks from offset 0 and calls visit(start, end) for each command until it returns true or
// the walk reaches the last byte; the walk carries the pattern flags in `state`.
template <class Visit>
void WalkCommands(const Picture& picture, PicWalkState& state, Visit visit) {
  const ByteSpan stream = picture.data;
  // The walk stops before the last byte, so the final 0xFF is never visited; an empty stream
  // visits nothing.
  const size_t last = stream.empty() ? 0 : stream.size() - 1;
  size_t offset = 0;
  while (offset < last) {
    // commandLength carries the pattern flags forward in state as it passes 0xF9, which is why
    // every walk starts at 0.
    const size_t end = commandLength(stream, offset, state);
    if (visit(offset, end)) return;
    offset = end;
  }
}

PicSplice MakeSplice(const Picture& picture, size_t offset, size_t count, Bytes inserted, size_t positionAfter) {
  const auto from = picture.data.begin() + std::ptrdiff_t(offset);
  // removed is copied from the current bytes and positionBefore is the current position, so the
  // splice only fits the stream it was made from.
  return {offset, Bytes(from, from + std::ptrdiff_t(count)), std::move(inserted), picture.position,
          uint16_t(positionAfter)};
}

// True when the position is on the last byte or beyond it.
bool AtEnd(const Picture& picture) { return size_t(picture.position) + 1 >= picture.data.size(); }

}  // namespace

void ApplySplice(Picture& picture, const PicSplice& splice) {
  const auto at = picture.data.begin() + std::ptrdiff_t(splice.offset);
  // Erase and insert both use the stored offset, because erase invalidates the iterator.
  picture.data.erase(at, at + std::ptrdiff_t(splice.removed.size()));
  picture.data.insert(picture.data.begin() + std::ptrdiff_t(splice.offset), splice.inserted.begin(),
                      splice.inserted.end());
  picture.position = splice.positionAfter;
}

std::optional<PicSplice> InsertAtPosition(const Picture& picture, ByteSpan bytes) {
  // E.g. 63990 bytes plus an 11-byte command makes 64001, which is refused.
  if (picture.data.size() + bytes.size() > kMaxEditedPicture) return std::nullopt;
  // The position moves past the inserted bytes; e.g. inserting 3 bytes at 10 leaves it at 13.
  return MakeSplice(picture, picture.position, 0, Bytes(bytes.begin(), bytes.end()), picture.position + bytes.size());
}

std::optional<PicSplice> DeleteAtPosition(const Picture& picture) {
  // A 0xFF anywhere at the position is refused, not only the final one.
  if (AtEnd(picture) || picture.data[picture.position] == PicOp::End) return std::nullopt;
  // A command's length can depend on the pattern flags, because textured pens carry texture bytes,
  // so the flags are found by walking up to the position.
  PicWalkState state{picture.format, PatternFlagsAt(picture.data, picture.position, picture.format)};
  // The final 0xFF always stays: a command cut short by it ends there.
  const size_t end = std::min(commandLength(picture.data, picture.position, state), picture.data.size() - 1);
  return MakeSplice(picture, picture.position, end - picture.position, {}, picture.position);
}

std::optional<PicSplice> CropAtPosition(const Picture& picture) {
  if (AtEnd(picture)) return std::nullopt;
  // Removes everything from the position on, the old 0xFF included, and puts one 0xFF back; e.g.
  // length 100 at position 40 removes 60 bytes and leaves length 41.
  const size_t count = picture.data.size() - picture.position;
  return MakeSplice(picture, picture.position, count, {PicOp::End}, picture.position);
}

std::optional<PicSplice> ChangePattern(const Picture& picture, uint8_t flags) {
  flags &= PatternFlags::StoredMask;
  // SIZE_MAX means no 0xF9 ends exactly at the position.
  size_t patternStart = SIZE_MAX;
  if (picture.position > 0) {
    PicWalkState state{picture.format, 0};
    WalkCommands(picture, state, [&](size_t start, size_t end) {
      // Commands that end before the position are skipped; the first one that ends at or past it
      // decides and stops the walk.
      if (end < picture.position) return false;
      if (end == picture.position && end - start == 2 && picture.data[start] == PicOp::ChangePattern)
        patternStart = start;
      return true;
    });
  }
  if (patternStart == SIZE_MAX) {
    const uint8_t command[] = {PicOp::ChangePattern, flags};
    return InsertAtPosition(picture, command);
  }
  // The same flags are already stored, so no splice is needed.
  if (picture.data[patternStart + 1] == flags) return std::nullopt;
  // Only the argument byte is replaced, and the position stays where it is.
  return MakeSplice(picture, patternStart + 1, 1, {flags}, picture.position);
}

uint16_t StepBack(const Picture& picture) {
  if (picture.position == 0) return 0;
  size_t target = 0;
  PicWalkState state{picture.format, 0};
  WalkCommands(picture, state, [&](size_t start, size_t end) {
    // Records each start until a command reaches the position; with commands 0-3 and 3-7, position
    // 3 gives 0 and positions 4 to 7 give 3.
    target = start;
    return end >= picture.position;
  });
  return uint16_t(target);
}

uint16_t StepForward(const Picture& picture) {
  if (AtEnd(picture)) return picture.position;
  // The final 0xFF is used when no command ends past the position.
  size_t target = picture.data.size() - 1;
  PicWalkState state{picture.format, 0};
  WalkCommands(picture, state, [&](size_t, size_t end) {
    if (end <= picture.position) return false;
    // Capped at the last byte, so the position never passes the final 0xFF even if a command's end
    // reaches beyond it.
    target = std::min(end, picture.data.size() - 1);
    return true;
  });
  return uint16_t(target);
}

uint8_t PatternFlagsAt(ByteSpan stream, size_t offset, PicFormat format) {
  PicWalkState state{format, 0};
  size_t at = 0;
  while (at < offset && at < stream.size()) {
    // Measures on a copy, so a command that crosses offset leaves the flags as they were before
    // it.
    PicWalkState next = state;
    const size_t end = commandLength(stream, at, next);
    if (end > offset) break;
    state = next;
    at = end;
  }
  return state.patternFlags;
}

}  // namespace kestrane
