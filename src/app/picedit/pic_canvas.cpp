/*
 * PicCanvas shows the window's display image scaled by a whole-number zoom, draws the priority
 * bars and a line's rubber band over it, and hands mouse presses and moves to the `pressed` and
 * `moved` callbacks. Mouse tracking is on, so moves arrive even with no button held. Each setter
 * stores its value and calls update(), so the next paint uses it. The widget's size is fixed at
 * the screen size times the zoom, which lets the enclosing scroll area scroll it. The bars pointer
 * is not owned and must stay valid while it is set.
 */
#include "app/picedit/pic_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/pictures/pic_format.h"
#include "core/raster/ega_palette.h"

namespace kestrane {

PicCanvas::PicCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("imgCanvas");
  setMouseTracking(true);
  // Qt skips erasing the background before each paint, so paintEvent relies on the image covering
  // the widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setZoom(2);
}

void PicCanvas::setImage(const QImage& image) {
  m_image = image;
  update();
}

void PicCanvas::setZoom(int zoom) {
  m_zoom = zoom;
  // At zoom 3 a 320 x 190 screen gives a 960 x 570 widget.
  setFixedSize(kScreenWidth * zoom, kScreenHeight * zoom);
  update();
}

void PicCanvas::setPriorityBars(const std::array<uint16_t, 14>* bars) {
  m_bars = bars;
  update();
}

void PicCanvas::setRubberBand(std::optional<RubberBand> band) {
  m_band = band;
  update();
}

void PicCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Each picture pixel becomes a zoom x zoom block, drawn in picture coordinates.
  p.scale(m_zoom, m_zoom);
  p.drawImage(0, 0, m_image);
  if (m_bars) {
    const ColourTable& ega = EgaPalette();
    // Bar i is one picture row at height (*m_bars)[i], in EGA colour i.
    for (size_t i = 0; i < m_bars->size(); ++i)
      p.fillRect(QRect(0, (*m_bars)[i], kScreenWidth, 1), QColor::fromRgb(ega.rgb[i]));
  }
  if (m_band) {
    // A cosmetic pen stays one device pixel wide whatever the scale.
    QPen pen(m_band->colour.value_or(Qt::black), 1, m_band->colour ? Qt::SolidLine : Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    const QPointF half(0.5, 0.5);  // through the pixels' centres
    p.drawLine(QPointF(m_band->from.x, m_band->from.y) + half, QPointF(m_band->to.x, m_band->to.y) + half);
  }
}

void PicCanvas::mousePressEvent(QMouseEvent* event) {
  // These are unscaled widget pixels, not picture points.
  if (pressed) pressed(event->position().toPoint(), event->button(), event->modifiers());
}

void PicCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (moved) moved(event->position().toPoint(), event->modifiers());
}

}  // namespace kestrane
