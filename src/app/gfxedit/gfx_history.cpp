#include "app/gfxedit/gfx_history.h"

namespace kestrane {

CanvasEdit::CanvasEdit(CanvasTarget& target, const QString& name, RasterItem item, PaintImage before, PaintImage after)
    : QUndoCommand(name), m_target(target), m_item(item), m_before(std::move(before)), m_after(std::move(after)) {}

void CanvasEdit::undo() { m_target.restoreItem(m_item, m_before); }

void CanvasEdit::redo() {
  if (m_done) {
    m_done = false;
    return;
  }
  m_target.restoreItem(m_item, m_after);
}

}  // namespace kestrane
