#pragma once
// The Undo and Redo commands of an editor window and the modified bit that follows its stack.
#include <QAction>
#include <QUndoStack>
#include <utility>

#include "app/common/editor_window.h"

namespace kestrane {

// The Undo and Redo commands of an editor window, enabled while its stack can undo or redo.
// The window's modified bit follows the stack: set after an edit, cleared when undo or redo
// comes back to the state last saved.
std::pair<QAction*, QAction*> AddUndoCommands(EditorWindow* window, QUndoStack& stack);

}  // namespace kestrane
