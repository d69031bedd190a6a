#pragma once
// The frame's child windows as the desktop's MDI frames handle them: the Window menu's tiling
// one above another or side by side and lining the minimized windows up along the bottom edge,
// and the frame's keys for the active window.
#include <vector>

#include <QRect>
#include <QSize>

class QMdiArea;
class QWidget;

namespace kestrane {

enum class TileDirection {
  Horizontally,  // one above another, each as wide as the area
  Vertically,    // side by side, each as tall as the area
};

// The places of `count` windows tiled in `area`, in order; the last one takes what the
// division leaves over, so together they cover the area exactly.
std::vector<QRect> TileRects(const QRect& area, int count, TileDirection direction);

// The places of `count` minimized windows of `size` in `area`: left to right along the bottom
// edge, a new row above when a row is full.
std::vector<QRect> MinimizedRects(const QRect& area, int count, QSize size);

// Tiles the area's windows that are shown and not minimized, in the order they were opened.
void TileSubWindows(QMdiArea& area, TileDirection direction);

// Lines up the area's minimized windows along its bottom edge, in the order they were opened.
void ArrangeMinimizedWindows(QMdiArea& area);

// Gives `frame` the MDI frame's keys, in no menu: Ctrl+F4 closes the active child window of
// `area` (through its own close, which asks to save) and Ctrl+F6 moves to the next one. Each
// child's window menu binds Ctrl+F4 too, so with two windows open the key would fire nowhere:
// every child added from now on has its window menu's shortcuts removed.
void AddWindowKeys(QWidget& frame, QMdiArea& area);

}  // namespace kestrane
