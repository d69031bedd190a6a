/*
 * ToolCursor gives each picture tool a cursor drawn with CursorImage. Its hotspot sits on the
 * pixel the tool acts on: the centre of the crosshair for the three line tools, the nib's tip for
 * the three pens, the end of the drip for Fill, and the lens's centre for Zoom. Off, and any other
 * value, gets the plain arrow. The window uses the same cursors as the canvas cursor and as the
 * icons of the tool actions, so a change here changes both.
 */
#include "app/picedit/pic_cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/common/drawn_cursor.h"

namespace kestrane {

namespace {

QCursor LineCursor() {
  return QCursor(CursorImage([](QPainter& p) {
                   p.drawLine(8, 1, 8, 15);
                   p.drawLine(1, 8, 15, 8);
                   // This tail points away from the crossing so it does not hide the target pixel.
                   p.drawLine(14, 14, 26, 26);
                 }),
                 8, 8);
}

QCursor PenCursor() {
  return QCursor(CursorImage([](QPainter& p) {
                   QPainterPath nib;
                   nib.moveTo(1, 1);
                   nib.lineTo(6, 3);
                   nib.lineTo(24, 21);
                   nib.lineTo(21, 24);
                   nib.lineTo(3, 6);
                   nib.closeSubpath();
                   p.drawPath(nib);
                   p.drawLine(1, 1, 9, 9);
                 }),
                 1, 1);
}

QCursor FillCursor() {
  return QCursor(CursorImage([](QPainter& p) {
                   p.drawPolygon(QPolygon({QPoint(10, 8), QPoint(20, 18), QPoint(13, 25), QPoint(3, 15)}));
                   p.drawLine(10, 8, 10, 3);
                   p.drawLine(3, 15, 2, 26);  // the drip: the point that is filled
                 }),
                 2, 27);
}

// The hotspot (8, 8) is the centre of the lens and of the plus sign drawn in it.
QCursor ZoomCursor() {
  return QCursor(CursorImage([](QPainter& p) {
                   p.drawEllipse(1, 1, 14, 14);
                   p.drawLine(13, 13, 24, 24);
                   p.drawLine(5, 8, 11, 8);
                   p.drawLine(8, 5, 8, 11);
                 }),
                 8, 8);
}

}  // namespace

QCursor ToolCursor(PicTool tool) {
  switch (tool) {
    case PicTool::Line:
    case PicTool::ShortLine:
    case PicTool::TinyLine: return LineCursor();
    case PicTool::Pen:
    case PicTool::NearPen:
    case PicTool::ClosePen: return PenCursor();
    case PicTool::Fill: return FillCursor();
    case PicTool::Zoom: return ZoomCursor();
    // The Off tool lands here, which is why buildActions replaces its icon: a shape cursor has no
    // drawn pixmap.
    default: return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace kestrane
