/*
 * Grows an editor's MDI child window by a requested size, clamped to the frame's area.
 */
#include "app/common/fit_child_window.h"

#include <QWidget>
#include <algorithm>

namespace kestrane {

bool GrowChildWindow(QWidget* editor, QSize missing) {
  QWidget* frame = editor->parentWidget();  // the frame's child window
  if (!frame || !frame->parentWidget() || frame->isMaximized()) return false;
  const QRect area = frame->parentWidget()->rect();
  const QSize size = (frame->size() + missing.expandedTo({0, 0})).boundedTo(area.size());
  // Example: area 800 wide, child at x 600 grown to 300 wide: x becomes min(600, 500) = 500, so
  // the right edge stays inside.
  const QPoint at(std::min(frame->x(), area.width() - size.width()), std::min(frame->y(), area.height() - size.height()));
  frame->setGeometry(QRect(at, size));
  return true;
}

}  // namespace kestrane
