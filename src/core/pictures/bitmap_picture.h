#pragma once
// The bitmap pictures of Sci11 and Sci32: a header with offsets to a cel, a palette and (in
// Sci11) the priority bars.
#include <optional>

#include "core/bytes.h"
#include "core/host.h"
#include "core/pictures/picture.h"

namespace kestrane {

// Decodes a bitmap picture body: the cel into `bitmap` (width x height, rows from the top)
// with width, height, displacements and clear colour from its header, the extended palette
// (or the default VGA palette when the offset is 0), and in Sci11 the priority bars. A header,
// palette or cel that points outside the body or does not decode is reported through `host`
// ("The picture's bitmap is damaged.") and gives nothing.
std::optional<Picture> ReadBitmapPicture(ByteSpan body, PicFormat format, PicEditMode editMode, Host& host);

}  // namespace kestrane
