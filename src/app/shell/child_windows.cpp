/*
 * Places the MDI area's child windows and binds the frame's window keys. TileRects and
 * MinimizedRects only compute rectangles, so they can be tested apart from widgets. TileSubWindows
 * and ArrangeMinimizedWindows collect the matching windows in creation order and apply the
 * rectangles index by index. AddWindowKeys adds two shortcut actions to the frame and installs a
 * filter on the area's viewport, where the child windows are added.
 */
#include "app/shell/child_windows.h"

#include <algorithm>

#include <QAction>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace kestrane {

namespace {

// Hidden windows are skipped whatever their state; the minimized flag picks which of the two
// groups is returned.
std::vector<QMdiSubWindow*> WindowsWhere(const QMdiArea& area, bool minimized) {
  std::vector<QMdiSubWindow*> found;
  for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
    if (w->isVisible() && w->isMinimized() == minimized) found.push_back(w);
  return found;
}

// Strips the window-menu shortcuts of each child window once it is made (a child is told of
// before its construction ends, too early to know it as a window).
class WindowMenuKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished)
      if (auto* window = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
        if (QMenu* menu = window->systemMenu())
          for (QAction* action : menu->actions()) action->setShortcuts({});
    // The event is always passed on and never consumed; the filter only edits the new child's
    // menu.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The area is split into equal integer spans. For example, a height of 100 and 3 windows give
// spans of 33 starting at 0, 33 and 66, and the last one gets 100 - 66 = 34. A zero count or an
// empty area yields no rectangles.
std::vector<QRect> TileRects(const QRect& area, int count, TileDirection direction) {
  std::vector<QRect> rects;
  if (count <= 0 || area.isEmpty()) return rects;
  // Horizontally means the windows are stacked one above another, so the height is divided.
  const bool stacked = direction == TileDirection::Horizontally;
  const int span = stacked ? area.height() : area.width();
  const int each = span / count;
  for (int i = 0; i < count; ++i) {
    const int start = i * each;
    const int length = i == count - 1 ? span - start : each;
    rects.push_back(stacked ? QRect(area.left(), area.top() + start, area.width(), length)
                            : QRect(area.left() + start, area.top(), length, area.height()));
  }
  return rects;
}

// Rows fill from the bottom up. With an area 500 wide and a size of 160 x 30, three fit per row;
// window 4 is in row 1, column 1, at x = left + 160 and y = bottom + 1 - 60.
std::vector<QRect> MinimizedRects(const QRect& area, int count, QSize size) {
  std::vector<QRect> rects;
  // An empty size returns nothing, which also keeps the width division below from dividing by
  // zero.
  if (count <= 0 || size.isEmpty()) return rects;
  // At least one per row, so an area narrower than one window still stacks them upward.
  const int perRow = std::max(1, area.width() / size.width());
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, column = i % perRow;
    rects.emplace_back(QPoint(area.left() + column * size.width(), area.bottom() + 1 - (row + 1) * size.height()),
                       size);
  }
  return rects;
}

void TileSubWindows(QMdiArea& area, TileDirection direction) {
  const auto windows = WindowsWhere(area, false);
  const auto rects = TileRects(area.viewport()->rect(), int(windows.size()), direction);
  for (size_t i = 0; i < rects.size(); ++i) {
    // Maximized windows are restored to normal before their geometry is set.
    if (windows[i]->isMaximized()) windows[i]->showNormal();
    windows[i]->setGeometry(rects[i]);
  }
}

// The actions belong to the frame and appear in no menu, so their keys work without a visible
// item. The filter object is parented to the area and is deleted with it.
void AddWindowKeys(QWidget& frame, QMdiArea& area) {
  const auto addKey = [&](const char* text, Qt::Key key, void (QMdiArea::*slot)()) {
    auto* action = new QAction(text, &frame);
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    QObject::connect(action, &QAction::triggered, &area, slot);
    frame.addAction(action);
  };
  addKey("Close Window", Qt::Key_F4, &QMdiArea::closeActiveSubWindow);
  addKey("Next Window", Qt::Key_F6, &QMdiArea::activateNextSubWindow);
  area.viewport()->installEventFilter(new WindowMenuKeys(&area));
}

void ArrangeMinimizedWindows(QMdiArea& area) {
  const auto windows = WindowsWhere(area, true);
  if (windows.empty()) return;
  // Every minimized window is laid out with the first one's size.
  const auto rects = MinimizedRects(area.viewport()->rect(), int(windows.size()), windows.front()->size());
  for (size_t i = 0; i < rects.size(); ++i) windows[i]->move(rects[i].topLeft());
}

}  // namespace kestrane
