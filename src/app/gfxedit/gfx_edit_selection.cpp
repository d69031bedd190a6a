// TWndGfxEdit: the floating selection, the clipboard and the whole-image transforms.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "app/gfxedit/gfx_clipboard.h"

namespace kestrane {

namespace {
// These are bit flags so that a corner combines two of them: left and top give 5.
enum SelectionEdge { EdgeLeft = 1, EdgeRight = 2, EdgeTop = 4, EdgeBottom = 8 };
}  // namespace

// Returns 0 when nothing floats. For a rect with left 10 and width 10, right() is 19, so x 19 or
// 20 gives EdgeRight while only x 10 gives EdgeLeft. A point in the left column and the top row
// yields both flags.
int TWndGfxEdit::selectionEdgesAt(QPoint p) const {
  if (!m_floating) return 0;
  const QRect& r = m_selection;
  // The last pixel of a side and the line just past it both count as that side.
  const bool inRows = p.y() >= r.top() && p.y() <= r.bottom() + 1;
  const bool inColumns = p.x() >= r.left() && p.x() <= r.right() + 1;
  int edges = 0;
  if (inRows) edges |= p.x() == r.left() ? EdgeLeft : p.x() >= r.right() && p.x() <= r.right() + 1 ? EdgeRight : 0;
  if (inColumns) edges |= p.y() == r.top() ? EdgeTop : p.y() >= r.bottom() && p.y() <= r.bottom() + 1 ? EdgeBottom : 0;
  return edges;
}

// Each move recomputes from m_resizeStart and the press point rather than from the current rect.
// The original pixels are rescaled every time, so repeated drags do not compound scaling loss.
void TWndGfxEdit::resizeSelection(QPoint point) {
  if (!m_grabbedEdges || !m_floating) return;
  const QPoint d = point - m_pressPoint;
  QRect r = m_resizeStart.rect;
  if (m_grabbedEdges & EdgeLeft) r.setLeft(r.left() + d.x());
  if (m_grabbedEdges & EdgeRight) r.setRight(r.right() + d.x());
  if (m_grabbedEdges & EdgeTop) r.setTop(r.top() + d.y());
  if (m_grabbedEdges & EdgeBottom) r.setBottom(r.bottom() + d.y());
  // An edge dragged across the opposite one leaves a selection one pixel thick, not a mirror.
  r.setWidth(std::max(1, r.width()));
  r.setHeight(std::max(1, r.height()));
  m_selection = r;
  m_floating = ScaledRaster(m_resizeStart.pixels, r.width(), r.height());
  showCanvas();
}

void TWndGfxEdit::finishSelectionResize() {
  // A drag that ends where it began pushes no undo step.
  if (!m_grabbedEdges || !m_floating || m_selection == m_resizeStart.rect) return;
  m_undo.push(new SelectionEdit(*this, "Resize Selection", m_item, std::move(m_resizeStart), {m_selection, *m_floating}));
  m_grabbedEdges = 0;
}

// If the selection belongs to another item, that item is shown first, so the pixels float over the
// right cel.
void TWndGfxEdit::restoreSelection(RasterItem item, QRect rect, const PaintImage& pixels) {
  if (item != m_item) showItem(item);
  m_floating = pixels;
  m_selection = rect;
  showCanvas();
}

// The floating pixels are merged into m_work through shownCanvas and recorded as one "Paste" undo
// step against the image from before.
void TWndGfxEdit::commitSelection() {
  if (!m_floating) return;
  const PaintImage before = m_work;
  m_work = shownCanvas();
  m_floating.reset();
  m_cutOrigin = false;
  m_selection = m_origin = {};
  finishEdit("Paste", before);
  showCanvas();
}

// Unlike commitSelection, m_work is left untouched and no undo step is made.
void TWndGfxEdit::cancelSelection() {
  m_floating.reset();
  m_cutOrigin = false;
  m_selection = m_origin = {};
  showCanvas();
}

// With a floating selection, only its pixels change and no undo step is pushed; otherwise the
// whole canvas changes and is recorded under name.
void TWndGfxEdit::transform(const QString& name, const std::function<void(PaintImage&)>& change) {
  if (m_floating) {
    change(*m_floating);
  } else {
    const PaintImage before = m_work;
    change(m_work);
    finishEdit(name, before);
  }
  showCanvas();
}

void TWndGfxEdit::flip(bool horizontal) {
  transform(horizontal ? "Flip Horizontally" : "Flip Vertically",
            [horizontal](PaintImage& image) { horizontal ? FlipHorizontal(image) : FlipVertical(image); });
}

void TWndGfxEdit::shift(ShiftDirection direction) {
  // Indexed by int(direction), so the order must follow ShiftDirection's values.
  static const char* const kNames[] = {"Shift Up", "Shift Down", "Shift Left", "Shift Right"};
  transform(kNames[int(direction)], [this, direction](PaintImage& image) {
    Shift(image, direction, m_shiftMode, uint8_t(m_background));
  });
}

void TWndGfxEdit::colourTransform(bool invert) {
  transform(invert ? "Invert" : "Grey Scale", [this, invert](PaintImage& image) {
    invert ? Invert(image, m_colours) : GreyScale(image, m_colours);
  });
}

void TWndGfxEdit::Clear1Click() {
  transform("Clear", [this](PaintImage& image) { FillImage(image, uint8_t(m_background)); });
}

void TWndGfxEdit::Copy1Click() {
  // The floating selection is copied when there is one; otherwise the whole canvas is.
  QApplication::clipboard()->setMimeData(RasterMimeData(m_floating ? *m_floating : m_work, m_colours));
}

void TWndGfxEdit::Cut1Click() {
  // Clear runs through transform, so with a floating selection only the floating pixels are
  // cleared.
  Copy1Click();
  Clear1Click();
}

void TWndGfxEdit::Paste1Click() {
  std::optional<PaintImage> image = ClipboardRaster(QApplication::clipboard()->mimeData(), m_colours);
  if (!image) {
    QApplication::beep();
    host().report(MessageKind::Error, "Clipboard does not contain a valid Bitmap!");
    return;
  }
  placeFloating(std::move(*image));
}

void TWndGfxEdit::Import1Click() {
  const QStringList files = m_services.prompts().chooseOpenFiles(
      this, "Import Bitmap", {}, "Bitmaps (*.bmp)|*.bmp|PNG Images (*.png)|*.png|All Files (*.*)|*.*", false);
  if (files.isEmpty()) return;
  const std::optional<PaintImage> image = ImageRaster(QImage(files.front()), m_colours);
  if (!image) {
    QApplication::beep();
    host().report(MessageKind::Error, "The file " + files.front().toStdString() + " is not a bitmap Kestrane can read.");
    return;
  }
  placeFloating(*image);
}

// Any existing selection is committed first. An image of a different size is either scaled to the
// canvas or cropped to the overlap: 400x50 on a 320x100 canvas, answered No, becomes 320x50. The
// pixels float at the top-left corner.
void TWndGfxEdit::placeFloating(PaintImage image) {
  commitSelection();
  if (image.width != m_work.width || image.height != m_work.height) {
    const bool scale =
        host().report(MessageKind::Message | MessageKind::YesNo,
                      "The image you are dropping is not the same size as the canvas. Would you like it to be "
                      "scaled?") == Button::Yes;
    image = scale ? ScaledRaster(image, m_work.width, m_work.height)
                  : CroppedRaster(image, std::min(image.width, m_work.width), std::min(image.height, m_work.height));
  }
  m_selection = m_origin = QRect(0, 0, image.width, image.height);
  m_floating = std::move(image);
  m_cutOrigin = false;
  // The pasted pixels came from nowhere on the canvas: dragging them leaves the canvas as is.
  chooseTool(ToolSelectCopy);
  showCanvas();
}

}  // namespace kestrane
