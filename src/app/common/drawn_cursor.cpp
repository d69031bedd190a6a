/*
 * Draws a cursor by running the caller's drawing code twice, with two pens, on one transparent 32
 * x 32 pixmap.
 */
#include "app/common/drawn_cursor.h"

#include <QPainter>

namespace kestrane {

QPixmap CursorImage(const std::function<void(QPainter&)>& draw) {
  constexpr int kSize = 32;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Antialiasing is off, so each stroke keeps hard pixel edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    draw(p);
  }
  return pixmap;
}

}  // namespace kestrane
