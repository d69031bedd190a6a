/*
 * Builds a Picture from a resource body. Bitmap formats go to the bitmap reader. Command formats
 * are checked against the holder's size limit, copied, and given a position on the last byte, so
 * every command before the final 0xFF is in range.
 */
#include "core/pictures/picture.h"

#include <string>

#include "core/pictures/bitmap_picture.h"

namespace kestrane {

std::optional<Picture> CreatePicture(ByteSpan data, PicEditMode editMode, PicFormat format, Host& host) {
  if (IsBitmapFormat(format)) return ReadBitmapPicture(data, format, editMode, host);
  const bool editor = editMode == PicEditMode::Editor;
  // The preview limit of 0xFFFF is the largest length the 16-bit length and position can hold.
  const size_t limit = editor ? kMaxEditedPicture : 0xFFFF;
  if (data.size() > limit) {
    host.report(MessageKind::Error, "The picture is " + std::to_string(data.size()) + " bytes long; at most " +
                                        std::to_string(limit) + (editor ? " bytes can be edited." : " bytes can be read."));
    return std::nullopt;
  }
  Picture picture;
  picture.format = format;
  picture.editMode = editMode;
  picture.data.assign(data.begin(), data.end());
  // Reserves the editor's full buffer up front, so inserts up to the limit do not reallocate.
  if (editor) picture.data.reserve(kMaxEditedPicture);
  // An empty body has nothing to draw; its position stays at 0 rather than wrapping.
  picture.position = data.empty() ? 0 : uint16_t(data.size() - 1);
  return picture;
}

}  // namespace kestrane
