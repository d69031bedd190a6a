/*
 * GfxCanvas keeps an RGB copy of the item's pixels, repaints only the parts that change, scaled by
 * the zoom, and turns mouse events into canvas points or grip drags. showPixels turns palette
 * values into colours through the table and writes them into m_pixels. updateSize fixes the widget
 * at the image size times the zoom, plus the grip strip when grips are on. A left press on a grip
 * sets m_resizing; until the release, moves emit resizing and the release emits resized instead of
 * the point signals. While an outline is set, the marching timer flips m_march and repaints only
 * the outline's area.
 */
#include "app/gfxedit/gfx_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kestrane {

namespace {
// Grip bits, or-ed together by gripsAt; they also index kShapes: 1 the right strip, 2 the bottom
// strip, 3 the corner where both meet.
constexpr int kGripRight = 1;
constexpr int kGripBottom = 2;
const QColor kGripColour(0x80, 0x80, 0x80);
const QColor kGridColour(0xC0, 0xC0, 0xC0);
// The interval between the outline's two looks.
constexpr int kMarchMs = 200;
}  // namespace

GfxCanvas::GfxCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("pbSurface");
  setMouseTracking(true);
  // paintEvent fills every exposed pixel itself, so Qt need not erase the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&m_marching, &QTimer::timeout, this, [this] {
    m_march = !m_march;
    update(zoomed(m_selection));
  });
}

void GfxCanvas::setToolCursor(const QCursor& cursor) {
  m_toolCursor = cursor;
  setCursor(cursor);
}

void GfxCanvas::showPixels(const PaintImage& image, const ColourTable& colours, QRect area) {
  const bool resized = m_pixels.width() != image.width || m_pixels.height() != image.height;
  // A new QImage starts uninitialised, so a resize forces the whole area below and every pixel
  // gets written.
  if (resized) m_pixels = QImage(image.width, image.height, QImage::Format_RGB32);
  const QRect whole(0, 0, image.width, image.height);
  // For example, area (6, 6, 4, 4) on an 8 x 8 image is cut to (6, 6, 2, 2).
  area = resized || area.isEmpty() ? whole : area.intersected(whole);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(m_pixels.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) line[x] = 0xFF000000u | colours.rgb[image.at(x, y)];
  }
  // updateSize reads m_pixels, so it runs only after the new dimensions are in place.
  if (resized) updateSize();
  // After a resize the whole widget is repainted, because the grips have moved too.
  update(resized ? rect() : zoomed(area));
}

void GfxCanvas::setZoom(int zoom) {
  // Kept within 1 to 16: setZoom(20) gives 16, and zooming out from 1 stays at 1.
  m_zoom = std::clamp(zoom, 1, 16);
  updateSize();
  update();
}

void GfxCanvas::setGrid(bool on) {
  m_grid = on;
  update();
}

void GfxCanvas::setGrips(bool on) {
  m_grips = on;
  updateSize();
  update();
}

void GfxCanvas::setSelection(const QRect& outline) {
  m_selection = outline;
  // Starting the timer only when it is idle keeps its rhythm while a dragged selection updates the
  // outline on each move.
  if (outline.isNull()) m_marching.stop();
  else if (!m_marching.isActive()) m_marching.start(kMarchMs);
  update();
}

void GfxCanvas::setRubberBand(const QRect& band) {
  m_band = band;
  update();
}

// Integer division truncates toward zero, so at zoom 3 a position of -2 (a drag outside the
// widget) still maps to 0.
QPoint GfxCanvas::canvasPoint(QPoint p) const { return {p.x() / m_zoom, p.y() / m_zoom}; }

QRect GfxCanvas::zoomed(const QRect& area) const {
  return {area.x() * m_zoom, area.y() * m_zoom, area.width() * m_zoom, area.height() * m_zoom};
}

void GfxCanvas::updateSize() {
  const int strip = m_grips ? kGripSize : 0;
  // For example, a 160 x 168 image at zoom 3 with grips gives 484 x 508.
  setFixedSize(m_pixels.width() * m_zoom + strip, m_pixels.height() * m_zoom + strip);
}

