/*
 * Creates, decodes and encodes the raster editor's documents, and moves one item's pixels between
 * a document and a PaintImage. Each operation switches on the document's kind and touches only the
 * matching member (view, font or cursor); the other two keep their default state. ItemImage and
 * StoreItemImage form a round trip. A cel reached through a mirror loop is flipped on the way out
 * and flipped back on the way in, so the stored cel stays unflipped while the canvas shows it as
 * the mirror loop does.
 */
#include "core/raster/raster_document.h"

#include "core/raster/colour_words.h"
#include "core/raster/view_codec.h"

namespace kestrane {

namespace {

constexpr uint8_t kNewCelColour = 3;
constexpr int kNewCelSide = 16;
constexpr int kTemplateChars = 128;

ViewModel NewView(int format) {
  ViewModel view;
  ViewLoop& loop = InsertLoop(view, -1);
  AddCel(view, loop, -1, kNewCelColour, kNewCelSide, kNewCelSide);
  // An EgaView view gets no palette, and DocumentColours then falls back to the EGA colours.
  if (format != EgaView) view.palette = DefaultPalette();
  return view;
}

FontModel NewFont() {
  FontModel font;
  font.charCount = kTemplateChars;
  font.lineHeight = 8;
  for (int i = 0; i < kTemplateChars; ++i) {
    FontChar ch;
    ch.charIndex = uint16_t(i);
    const bool printable = i > ' ' && i < 127;
    // 'A' (65) is 5 x 7 and space is 4 x 7. Control codes and 127, which fails i < 127, are 2 x 1.
    ch.width = i == ' ' ? 4 : printable ? 5 : 2;
    ch.height = i == ' ' || printable ? 7 : 1;
    // Every character starts blank, with all pixels 0.
    ch.pixels.assign(size_t(ch.width) * ch.height, 0);
    font.chars.push_back(std::move(ch));
  }
  return font;
}

ViewCel* ItemCel(ViewModel& view, RasterItem item) {
  ViewLoop* loop = FindLoop(view, item.loop);
  // Null when either the loop or the cel is missing.
  return loop ? FindCel(view, *loop, item.cel) : nullptr;
}

}  // namespace

RasterDocument NewRasterDocument(RasterKind kind, int format) {
  RasterDocument d;
  d.kind = kind;
  d.format = format;
  switch (kind) {
    case RasterKind::View: d.view = NewView(format); break;
    case RasterKind::Font: d.font = NewFont(); break;
    case RasterKind::Cursor: d.cursor.pixels.fill(1); break;
  }
  return d;
}

std::optional<RasterDocument> DecodeRasterDocument(RasterKind kind, int format, ByteSpan body) {
  RasterDocument d;
  d.kind = kind;
  d.format = format;
  switch (kind) {
    case RasterKind::View: {
      std::optional<ViewModel> view = DecodeView(body, format);
      // On a decode failure the whole call gives nothing, not a partly filled document.
      if (!view) return std::nullopt;
      d.view = std::move(*view);
      break;
    }
    case RasterKind::Font: {
      std::optional<FontModel> font = DecodeFont(body);
      if (!font) return std::nullopt;
      d.font = std::move(*font);
      break;
    }
    case RasterKind::Cursor: {
      std::optional<CursorModel> cursor = DecodeCursor(body);
      if (!cursor) return std::nullopt;
      d.cursor = *cursor;
      break;
    }
  }
  return d;
}

std::optional<Bytes> EncodeRasterDocument(const RasterDocument& document, Host& host) {
  switch (document.kind) {
    case RasterKind::View: return EncodeView(document.view, document.format, host);
    case RasterKind::Font: return EncodeFont(document.font, host);
    case RasterKind::Cursor: return EncodeCursor(document.cursor, document.format);
  }
  // Reached only by a kind value outside the enum.
  return std::nullopt;
}

ColourTable DocumentColours(const RasterDocument& document) {
  switch (document.kind) {
    // A view without a palette is shown in the EGA colours.
    case RasterKind::View: return document.view.palette ? document.view.palette->table : EgaPalette();
    case RasterKind::Font: return FontColourTable();
    case RasterKind::Cursor: return CursorColourTable(document.format);
  }
  return EgaPalette();
}

bool ItemMirrored(const RasterDocument& document, RasterItem item) {
  const ViewLoop* loop = FindLoop(document.view, item.loop);
  return document.kind == RasterKind::View && loop && loop->mirrorOf.has_value();
}

std::optional<PaintImage> ItemImage(const RasterDocument& document, RasterItem item) {
  PaintImage image;
  switch (document.kind) {
    case RasterKind::View: {
      const ViewLoop* loop = FindLoop(document.view, item.loop);
      const ViewCel* cel = loop ? FindCel(document.view, *loop, item.cel) : nullptr;
      if (!cel) return std::nullopt;
      image = {cel->width, cel->height, cel->pixels};
      // The copy is flipped, so the canvas sees the cel as the mirror loop displays it.
      if (ItemMirrored(document, item)) FlipRows(image.pixels, image.width, image.height);
      break;
    }
    case RasterKind::Font: {
      const FontChar* ch = FindChar(document.font, item.cel);
      if (!ch) return std::nullopt;
      image = {ch->width, ch->height, ch->pixels};
      break;
    }
    case RasterKind::Cursor:
      image = {kCursorSize, kCursorSize, Bytes(document.cursor.pixels.begin(), document.cursor.pixels.end())};
      break;
  }
  // Pads a short pixel buffer with 0, or cuts a long one, so the pixel count always equals width *
  // height: a 4 x 2 cel holding 5 bytes gains 3 zeros.
  image.pixels.resize(size_t(image.width) * size_t(image.height), 0);
  return image;
}

bool StoreItemImage(RasterDocument& document, RasterItem item, const PaintImage& image) {
  // Checked before the switch, so a bad image changes nothing in any kind.
  if (image.width < 1 || image.height < 1 || image.pixels.size() != size_t(image.width) * size_t(image.height))
    return false;
  switch (document.kind) {
    case RasterKind::View: {
      ViewCel* cel = ItemCel(document.view, item);
      // The limit here is the uint16_t field range, not kMaxCelWidth or kMaxCelHeight.
      if (!cel || image.width > 0xFFFF || image.height > 0xFFFF) return false;
      cel->width = uint16_t(image.width);
      cel->height = uint16_t(image.height);
      cel->pixels = image.pixels;
      // The pixels are assigned first and then flipped, so the cel stores the unflipped form that
      // ItemImage flips again.
      if (ItemMirrored(document, item)) FlipRows(cel->pixels, image.width, image.height);
      return true;
    }
    case RasterKind::Font: {
      FontChar* ch = FindChar(document.font, item.cel);
      // The width and height go into uint8_t fields, and the limit checked here is kMaxCharSide.
      if (!ch || image.width > kMaxCharSide || image.height > kMaxCharSide) return false;
      ch->width = uint8_t(image.width);
      ch->height = uint8_t(image.height);
      ch->pixels = image.pixels;
      return true;
    }
    case RasterKind::Cursor:
      if (image.width != kCursorSize || image.height != kCursorSize) return false;
      // The size check above makes the image exactly kCursorSize * kCursorSize values.
      std::copy(image.pixels.begin(), image.pixels.end(), document.cursor.pixels.begin());
      return true;
  }
  return false;
}

}  // namespace kestrane
