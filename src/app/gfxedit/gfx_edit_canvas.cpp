// TWndGfxEdit: the item on the canvas, the mouse on it, the colours and the undo history.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "app/common/editor_flags.h"
#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "app/gfxedit/gfx_cursors.h"
#include "app/gfxedit/gfx_item_strip.h"
#include "core/raster/colour_words.h"
#include "core/raster/paint_fill.h"
#include "core/raster/paint_pen.h"
#include "core/raster/paint_shapes.h"

namespace kestrane {

namespace {

// The canvas rectangle a pen square covers, for repainting just that much.
QRect SquareArea(QPoint point, int size) {
  const PenSquare s = PenSquareAt(point.x(), point.y(), size);
  // PenSquare's right and bottom are exclusive, so one is taken off for QRect's inclusive corners.
  return QRect(QPoint(s.left, s.top), QPoint(s.right - 1, s.bottom - 1));
}

QRect Spanned(QPoint a, QPoint b) {
  // The larger coordinates are treated as exclusive: (2, 3) and (5, 1) give x 2 to 4 and y 1 to 2,
  // a 3 x 2 rectangle; equal x gives an empty one.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

}  // namespace

int TWndGfxEdit::valueOf(uint32_t rgb) const { return NearestIndex(rgb, m_colours); }

int TWndGfxEdit::zoom() const { return pbSurface->zoom(); }

void TWndGfxEdit::setZoom(int zoom) { pbSurface->setZoom(zoom); }

void TWndGfxEdit::takeDocument(RasterDocument document) {
  // While false, canvasPressed ignores presses.
  m_ready = false;
  m_floating.reset();
  m_selection = m_origin = {};
  m_doc = std::move(document);
  m_colours = DocumentColours(m_doc);
  // Reset to item 0, so the showItem call below starts from it.
  m_item = {};
  pnView->setVisible(m_kind == RasterKind::View);
  pnFont->setVisible(m_kind == RasterKind::Font);
  pnCursor->setVisible(m_kind == RasterKind::Cursor);
  imCels->setVisible(m_kind == RasterKind::View);
  imChars->setVisible(m_kind == RasterKind::Font);
  pnVGAPal->setVisible(m_kind == RasterKind::View && m_doc.format != EgaView);
  ChangePalette1->setEnabled(m_kind == RasterKind::View && m_doc.view.palette.has_value());
  pbSurface->setGrips(m_kind != RasterKind::Cursor);
  // Black and white are matched to the nearest entries of this document's table, since the table
  // depends on the document.
  m_foreground = valueOf(RgbWord(0, 0, 0));
  m_background = valueOf(RgbWord(255, 255, 255));
  refreshColours();
  chooseTool(ToolPen);
  // A font with no character 0 opens on its first character instead.
  if (m_kind == RasterKind::Font && !FindChar(m_doc.font, 0) && !m_doc.font.chars.empty())
    m_item.cel = m_doc.font.chars.front().charIndex;
  m_undo.clear();
  // The document as just taken counts as unmodified.
  SetModified(record(), false);
  m_stripStale = true;
  showItem(m_item);
  m_ready = true;
  if (isVisible()) scheduleFit();
}

void TWndGfxEdit::showItem(RasterItem item) {
  const bool another = item != m_item;
  // A floating selection is written into the item it floated over before another item replaces the
  // canvas.
  if (m_floating && (another || !m_ready)) commitSelection();
  std::optional<PaintImage> image = ItemImage(m_doc, item);
  // When the item does not exist, nothing changes and the canvas keeps the previous item.
  if (!image) return;
  // Another cel number or character starts a new history; the same cel number through another
  // loop keeps it.
  if (item.cel != m_item.cel || m_kind == RasterKind::Cursor) resetHistory();
  // Read before m_item is overwritten below.
  const bool sameLoop = item.loop == m_item.loop;
  m_item = item;
  // Values past the table are mapped to the nearest colours first, because showPixels indexes
  // colours.rgb with each value.
  CanonicalColours(*image, m_colours);
  m_work = std::move(*image);
  showCanvas();
  refreshPanel();
  followItemInStrip(sameLoop);
}

PaintImage TWndGfxEdit::shownCanvas() const {
  PaintImage shown = m_work;
  if (!m_floating) return shown;
  // After a move the origin shows in the background colour; any part of it off the canvas is
  // skipped.
  if (m_cutOrigin)
    for (int y = m_origin.top(); y <= m_origin.bottom(); ++y)
      for (int x = m_origin.left(); x <= m_origin.right(); ++x)
        if (shown.contains(x, y)) shown.at(x, y) = uint8_t(m_background);
  // The floating pixels are drawn over the canvas, and any part moved off the canvas stays hidden.
  for (int y = 0; y < m_floating->height; ++y)
    for (int x = 0; x < m_floating->width; ++x)
      if (shown.contains(m_selection.x() + x, m_selection.y() + y))
        shown.at(m_selection.x() + x, m_selection.y() + y) = m_floating->at(x, y);
  return shown;
}

void TWndGfxEdit::showCanvas(QRect area) {
  // While a selection floats, the whole canvas is redrawn and the area hint is ignored, since the
  // selection may have moved anywhere.
  pbSurface->showPixels(m_floating ? shownCanvas() : m_work, m_colours, m_floating ? QRect() : area);
  pbSurface->setSelection(m_floating ? m_selection : QRect());
}

void TWndGfxEdit::commitCanvas() {
  StoreItemImage(m_doc, m_item, m_work);
  markModified();
  refreshThumbnail();
}

void TWndGfxEdit::finishEdit(const QString& name, const PaintImage& before) {
  commitCanvas();
  // An edit that changed nothing, such as filling an area already that colour, leaves no undo
  // step, though commitCanvas has still marked the document modified.
  if (before == m_work) return;
  m_undo.push(new CanvasEdit(*this, name, m_item, before, m_work));
}

void TWndGfxEdit::restoreItem(RasterItem item, const PaintImage& image) {
  // Any floating selection is dropped without being committed.
  m_floating.reset();
  // When the image cannot be stored, the window keeps showing what it showed.
  if (StoreItemImage(m_doc, item, image)) {
    m_item = item;
    m_work = image;
    showCanvas();
    refreshPanel();
    // The loop is treated as unchanged, so the strip is rebuilt only if marked stale.
    followItemInStrip(true);
    refreshThumbnail();
  }
}

void TWndGfxEdit::markModified() {
  SetModified(record(), true);
  // Undoing back to the saved step would not undo this change: the stack is never clean again
  // until the next save.
  m_undo.resetClean();
}

void TWndGfxEdit::resetHistory() {
  const bool modified = record()->modified();
  // The flag is read before the clear, and markModified then puts it back, so the fresh history
  // never counts as clean.
  m_undo.clear();
  if (modified) markModified();
}

void TWndGfxEdit::refreshColours() {
  // A style sheet, not the palette: the dock windows the swatches sit in paint over a palette's
  // background.
  for (auto [swatch, value] : {std::pair{shCol1, m_foreground}, {shCol2, m_background}})
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;")
                              .arg(QColor::fromRgb(m_colours.rgb[size_t(value)]).name()));
}

void TWndGfxEdit::setForeground(int index) {
  // The index is masked to 0 to 255 and then matched to the nearest table colour. Index 300
  // becomes 44, and of two equal colours the nearest match wins.
  m_foreground = NearestIndex(m_colours.rgb[size_t(index) & 0xFF], m_colours);
  refreshColours();
}

void TWndGfxEdit::setBackground(int index) {
  m_background = NearestIndex(m_colours.rgb[size_t(index) & 0xFF], m_colours);
  refreshColours();
}

void TWndGfxEdit::chooseTool(int tag) {
  // Selection tools keep the float; any other tool first commits it.
  if (m_floating && !IsSelectionTool(tag)) commitSelection();
  m_tool = tag;
  pbSurface->setToolCursor(GfxToolCursor(tag));
  for (QAction* a : tools->actions())
    if (a->data().toInt() == tag) a->setChecked(true);
}

BrushInk TWndGfxEdit::brushFor(Qt::MouseButton button) const {
  // The right button paints with the background colour, the others with the foreground.
  return {uint8_t(button == Qt::RightButton ? m_background : m_foreground), m_pen.brushStyle};
}

void TWndGfxEdit::drawAt(QPoint p) {
  if (m_tool == ToolPen) {
    PenDot(m_work, p.x(), p.y(), m_pen.size, brushFor(m_button));
  } else {
    const bool left = m_button != Qt::RightButton;
    // The left button passes foreground, then background; the right button passes them the other
    // way round.
    ReplaceDot(m_work, p.x(), p.y(), m_pen.size, uint8_t(left ? m_foreground : m_background),
               uint8_t(left ? m_background : m_foreground));
  }
  // Only the pen square is repainted, not the whole canvas.
  showCanvas(SquareArea(p, m_pen.size));
}

void TWndGfxEdit::drawFigure(QPoint to) {
  // Each move starts again from the press-time copy, so the figure follows the mouse and leaves no
  // earlier drafts behind.
  m_work = m_backup;
  const QPoint from = m_pressPoint;
  const OutlinePen pen{uint8_t(m_button == Qt::RightButton ? m_background : m_foreground), m_pen.size, m_pen.penStyle};
  if (m_tool == ToolLine)
    DottedLine(m_work, from.x(), from.y(), to.x(), to.y(), pen.colour);
  else
    DrawShape(m_work, from.x(), from.y(), to.x(), to.y(), m_tool, pen, brushFor(m_button));
  showCanvas();
}

void TWndGfxEdit::canvasPressed(QPoint point, Qt::MouseButton button) {
  // Ignored while a document is being taken, and for any button but left and right.
  if (!m_ready || (button != Qt::LeftButton && button != Qt::RightButton)) return;
  m_button = button;
  m_pressPoint = point;
  if (m_floating) {
    // With Resize, a point on the selection's edges counts as inside too.
    const bool inside = m_selection.contains(point) || (m_tool == ToolSelectResize && selectionEdgesAt(point));
    // The Select tool, or the right button with any selection tool, throws the floating selection
    // away.
    if (IsSelectionTool(m_tool) && (m_tool == ToolSelect || button == Qt::RightButton)) {
      cancelSelection();
      return;
    }
    // A press outside the selection, or with a drawing tool, commits it. A selection tool then
    // stops, so the click only drops the selection, while a drawing tool goes on to draw on the
    // committed canvas.
    if (!inside || !IsSelectionTool(m_tool)) {
      commitSelection();
      if (IsSelectionTool(m_tool)) return;
    }
  }
  m_pressing = true;
  // The copy that figures redraw from and that the undo step starts from.
  m_backup = m_work;
  // The selection is grabbed only by a press inside it; moveSelection does nothing otherwise.
  m_grabbedSelection = m_floating && m_selection.contains(point);
  m_grabbedEdges = m_tool == ToolSelectResize ? selectionEdgesAt(point) : 0;
  if (m_grabbedEdges) m_resizeStart = {m_selection, *m_floating};
  switch (m_tool) {
    case ToolPen:
    case ToolReplace: drawAt(point); break;
    case ToolFill:
      FloodFill(m_work, point.x(), point.y(), brushFor(button));
      showCanvas();
      break;
    case ToolDeselect: cancelSelection(); break;
    case ToolColourGrab:
      if (m_work.contains(point.x(), point.y()))
        button == Qt::RightButton ? setBackground(m_work.at(point.x(), point.y()))
                                  : setForeground(m_work.at(point.x(), point.y()));
      break;
    case ToolZoom: {
      setZoom(zoom() + (button == Qt::RightButton ? -1 : 1));
      // At least 1, so an empty canvas cannot divide by zero below.
      const int w = std::max(1, m_work.width), h = std::max(1, m_work.height);
      for (auto [bar, at, size] : {std::tuple{sbSurface->horizontalScrollBar(), point.x(), w},
                                   {sbSurface->verticalScrollBar(), point.y(), h}})
        bar->setValue(bar->maximum() * at / size);
      break;
    }
    default: break;
  }
}

void TWndGfxEdit::canvasMoved(QPoint point, Qt::MouseButtons buttons) {
  lbCoords->setText(QStringLiteral("X: %1  Y: %2").arg(point.x()).arg(point.y()));
  if (!m_pressing || !(buttons & (Qt::LeftButton | Qt::RightButton))) return;
  switch (m_tool) {
    case ToolPen:
    case ToolReplace: drawAt(point); break;
    case ToolLine: drawFigure(point); break;
    case ToolColourGrab:
      if (m_work.contains(point.x(), point.y()))
        m_button == Qt::RightButton ? setBackground(m_work.at(point.x(), point.y()))
                                    : setForeground(m_work.at(point.x(), point.y()));
      break;
    case ToolScroll: {
      // The distance from the press point, in canvas points, times the zoom gives scroll-bar
      // pixels; the view moves opposite to the mouse.
      const QPoint step = (m_pressPoint - point) * zoom();
      sbSurface->horizontalScrollBar()->setValue(sbSurface->horizontalScrollBar()->value() + step.x());
      sbSurface->verticalScrollBar()->setValue(sbSurface->verticalScrollBar()->value() + step.y());
      break;
    }
    case ToolSelect: pbSurface->setRubberBand(Spanned(m_pressPoint, point)); break;
    case ToolSelectMove:
    case ToolSelectCopy: moveSelection(point); break;
    case ToolSelectResize: resizeSelection(point); break;
    default:
      if (IsShapeTool(m_tool)) drawFigure(point);
      break;
  }
}

void TWndGfxEdit::canvasReleased(QPoint point, Qt::MouseButton button) {
  // Only the button that began the press ends it.
  if (!m_pressing || button != m_button) return;
  m_pressing = false;
  switch (m_tool) {
    case ToolPen: finishEdit("Draw With Pen", m_backup); break;
    case ToolReplace: finishEdit("Draw With Replace Pen", m_backup); break;
    case ToolFill: finishEdit("Flood Fill", m_backup); break;
    case ToolLine:
      drawFigure(point);
      finishEdit("Draw Line", m_backup);
      break;
    case ToolSelectResize: finishSelectionResize(); break;
    case ToolSelect:
      pbSurface->setRubberBand({});
      // A selection needs both a width and a height, so a click or a straight-line drag selects
      // nothing.
      if (point.x() != m_pressPoint.x() && point.y() != m_pressPoint.y()) {
        // The origin is kept for later, so a move can fill it with the background.
        m_selection = m_origin = Spanned(m_pressPoint, point);
        PaintImage floating = PaintImage::Filled(m_selection.width(), m_selection.height(), 0);
        for (int y = 0; y < floating.height; ++y)
          for (int x = 0; x < floating.width; ++x) floating.at(x, y) = m_work.at(m_selection.x() + x, m_selection.y() + y);
        m_floating = std::move(floating);
        m_cutOrigin = false;
        showCanvas();
      }
      break;
    default:
      if (IsShapeTool(m_tool)) {
        drawFigure(point);
        finishEdit("Draw Shape", m_backup);
      }
      break;
  }
}

void TWndGfxEdit::moveSelection(QPoint point) {
  if (!m_grabbedSelection) return;
  // Moved by the step since the last move, and the press point then follows the mouse.
  m_selection.translate(point - m_pressPoint);
  m_pressPoint = point;
  // Move leaves the background behind at the origin; Copy leaves the origin untouched.
  if (m_tool == ToolSelectMove) m_cutOrigin = true;
  showCanvas();
}

}  // namespace kestrane
