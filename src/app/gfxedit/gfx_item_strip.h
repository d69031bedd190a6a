#pragma once
// The raster editor's strip of thumbnails: the cels of the loop shown (a row, imCels) or the
// characters of the font (a column, imChars). Each item is scaled so the largest fits the
// strip, centred in its slot with a black frame; the current one blinks in a frame that steps
// through red-orange-yellow. A click on a thumbnail chooses that item.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

class QScrollBar;

namespace kestrane {

class GfxItemStrip : public QWidget {
  Q_OBJECT
 public:
  // A row of cels or a column of characters; `name` and `barName` name the strip and its
  // scroll bar.
  GfxItemStrip(QWidget* parent, Qt::Orientation orientation, const char* name, const char* barName);

  // All thumbnails anew (the loop or font changed): the scale follows the largest item.
  void setItems(std::vector<QImage> images, int current);
  // One thumbnail changed: only its slot is repainted unless the largest size changed.
  void setItem(int index, QImage image);
  // The current item: framed, and scrolled into view.
  void setCurrent(int index);
  int current() const { return m_current; }
  int count() const { return int(m_images.size()); }
  const QImage& item(int index) const { return m_images.at(size_t(index)); }
  // The slot of an item in widget coordinates (empty when scrolled out of view).
  QRect slotRect(int index) const;
  // The colour the current item's frame has now, and the one after it.
  QColor frameColour() const;
  QScrollBar* scrollBar() const { return m_bar; }

  // The blinking frame's colour steps: up from orange-red to yellow and back down.
  static QColor CycleColour(int step);

 Q_SIGNALS:
  void chosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool horizontal() const { return m_orientation == Qt::Horizontal; }
  // Scale and slot pitch from the largest item; the scroll range from the strip's length.
  void layoutSlots();
  int visibleSlots() const;
  int length() const;  // the strip's extent along its axis, without the scroll bar
  void scrollTo(int index);
  void blink();

  Qt::Orientation m_orientation;
  QScrollBar* m_bar;
  QTimer m_blink;
  std::vector<QImage> m_images;
  QSize m_largest;
  double m_scale = 1;
  int m_pitch = 1;
  int m_current = 0;
  int m_step = 0;
};

}  // namespace kestrane
