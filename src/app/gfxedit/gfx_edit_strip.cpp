// TWndGfxEdit: the thumbnail strips of a loop's cels and of a font's characters, kept in step
// with the item shown and with every change of its pixels.
#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_item_strip.h"

namespace kestrane {

// Keeps the window's thumbnail strip in step with the item shown. `followItemInStrip` only moves
// the current mark when the loop is unchanged, `m_stripStale` is clear and the count still
// matches; otherwise it rebuilds every thumbnail. `refreshThumbnail` redraws just the shown item's
// thumbnail after a pixel change, and `stripChosen` turns a click back into `showItem`. Each
// thumbnail maps a pixel's colour index through `m_colours.rgb` as an opaque colour. A missing or
// empty item gets a 1×1 image.
QImage TWndGfxEdit::thumbnail(RasterItem item) const {
  const std::optional<PaintImage> image = ItemImage(m_doc, item);
  if (!image || image->width < 1 || image->height < 1) return QImage(1, 1, QImage::Format_RGB32);
  QImage thumb(image->width, image->height, QImage::Format_RGB32);
  for (int y = 0; y < image->height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(thumb.scanLine(y));
    for (int x = 0; x < image->width; ++x) line[x] = 0xFF000000u | m_colours.rgb[image->at(x, y)];
  }
  return thumb;
}

GfxItemStrip* TWndGfxEdit::strip() const {
  // Any kind other than view or font gets no strip, so every strip method here then returns
  // without doing anything.
  return m_kind == RasterKind::View ? imCels : m_kind == RasterKind::Font ? imChars : nullptr;
}

int TWndGfxEdit::stripCount() const {
  if (m_kind == RasterKind::Font) return m_doc.font.charCount;
  const ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
  // A loop that is not found, or that does not resolve, counts as zero cels and so gives an empty
  // strip.
  const ViewLoop* resolved = loop ? ResolveLoop(m_doc.view, *loop) : nullptr;
  return resolved ? resolved->celCount() : 0;
}

void TWndGfxEdit::followItemInStrip(bool sameLoop) {
  GfxItemStrip* s = strip();
  if (!s) return;
  if (sameLoop && !m_stripStale && s->count() == stripCount()) return s->setCurrent(m_item.cel);
  std::vector<QImage> images;
  for (int i = 0; i < stripCount(); ++i) images.push_back(thumbnail({m_item.loop, i}));
  s->setItems(std::move(images), m_item.cel);
  m_stripStale = false;
}

void TWndGfxEdit::refreshThumbnail() {
  if (GfxItemStrip* s = strip()) s->setItem(m_item.cel, thumbnail(m_item));
}

// Font characters are all kept under loop 0, so only views carry the current loop into the item
// chosen.
void TWndGfxEdit::stripChosen(int index) { showItem({m_kind == RasterKind::View ? m_item.loop : 0, index}); }

}  // namespace kestrane
