#pragma once
// Pieces the text and vocabulary editor windows share: commands that belong to one window,
// the window caption, the undo step that swaps snapshots of a small model, and writing a
// stand-alone file.
#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <utility>

#include "app/shell/editor_registry.h"
#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

class TWndMain;

// A command of an MDI child window: its shortcut only works while the focus is inside that
// window, so two open editors never compete for Ctrl+S. `hint` is the tool button's tip.
QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text,
                          const QKeySequence& shortcut = {}, const QString& hint = {});

// The Undo and Redo commands of an editor window, enabled while its stack can undo or redo.
// The window's modified bit follows the stack: set after an edit, cleared when undo or redo
// comes back to the state last saved.
std::pair<QAction*, QAction*> AddUndoCommands(EditorWindow* window, QUndoStack& stack);

// The caption rule of the registry; a window that edits neither a saved resource nor a named
// file reads prefix + " - New".
void ShowEditorCaption(TWndMain& main, EditorRecord* record, const QString& prefix, bool named);

// Sets or clears the record's modified bit.
void SetModified(EditorRecord* record, bool modified);
// Sets or clears the record's bound bit: whether saving writes into the game.
void SetBound(EditorRecord* record, bool bound);
// After a save into the game: the record takes the new entry's identity.
void TakeIdentity(EditorRecord* record, const ResourceEntry& entry);
// Closes the editor's window (the registry asks about unsaved changes).
void CloseEditorWindow(EditorRecord* record);

// Reads a whole file the user chose; "Unable to open file %s!" when it cannot be read.
std::optional<Bytes> ReadChosenFile(const QString& path, Host& host);

// Before New or Open replaces a modified model: asks the close prompt's question ("Would you
// like to save your changes made to ...?"). Yes runs `save`; true when the model may be
// replaced (saved, or No), false on Cancel or a failed save.
bool MaySwapModel(TWndMain& main, const EditorRecord* record, const std::function<bool()>& save);

// Writes a whole file through the crash-safe writer: a failure is reported by the writer and
// leaves any old file as it was.
bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host);

// The Latin-1 view of a byte string: each byte one character, so texts round-trip exactly.
QString BytesText(const std::string& bytes);
std::string TextBytes(const QString& text);

// An undo step that holds the model's state before and after an edit the window has already
// made. Steps with the same merge kind and target (typing into one entry) fold into one.
template <class State>
class SnapshotCommand : public QUndoCommand {
 public:
  using Apply = std::function<void(const State&)>;
  // `mergeKind` -1 never merges; otherwise steps of that kind on the same `target` merge.
  SnapshotCommand(const QString& text, State before, State after, Apply apply, int mergeKind = -1, int target = 0)
      : QUndoCommand(text),
        m_before(std::move(before)),
        m_after(std::move(after)),
        m_apply(std::move(apply)),
        m_mergeKind(mergeKind),
        m_target(target) {}

  void undo() override { m_apply(m_before); }
  // The first redo comes from the push, after the window made the edit itself.
  void redo() override {
    if (m_done) m_apply(m_after);
    m_done = true;
  }
  int id() const override { return m_mergeKind; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const SnapshotCommand*>(other);
    if (next->m_target != m_target) return false;
    m_after = next->m_after;
    return true;
  }

 private:
  State m_before;
  State m_after;
  Apply m_apply;
  int m_mergeKind;
  int m_target;
  bool m_done = false;
};

}  // namespace kestrane
