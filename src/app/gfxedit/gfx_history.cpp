/*
 * Implements the two undo steps on top of `CanvasTarget`. Each is pushed after its change was
 * already made, and `QUndoStack::push` calls `redo` at once. That first call only clears `m_done`.
 * Later redos write the "after" state back through the target, and undos write the "before" state.
 */
#include "app/gfxedit/gfx_history.h"

namespace kestrane {

CanvasEdit::CanvasEdit(CanvasTarget& target, const QString& name, RasterItem item, PaintImage before, PaintImage after)
    : QUndoCommand(name), m_target(target), m_item(item), m_before(std::move(before)), m_after(std::move(after)) {}

void CanvasEdit::undo() { m_target.restoreItem(m_item, m_before); }

void CanvasEdit::redo() {
  // Skips the push-time call; without this the change would be applied a second time.
  if (m_done) {
    m_done = false;
    return;
  }
  m_target.restoreItem(m_item, m_after);
}

SelectionEdit::SelectionEdit(CanvasTarget& target, const QString& name, RasterItem item, FloatingState before,
                             FloatingState after)
    : QUndoCommand(name), m_target(target), m_item(item), m_before(std::move(before)), m_after(std::move(after)) {}

// Restores both where the selection floated and its pixels, so a resize is fully undone.
void SelectionEdit::undo() { m_target.restoreSelection(m_item, m_before.rect, m_before.pixels); }

void SelectionEdit::redo() {
  if (m_done) {
    m_done = false;
    return;
  }
  m_target.restoreSelection(m_item, m_after.rect, m_after.pixels);
}

}  // namespace kestrane
