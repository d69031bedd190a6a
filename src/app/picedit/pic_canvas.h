#pragma once
// The picture editor's canvas: the display image stretched by the zoom factor, the priority
// bars, and the rubber band of a line being drawn. Mouse input goes to the window.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/pictures/pic_points.h"

namespace kestrane {

class PicCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit PicCanvas(QWidget* parent);

  // A rubber band from `from` to the mouse, in `colour` or dotted black.
  struct RubberBand {
    PicPoint from;
    PicPoint to;
    std::optional<QColor> colour;  // none: a dotted black line
  };

  void setImage(const QImage& image);
  void setZoom(int zoom);
  int zoom() const { return m_zoom; }
  void setPriorityBars(const std::array<uint16_t, 14>* bars);  // null: none shown
  void setRubberBand(std::optional<RubberBand> band);
  const QImage& image() const { return m_image; }

  // Called with the mouse position in canvas pixels.
  std::function<void(QPoint, Qt::MouseButton, Qt::KeyboardModifiers)> pressed;
  std::function<void(QPoint, Qt::KeyboardModifiers)> moved;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage m_image;
  int m_zoom = 2;
  const std::array<uint16_t, 14>* m_bars = nullptr;
  std::optional<RubberBand> m_band;
};

}  // namespace kestrane
