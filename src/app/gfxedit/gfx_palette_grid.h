#pragma once
// The raster editor's palette grid (imPal): the colours of the mode as a grid of cells; a
// click picks the colour under the mouse.
#include <QWidget>

#include "core/raster/ega_palette.h"

namespace kestrane {

// The grid's side for a VGA view's 16 x 16 colours (cells of 8 pixels) and for an EGA view's
// or a cursor's few.
inline constexpr int kVgaPaletteSide = 128;
inline constexpr int kSmallPaletteSide = 52;

class PaletteGrid : public QWidget {
  Q_OBJECT
 public:
  explicit PaletteGrid(QWidget* parent);
  // Shows `count` colours of the table in `columns` x `rows` cells over `side` x `side`
  // pixels; a side of 0 hides the grid.
  void showColours(const ColourTable& colours, int columns, int rows, int side);
  // The colour index under a position, or -1.
  int indexAt(QPoint position) const;
  QRect cellRect(int index) const;

 Q_SIGNALS:
  void picked(int index, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ColourTable m_colours;
  int m_columns = 1, m_rows = 1;
};

}  // namespace kestrane
