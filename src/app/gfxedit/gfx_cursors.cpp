/*
 * Draws each tool's cursor through CursorImage, a painter callback, and gives the hot spot
 * separately to QCursor. The cross-hair cursors share CrossWith, which places the hot spot at the
 * cross's centre (7, 7) and adds the tool's picture in the lower right. The pen, replace pen, fill
 * and colour grabber cursors instead place the hot spot at the tip of their own drawing, so the
 * pixel worked on is the one pointed at. GfxToolCursor maps each tool tag to its cursor.
 */
#include "app/gfxedit/gfx_cursors.h"

#include <QPainter>

#include "app/common/drawn_cursor.h"
#include "app/gfxedit/gfx_tools.h"

namespace kestrane {

namespace {

// A cross hair at (7, 7) with the tool's picture drawn in the lower right quarter.
QCursor CrossWith(const std::function<void(QPainter&)>& icon) {
  // Both lines run 0 to 14 and cross at (7, 7), the hot spot given below.
  return QCursor(CursorImage([&icon](QPainter& p) {
                   p.drawLine(7, 0, 7, 14);
                   p.drawLine(0, 7, 14, 7);
                   icon(p);
                 }),
                 7, 7);
}

// The dashed frame the selection tools share.
void Frame(QPainter& p) {
  // The dashed style is undone by restore, so lines drawn after Frame (the resize grip, the move
  // cross) stay solid.
  p.save();
  QPen pen = p.pen();
  pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  // The frame sits in the lower right, clear of the cross hair's arms.
  p.drawRect(16, 16, 12, 12);
  p.restore();
}

QCursor PenCursor(bool replace) {
  return QCursor(CursorImage([replace](QPainter& p) {
                   // A pencil whose lead tip is the pixel drawn on.
                   p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(8, 4), QPoint(25, 21), QPoint(21, 25), QPoint(4, 8)}));
                   p.drawLine(4, 8, 8, 4);
                   // The circle in the upper right is all that tells the replace pen from the
                   // plain pen.
                   if (replace) p.drawEllipse(20, 4, 8, 8);  // the colour swapped
                 }),
                 1, 1);
}

QCursor FillCursor() {
  return QCursor(CursorImage([](QPainter& p) {
                   p.drawPolygon(QPolygon({QPoint(10, 8), QPoint(24, 8), QPoint(22, 24), QPoint(12, 24)}));  // the pot
                   p.drawArc(10, 2, 14, 12, 0, 180 * 16);  // its handle
                   // The line ends at (2, 27), which is given below as the hot spot.
                   p.drawLine(9, 10, 2, 27);  // paint running down to the point filled
                 }),
                 2, 27);
}

QCursor GrabberCursor() {
  return QCursor(CursorImage([](QPainter& p) {
                   // The tube starts at (1, 1), the hot spot.
                   p.drawLine(1, 1, 14, 14);  // the pipette's tube
                   p.drawEllipse(14, 14, 10, 10);  // its bulb
                 }),
                 1, 1);
}

}  // namespace

QCursor GfxToolCursor(int tool) {
  switch (tool) {
    case ToolPen: return PenCursor(false);
    case ToolReplace: return PenCursor(true);
    case ToolFill: return FillCursor();
    case ToolColourGrab: return GrabberCursor();
    case ToolLine: return CrossWith([](QPainter& p) { p.drawLine(16, 28, 28, 16); });
    case ToolRect: return CrossWith([](QPainter& p) { p.drawRect(16, 16, 12, 10); });
    case ToolFilledRect:
      return CrossWith([](QPainter& p) {
        // The brush takes the pen's colour, so a filled picture differs from its outline twin only
        // by its fill.
        p.setBrush(p.pen().color());
        p.drawRect(16, 16, 12, 10);
      });
    case ToolRoundRect: return CrossWith([](QPainter& p) { p.drawRoundedRect(16, 16, 12, 10, 3, 3); });
    case ToolFilledRoundRect:
      return CrossWith([](QPainter& p) {
        p.setBrush(p.pen().color());
        p.drawRoundedRect(16, 16, 12, 10, 3, 3);
      });
    case ToolEllipse: return CrossWith([](QPainter& p) { p.drawEllipse(16, 16, 12, 10); });
    case ToolFilledEllipse:
      return CrossWith([](QPainter& p) {
        p.setBrush(p.pen().color());
        p.drawEllipse(16, 16, 12, 10);
      });
    case ToolZoom:
      return CrossWith([](QPainter& p) {
        p.drawEllipse(16, 16, 9, 9);
        p.drawLine(24, 24, 30, 30);
      });
    case ToolScroll:
      return CrossWith([](QPainter& p) {
        p.drawLine(22, 15, 22, 29);
        p.drawLine(15, 22, 29, 22);
        p.drawPolyline(QPolygon({QPoint(19, 18), QPoint(22, 15), QPoint(25, 18)}));
        p.drawPolyline(QPolygon({QPoint(19, 26), QPoint(22, 29), QPoint(25, 26)}));
      });
    // Frame is passed straight in as the tool's picture.
    case ToolSelect: return CrossWith(Frame);
    case ToolSelectResize:
      return CrossWith([](QPainter& p) {
        Frame(p);
        p.drawLine(24, 24, 30, 30);  // a grip dragged out of the corner
      });
    case ToolSelectMove:
      return CrossWith([](QPainter& p) {
        Frame(p);
        p.drawLine(22, 18, 22, 26);
        p.drawLine(18, 22, 26, 22);
      });
    case ToolSelectCopy:
      return CrossWith([](QPainter& p) {
        Frame(p);
        p.drawRect(20, 20, 10, 10);  // the copy beside the original
      });
    // Deselect, and any tag not listed above, gets the plain arrow.
    default: return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace kestrane
