#pragma once
// Reading and writing view resource bodies (the bytes after a stand-alone file's header).
//
// Classic layout (formats 1-3): loop count at 0, mirror mask at 2, palette offset at 6 (VGA),
// loop offsets from 8; loop record = cel count, 2 unused bytes, cel offsets; cel record =
// width, height, signed x and y bytes, transparent colour, extra byte, then the cel's runs.
// Extended layout (format 5, read only): header word h with loop records from h + 2, loop and
// cel record sizes at 12 and 13, 16-bit displacements, two-stream cels.
#include <optional>

#include "core/bytes.h"
#include "core/host.h"
#include "core/raster/view_model.h"

namespace kestrane {

// The largest body an encoder builds (the staging area every editor shares).
inline constexpr size_t kMaxEncodedBody = 64000;

// Decodes a view body in the given format (1, 2, 3 or 5). Nothing for any other format, and
// for a body whose offsets, counts or cel data do not fit inside it.
std::optional<ViewModel> DecodeView(ByteSpan body, int format);

// Decodes the classic layout (EGA, VGA and Amiga views).
std::optional<ViewModel> DecodeClassicView(ByteSpan body, int format);
// Decodes the extended layout.
std::optional<ViewModel> DecodeExtendedView(ByteSpan body);

// Encodes a view in the classic layout: EGA runs for EgaView, VGA runs and the palette block
// for VgaView. Reports and returns nothing for the read-only formats, for a view whose loops
// are not numbered 0..n-1, that has more than 255 loops, or whose body would pass 64000 bytes.
std::optional<Bytes> EncodeView(const ViewModel& view, int format, Host& host);

}  // namespace kestrane
