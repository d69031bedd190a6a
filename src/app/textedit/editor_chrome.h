#pragma once
// Pieces the text and vocabulary editor windows share: commands that belong to one window,
// the undo commands and the undo step that swaps snapshots of a small model, and writing a
// stand-alone file.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "app/common/editor_window.h"
#include "core/bytes.h"
#include "core/host.h"

class QPushButton;
class QStyle;
class QTreeWidget;

namespace kestrane {

// A command of an MDI child window: its shortcut only works while the focus is inside that
// window, so two open editors never compete for Ctrl+S. `hint` is the tool button's tip.
QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text,
                          const QKeySequence& shortcut = {}, const QString& hint = {});

// The same command, run by the window's `handler` and shown with `icon`.
template <class Window, class Result>
QAction* AddWindowCommand(Window* window, const char* objectName, const QString& text, Result (Window::*handler)(),
                          const QIcon& icon = {}, const QKeySequence& shortcut = {}, const QString& hint = {}) {
  QAction* action = AddWindowCommand(window, objectName, text, shortcut, hint);
  action->setIcon(icon);
  QObject::connect(action, &QAction::triggered, window, handler);
  return action;
}

// The Copy command's icon: the desktop theme's, else one of the style's.
QIcon CopyIcon(const QStyle& style);

// The list of an editor window: one row a line, single selection, the column captions
// `headers`, the last column stretched, and `actions` in its pop-up menu.
QTreeWidget* MakeEditorList(QWidget* parent, const char* objectName, const QStringList& headers,
                            const QList<QAction*>& actions);

// A push button that runs `action` (the form's buttons beside its lists).
QPushButton* MakeCommandButton(QWidget* parent, const char* objectName, const QString& caption, QAction* action);

// The Undo and Redo commands of an editor window, enabled while its stack can undo or redo.
// The window's modified bit follows the stack: set after an edit, cleared when undo or redo
// comes back to the state last saved.
std::pair<QAction*, QAction*> AddUndoCommands(EditorWindow* window, QUndoStack& stack);

// Sets or clears a flag bit of the record (none without a record).
void SetFlag(EditorRecord* record, uint16_t flag, bool on);
// Sets the modified bit and the window's unsaved-changes mark with it.
void SetModified(EditorRecord* record, bool modified);

// Writes a whole file through the crash-safe writer: a failure is reported by the writer and
// leaves any old file as it was.
bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host);

// The Latin-1 view of a byte string: each byte one character, so texts round-trip exactly.
QString BytesText(const std::string& bytes);
std::string TextBytes(const QString& text);
// The characters of `text` that no byte of the game's 8-bit character set holds, each once, in
// the order they first appear ("—“" for an em dash and a curly quote); empty when all fit.
QString UnstorableCharacters(const QString& text);
// The status text that names them.
QString UnstorableMessage(const QString& characters);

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
