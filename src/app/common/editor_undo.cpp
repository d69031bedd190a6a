/*
 * Wires a window's Undo and Redo commands to a QUndoStack in both directions: triggering runs the
 * stack, and the stack's can-undo and can-redo signals enable the commands.
 */
#include "app/common/editor_undo.h"

#include "app/common/editor_chrome.h"
#include "app/common/editor_flags.h"

namespace kestrane {

std::pair<QAction*, QAction*> AddUndoCommands(EditorWindow* window, QUndoStack& stack) {
  QAction* undo = AddWindowCommand(window, "Undo1", "&Undo", QKeySequence::Undo, "Undo");
  QAction* redo = AddWindowCommand(window, "Redo1", "&Redo", QKeySequence::Redo, "Redo");
  QObject::connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
  QObject::connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
  QObject::connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QObject::connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  // Those signals fire only on a change, so the stack's current state is copied once here.
  undo->setEnabled(stack.canUndo());
  redo->setEnabled(stack.canRedo());
  // Each index change is compared with the clean index, so undoing back to the last save clears
  // the modified bit; the window as context drops this connection when it is destroyed.
  QObject::connect(&stack, &QUndoStack::indexChanged, window,
                   [window, &stack] { SetModified(window->record(), !stack.isClean()); });
  return {undo, redo};
}

}  // namespace kestrane
