#pragma once
// ModelEditorWindow: what the text and vocabulary editor windows have in common around their
// model: the editor services, the undo stack, the save target (the open game or a stand-alone
// file), the caption, the File and Edit menus and the tool bar, and the New, Open, Save To
// Game and Exit commands; each editor supplies its model's steps.
#include <QAction>
#include <QList>
#include <QString>
#include <QUndoStack>
#include <optional>

#include "app/common/editor_kind.h"
#include "app/common/editor_services.h"
#include "core/bytes.h"

class QToolBar;

namespace kestrane {

class GuiHost;

// The words that tell one model editor from another.
struct ModelEditorKind {
  const char* caption;    // the title's prefix: "Text Editor"
  const char* openFilter; // the Open dialog's filter
  const char* newStatus;  // the status text after New
};

class ModelEditorWindow : public EditorWindow {
 public:
  bool targetsGame() const { return m_toGame; }
  QUndoStack& undoStack() { return m_undo; }

  // The close protocol's save: Save; true when nothing is left unsaved.
  bool saveEditor() override;
  // Wide enough for the list's columns and the edit fields.
  QSize sizeHint() const override { return {640, 440}; }

  // ---- the commands every model editor has
  // Asks about unsaved changes (Yes saves), then empties the model and forgets the file.
  void New1Click();
  // Asks about unsaved changes, then loads a stand-alone file the user chooses, which becomes
  // the target.
  void Open1Click();
  // Saves to the current target; false when nothing was written (cancelled, refused, failed).
  virtual bool Save1Click() = 0;
  // Asks for a file, which becomes the target, then saves.
  virtual bool SaveAs1Click() = 0;
  // The target becomes the game, then Save.
  bool SaveToGame1Click();
  // Closes the window (the registry asks about unsaved changes).
  void Exit1Click();

  // Named as the forms name them.
  QAction *New1, *Open1, *Save1, *SaveAs1, *SaveToGame1, *Exit1, *Undo1, *Redo1;

 protected:
  // Makes the file and undo commands; the window takes `context.record`. The first target is
  // the game for a game resource, the named file for a file, else the game when one is open.
  ModelEditorWindow(const EditorContext& context, const ModelEditorKind& kind);

  // ---- what each editor does to its model
  // Replaces the model with an empty one (New).
  virtual void clearModel() = 0;
  // Loads a chosen file's bytes into the model; false when they were refused (reported).
  virtual bool loadFile(const QString& path, const Bytes& bytes) = 0;

  // The menu bar and the tool bar named `toolBarName`, laid out above `body`. File holds New
  // to Save To Game, `fileExtras`, then Exit; Edit holds Undo and Redo, then `editGroups`; the
  // tool bar New, Open and Save, then `toolGroups`. Groups are set apart by separators.
  QToolBar* buildChrome(const char* toolBarName, const QList<QAction*>& fileExtras,
                        const QList<QList<QAction*>>& editGroups, const QList<QList<QAction*>>& toolGroups,
                        QWidget* body);

  void setTarget(bool toGame);
  void refreshCaption();
  GuiHost& host() const;

  // After a save: the undo stack's clean state, the modified bit and the caption follow.
  void saved();
  // Saves `body` into the game as a resource of the window's kind (Add Resource asks for the
  // number, offering `number`); the window takes the new resource's identity. False when
  // nothing was added.
  bool addToGame(const Bytes& body, int number);
  // Save's writing: `body` into the game as the window's resource, or `fileBytes` (the
  // stand-alone file) to the named file; then shows `status` (when given) and marks the window
  // saved. False when nothing was written.
  bool writeToTarget(const Bytes& body, const Bytes& fileBytes, const char* status = nullptr);
  // Save As: asks for a file of `filter`, proposing the file or the window's resource, which
  // becomes the target; then Save.
  bool saveAsFile(const QString& filter);
  // What Save As proposes: the file being edited, else, when `offerResource`, the resource's
  // file name (`number` of the window's kind) in the game's folder.
  QString saveAsProposal(bool offerResource, int number) const;

  EditorServices& m_services;
  QUndoStack m_undo;
  bool m_toGame = false;
  bool m_named = false;  // the window edits a saved resource or a named file
  // The record names a resource of the game (opened from it or saved to it); otherwise Save To
  // Game offers the lowest free number, never the placeholder 0 that would hide View 0 & co.
  bool m_hasResource = false;

 private:
  // Before New or Open replaces a modified model: asks the close prompt's question ("Would you
  // like to save your changes made to ...?"); Yes saves. True when the model may be replaced
  // (saved, or No), false on Cancel or a failed save.
  bool mayReplaceModel();

  ModelEditorKind m_kind;
};

}  // namespace kestrane
