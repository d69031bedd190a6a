// TWndGfxEdit: the floating selection, the clipboard and the whole-image transforms.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "app/common/gui_host.h"
#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "app/gfxedit/gfx_clipboard.h"

namespace kestrane {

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

void TWndGfxEdit::cancelSelection() {
  m_floating.reset();
  m_cutOrigin = false;
  m_selection = m_origin = {};
  showCanvas();
}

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
  QApplication::clipboard()->setMimeData(RasterMimeData(m_floating ? *m_floating : m_work, m_colours));
}

void TWndGfxEdit::Cut1Click() {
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
