#pragma once
// The paint box of the raster editor (pbSurface): the canvas pixels scaled by the zoom, the
// grid, the selection outline and, for items that can be resized, the grips along the right
// and bottom edges. It turns mouse positions into canvas points and hands them to the window.
#include <QCursor>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "core/raster/ega_palette.h"
#include "core/raster/paint_image.h"

namespace kestrane {

inline constexpr int kGripSize = 4;

class GfxCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit GfxCanvas(QWidget* parent);

  // Shows the pixels of `area` (canvas coordinates) of `image` in the table's colours; the
  // whole image when the size changed or `area` is empty.
  void showPixels(const PaintImage& image, const ColourTable& colours, QRect area = {});
  void setZoom(int zoom);
  int zoom() const { return m_zoom; }
  void setGrid(bool on);
  void setGrips(bool on);
  // The floating selection's outline (none when null): it marches while shown. And the rubber
  // band of Select Region.
  void setSelection(const QRect& outline);
  void setRubberBand(const QRect& band);
  // The cursor over the canvas (the grips show sizing arrows instead).
  void setToolCursor(const QCursor& cursor);
  // Which of the outline's two looks shows now: the dotted line alone, or with a solid line
  // over it (both inverting the screen, so the dots seem to move).
  bool marchPhase() const { return m_march; }
  // The shown pixels, 1:1 (tests read them).
  const QImage& pixels() const { return m_pixels; }
  // The canvas point under a widget position: x / zoom, y / zoom truncated toward zero.
  QPoint canvasPoint(QPoint widgetPos) const;

 Q_SIGNALS:
  // A press (point not clamped), a move with a button down or a hover, and a release (points
  // clamped to 0 ... width and 0 ... height).
  void pressed(QPoint point, Qt::MouseButton button);
  void moved(QPoint point, Qt::MouseButtons buttons);
  void released(QPoint point, Qt::MouseButton button);
  // The grips: the size while dragging, then the size chosen.
  void resizing(QSize size);
  void resized(QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Which grips lie under a widget position: bit 1 the right strip, bit 2 the bottom strip.
  int gripsAt(QPoint widgetPos) const;
  QPoint clamped(QPoint point) const;
  QSize gripSize(QPoint widgetPos) const;
  void updateSize();
  QRect zoomed(const QRect& area) const;

  QImage m_pixels;
  int m_zoom = 3;
  bool m_grid = false;
  bool m_grips = true;
  QRect m_selection, m_band;
  QTimer m_marching;  // tmrSelection
  bool m_march = false;
  QCursor m_toolCursor;
  int m_resizing = 0;  // the grips being dragged
};

}  // namespace kestrane
