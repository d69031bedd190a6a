// TWndScriptEdit: the New Room dialog and the editor options, which every open script editor
// window takes.
#include <QDir>
#include <QTabWidget>

#include "app/common/Synhighlightersci.h"
#include "app/common/editor_services.h"
#include "app/common/user_prompts.h"
#include "app/scriptedit/Dlgeditorprops.h"
#include "app/scriptedit/Dlgnewroom.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "app/scriptedit/script_reference.h"
#include "app/shell/Config.h"
#include "core/archive/game.h"

namespace kestrane {

// One list shared by every script editor window, built on first call; EditorOptions1Click walks it
// to reach every open document.
QList<TWndScriptEdit*>& TWndScriptEdit::openWindows() {
  static QList<TWndScriptEdit*> windows;
  return windows;
}

void TWndScriptEdit::RoomScript1Click() {
  Game* game = m_services.openGame();
  // In game mode with a game open, the new room goes in the parent folder of the path SourceFile
  // gives; otherwise it goes in the current folder.
  const QString folder = m_gameMode && game ? QString::fromStdString(game->SourceFile("x").parent_path().string())
                                            : QDir::currentPath();
  TDlgNewRoom dialog(this, m_services, folder);
  // Only an accepted dialog opens the file it created, as a script rather than a header.
  if (m_services.prompts().runModal(dialog) == QDialog::Accepted) OpenSource(dialog.createdPath(), false);
}

void TWndScriptEdit::EditorOptions1Click() {
  ScriptDocument* doc = activeDocument();
  ScriptEditorSettings current = doc ? doc->settings() : ReadScriptEditorSettings(m_services.settings());
  // The pane's current parts go into the dialog, so it shows what this window has now.
  current.referenceParts = m_reference->parts();
  TDlgEditorProps dialog(this, m_services.prompts(), current, m_services.synSCISyn().attributes());
  if (m_services.prompts().runModal(dialog) != QDialog::Accepted) return;
  m_services.synSCISyn().setAttributes(dialog.attributes());
  m_services.config().shHighlights = EncodeHighlights(dialog.attributes());
  const ScriptEditorSettings chosen = dialog.settings();
  WriteScriptEditorSettings(chosen, m_services.config());
  // Accepted settings reach every document of every open window; WriteScriptEditorSettings also
  // keeps the reference parts for windows made later.
  for (TWndScriptEdit* window : openWindows())
    for (int i = 0; i < window->documentCount(); ++i) window->document(i)->applySettings(chosen);
}

}  // namespace kestrane
