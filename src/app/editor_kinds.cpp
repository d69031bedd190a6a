/*
 * Registers the application's editor kinds (text, vocabulary, view, font, cursor, script, script
 * header and picture) with the main window. Each kind is made by its own editor's function and
 * added with one addEditorKind call, in the order written.
 */
#include "app/editor_kinds.h"

#include "app/gfxedit/Gfxedit.h"
#include "app/picedit/Picedit.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/shell/Main.h"
#include "app/textedit/Textedit.h"
#include "app/vocabedit/Vocabedit.h"

namespace kestrane {

// One line a kind: its description comes from the editor itself.
void AddEditorKinds(TWndMain& window) {
  window.addEditorKind(TextEditorKind());
  window.addEditorKind(VocabEditorKind());
  window.addEditorKind(ViewEditorKind());
  window.addEditorKind(FontEditorKind());
  window.addEditorKind(CursorEditorKind());
  window.addEditorKind(ScriptEditorKind());
  window.addEditorKind(ScriptHeaderEditorKind());
  window.addEditorKind(PictureEditorKind());
}

}  // namespace kestrane
