#pragma once
// The undo steps of the raster editor: each holds the item it changed (by loop and cel or
// character number, never by pointer) and the item's pixels before and after.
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
