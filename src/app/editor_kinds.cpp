#include "app/editor_kinds.h"

#include "app/shell/Main.h"
#include "app/textedit/Textedit.h"
#include "app/vocabedit/Vocabedit.h"

namespace kestrane {

// One line a kind: its description comes from the editor itself.
void AddEditorKinds(TWndMain& window) {
  window.addEditorKind(TextEditorKind());
  window.addEditorKind(VocabEditorKind());
}

}  // namespace kestrane