void GfxCanvas::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect image = zoomed(m_pixels.rect());
  p.fillRect(event->rect(), palette().window());
  // Only the exposed part is scaled: a pen stroke repaints a few pixels, not the whole cel.
  const QRect exposed = event->rect().intersected(image);
  if (!exposed.isEmpty()) {
    // The source covers every image pixel the exposed part touches, even partly. At zoom 3,
    // exposed x 4 to 10 gives columns 1 to 3 (4 / 3 = 1, 10 / 3 = 3), and the target x 3 to 11
    // covers the exposed part whole.
    const QRect source(exposed.x() / m_zoom, exposed.y() / m_zoom, (exposed.right() / m_zoom) - exposed.x() / m_zoom + 1,
                       (exposed.bottom() / m_zoom) - exposed.y() / m_zoom + 1);
    p.drawImage(zoomed(source), m_pixels, source);
  }
  // Below zoom 4 the grid cells would be too small, so no grid is drawn.
  if (m_grid && m_zoom >= 4) {
    p.setPen(kGridColour);
    for (int x = 0; x <= m_pixels.width(); ++x) p.drawLine(x * m_zoom, 0, x * m_zoom, image.height());
    for (int y = 0; y <= m_pixels.height(); ++y) p.drawLine(0, y * m_zoom, image.width(), y * m_zoom);
  }
  // XOR with white inverts what lies under the line, so the outline shows on any colour.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(QPen(Qt::white, 1, Qt::DotLine));
  for (const QRect& r : {m_selection, m_band})
    if (!r.isNull()) p.drawRect(zoomed(r).adjusted(0, 0, -1, -1));
  // A solid XOR line over the dotted one inverts the gaps and turns the dots back, so dots and
  // gaps swap places at each tick.
  if (m_march && !m_selection.isNull()) {
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(zoomed(m_selection).adjusted(0, 0, -1, -1));
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (m_grips) {
    // The right strip runs the image height plus kGripSize, covering the corner.
    p.fillRect(image.width(), 0, kGripSize, image.height() + kGripSize, kGripColour);
    p.fillRect(0, image.height(), image.width(), kGripSize, kGripColour);
  }
}

int GfxCanvas::gripsAt(QPoint w) const {
  if (!m_grips) return 0;
  const QRect image = zoomed(m_pixels.rect());
  // A position past both edges gives 3, the corner, which resizes both ways.
  return (w.x() >= image.width() ? kGripRight : 0) | (w.y() >= image.height() ? kGripBottom : 0);
}

QPoint GfxCanvas::clamped(QPoint point) const {
  return {std::clamp(point.x(), 0, m_pixels.width()), std::clamp(point.y(), 0, m_pixels.height())};
}

QSize GfxCanvas::gripSize(QPoint w) const {
  // Rounded to the nearest canvas pixel and never below 1: at zoom 3, x 10 gives (10 + 1) / 3 = 3.
  // An edge not dragged keeps its size.
  const int width = m_resizing & kGripRight ? std::max(1, (w.x() + m_zoom / 2) / m_zoom) : m_pixels.width();
  const int height = m_resizing & kGripBottom ? std::max(1, (w.y() + m_zoom / 2) / m_zoom) : m_pixels.height();
  return {width, height};
}

void GfxCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint w = event->position().toPoint();
  // Only the left button drags grips; other buttons over a grip send pressed with the unclamped
  // point.
  m_resizing = event->button() == Qt::LeftButton ? gripsAt(w) : 0;
  if (!m_resizing) Q_EMIT pressed(canvasPoint(w), event->button());
}

void GfxCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint w = event->position().toPoint();
  if (m_resizing) {
    Q_EMIT resizing(gripSize(w));
    return;
  }
  // Indexed by the grip bits: 1 horizontal, 2 vertical, 3 diagonal; entry 0 is not used, since no
  // grips selects the tool's cursor.
  static const Qt::CursorShape kShapes[] = {Qt::CrossCursor, Qt::SizeHorCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
  const int grips = gripsAt(w);
  setCursor(grips ? QCursor(kShapes[grips]) : m_toolCursor);
  // Sent on hover too, because mouse tracking is on; clamping allows width and height themselves,
  // one past the last pixel, so a span can reach the edge.
  Q_EMIT moved(clamped(canvasPoint(w)), event->buttons());
}

void GfxCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint w = event->position().toPoint();
  if (m_resizing) {
    const QSize size = gripSize(w);
    // Cleared before the signal, so the next move goes back to sending moved.
    m_resizing = 0;
    Q_EMIT resized(size);
    return;
  }
  Q_EMIT released(clamped(canvasPoint(w)), event->button());
}

}  // namespace kestrane
