/*
 * Draws a table of colours as a grid of equal cells and maps mouse presses back to colour indices.
 * showColours stores the table and the grid's shape, then sizes and repaints the widget. cellRect,
 * indexAt and painting all use the same integer cell size, the widget's size divided by columns
 * and rows, so what is drawn and what is hit agree.
 */
#include "app/gfxedit/gfx_palette_grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrane {

PaletteGrid::PaletteGrid(QWidget* parent) : QWidget(parent) { setObjectName("imPal"); }

void PaletteGrid::showColours(const ColourTable& colours, int columns, int rows, int side) {
  m_colours = colours;
  // Clamping to 1 keeps the divisions in cellRect and indexAt from dividing by zero.
  m_columns = std::max(columns, 1);
  m_rows = std::max(rows, 1);
  setFixedSize(side, side);
  setVisible(side > 0);
  update();
}

QRect PaletteGrid::cellRect(int index) const {
  // Integer division: a 128-pixel side over 16 columns gives 8-pixel cells. Pixels left over when
  // the side does not divide evenly belong to no cell.
  const int cw = width() / m_columns, ch = height() / m_rows;
  return {(index % m_columns) * cw, (index / m_columns) * ch, cw, ch};
}

int PaletteGrid::indexAt(QPoint position) const {
  const int cw = width() / m_columns, ch = height() / m_rows;
  // The sign test is needed because integer division rounds toward zero, so x = -3 with 8-pixel
  // cells would otherwise land in column 0.
  if (cw == 0 || ch == 0 || position.x() < 0 || position.y() < 0) return -1;
  const int column = position.x() / cw, row = position.y() / ch;
  const int index = row * m_columns + column;
  // Cells past the table's colour count select nothing.
  return column < m_columns && row < m_rows && index < m_colours.count ? index : -1;
}

void PaletteGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // A gap between cells once they are big enough to show one.
  const int gap = cellRect(0).width() >= 8 ? 1 : 0;
  // Only cells that both the grid and the table hold are painted.
  for (int i = 0; i < std::min<int>(m_colours.count, m_columns * m_rows); ++i)
    p.fillRect(cellRect(i).adjusted(0, 0, -gap, -gap), QColor::fromRgb(m_colours.rgb[size_t(i)]));
}

void PaletteGrid::mousePressEvent(QMouseEvent* event) {
  const int index = indexAt(event->position().toPoint());
  if (index >= 0) Q_EMIT picked(index, event->button());
}

}  // namespace kestrane
