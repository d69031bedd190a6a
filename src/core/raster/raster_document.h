#pragma once
// What the raster editor edits: a view, a font or a cursor, in one format of its kind, and the
// item of it the canvas shows (a view's cel through a loop, a font character, the cursor). The
// canvas reads an item as an indexed image and writes it back here.
#include <optional>

#include "core/bytes.h"
#include "core/host.h"
#include "core/raster/cursor.h"
#include "core/raster/ega_palette.h"
#include "core/raster/font.h"
#include "core/raster/paint_image.h"
#include "core/raster/view_model.h"

namespace kestrane {

enum class RasterKind { View, Font, Cursor };

// Largest sizes the editor gives a cel and a font character.
inline constexpr int kMaxCelWidth = 320;
inline constexpr int kMaxCelHeight = 190;
inline constexpr int kMaxCharSide = 127;

struct RasterDocument {
  RasterKind kind = RasterKind::View;
  // Views: the ViewFormat. Fonts: 1 (128 characters) or 2 (256). Cursors: 1 (3 colours) or 2 (4).
  int format = 1;
  ViewModel view;
  FontModel font;
  CursorModel cursor;
};

// The item an editor shows: a view's loop and the cel number in the loop it resolves to, or a
// font's character in `cel`; a cursor has one item.
struct RasterItem {
  int loop = 0;
  int cel = 0;
  bool operator==(const RasterItem&) const = default;
};

// A new document of the kind: a view of one loop holding one 16 x 16 cel of colour 3 (also
// its transparent colour), with the default palette unless the format is EgaView; a font of
// 128 blank characters (space 4 x 7, printable characters 5 x 7, the others 2 x 1) and line
// height 8, whatever the format; a cursor whose pixels are all 1.
RasterDocument NewRasterDocument(RasterKind kind, int format);

// Decodes a resource body as the kind in the format; nothing when it does not decode.
std::optional<RasterDocument> DecodeRasterDocument(RasterKind kind, int format, ByteSpan body);

// Encodes the document with its kind's encoder; nothing (reported) when the encoder refuses.
std::optional<Bytes> EncodeRasterDocument(const RasterDocument& document, Host& host);

// The colours of the document's pixel values: the EGA colours, the view's palette, the font
// table or the cursor table of its format.
ColourTable DocumentColours(const RasterDocument& document);

// The item's pixels: a cel shown through a mirror loop comes flipped left to right. Nothing
// when the loop, cel or character does not exist.
std::optional<PaintImage> ItemImage(const RasterDocument& document, RasterItem item);

// Writes an image into the item, taking its size: a cel shown through a mirror loop is flipped
// back into the loop it mirrors. False, changing nothing, when the item does not exist or the
// size does not fit it (a cursor is 16 x 16; a character at most 127 a side; a cel at most
// 65535 a side).
bool StoreItemImage(RasterDocument& document, RasterItem item, const PaintImage& image);

// Whether the loop shows another loop's cels.
bool ItemMirrored(const RasterDocument& document, RasterItem item);

}  // namespace kestrane
