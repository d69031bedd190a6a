#pragma once
// The undo steps of the raster editor: each holds the item it changed (by loop and cel or
// character number, never by pointer) and the item's pixels before and after.
#include <QRect>
#include <QUndoCommand>

#include "core/raster/paint_image.h"
#include "core/raster/raster_document.h"

namespace kestrane {

// What an undo step calls back: shows `image` as the item's pixels and writes it into the
// document.
class CanvasTarget {
 public:
  virtual ~CanvasTarget() = default;
  virtual void restoreItem(RasterItem item, const PaintImage& image) = 0;
  // Floats `pixels` over the item at `rect`.
  virtual void restoreSelection(RasterItem item, QRect rect, const PaintImage& pixels) = 0;
};

// The floating pixels and where they float, as one state of a selection.
struct FloatingState {
  QRect rect;
  PaintImage pixels;
};

// One change of the canvas. It is pushed after the change was made, so the first redo does
// nothing.
class CanvasEdit : public QUndoCommand {
 public:
  CanvasEdit(CanvasTarget& target, const QString& name, RasterItem item, PaintImage before, PaintImage after);
  void undo() override;
  void redo() override;

 private:
  CanvasTarget& m_target;
  RasterItem m_item;
  PaintImage m_before, m_after;
  bool m_done = true;
};

}  // namespace kestrane

namespace kestrane {

// A change of the floating selection that leaves the canvas as it is (resizing it). Pushed
// after the change, like CanvasEdit.
class SelectionEdit : public QUndoCommand {
 public:
  SelectionEdit(CanvasTarget& target, const QString& name, RasterItem item, FloatingState before, FloatingState after);
  void undo() override;
  void redo() override;

 private:
  CanvasTarget& m_target;
  RasterItem m_item;
  FloatingState m_before, m_after;
  bool m_done = true;
};

}  // namespace kestrane
