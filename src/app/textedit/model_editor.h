#pragma once
// ModelEditorWindow: what the text and vocabulary editor windows have in common around their
// model: the main window, the undo stack, the save target (the open game or a stand-alone
// file), the caption, and the New/Open steps that replace the model.
#include <QAction>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "app/shell/editor_registry.h"
#include "core/bytes.h"

namespace kestrane {

class GuiHost;

class ModelEditorWindow : public EditorWindow {
 public:
  bool targetsGame() const { return m_toGame; }
  QUndoStack& undoStack() { return m_undo; }

  // Saves to the current target; false when nothing was written (cancelled, refused, failed).
  virtual bool Save1Click() = 0;

  // The commands every model editor has, named as the forms name them.
  QAction *New1, *Open1, *Save1, *SaveAs1, *SaveToGame1, *Exit1, *Undo1, *Redo1;

 protected:
  // `caption` is the title's prefix ("Text Editor"); the window takes `context.record`.
  ModelEditorWindow(const EditorContext& context, const QString& caption);

  // Makes New, Open, Save, Save As, Save To Game, Exit, Undo and Redo.
  void buildFileCommands();
  void setTarget(bool toGame);
  void refreshCaption();
  GuiHost& host() const;

  // Before New or Open: asks about unsaved changes (Yes saves); false when the model must stay.
  bool mayReplaceModel();
  // Asks for a file to open with the filter (beginning in the game's folder) and reads it;
  // nothing when cancelled or unreadable (reported).
  std::optional<std::pair<QString, Bytes>> chooseFileToOpen(const char* filter);
  // After a stand-alone file was loaded into the model: the file is now the target.
  void fileOpened(const QString& path);

  TWndMain& m_main;
  QUndoStack m_undo;
  bool m_toGame = false;
  bool m_named = false;  // the window edits a saved resource or a named file

 private:
  QString m_caption;
};

}  // namespace kestrane
