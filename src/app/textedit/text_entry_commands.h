#pragma once
// The text editor's undo steps. Each holds the index and the values of one edit of the entry
// list (the entry added or deleted, the entry before and after an edit of its fields), makes
// the edit through the list's own operations, and tells the window which rows to show.
#include <QUndoCommand>

#include "app/common/merge_id.h"
#include "core/textvocab/text_entries.h"

namespace kestrane {

// What the commands ask of the window after an edit or its undo.
class TextEntriesView {
 public:
  virtual ~TextEntriesView() = default;
  // Rows were added, deleted or moved: rebuild them and select `row` (-1: none).
  virtual void showEntries(int row) = 0;
  // Entry `row` changed in place: refresh its row and the fields, with the row selected.
  virtual void showEntry(int row) = 0;
};

// The list and the window a command works on. An edit the list refuses leaves no undo step.
class TextEntryCommand : public QUndoCommand {
 protected:
  TextEntryCommand(const QString& text, TextEntries& entries, TextEntriesView& view)
      : QUndoCommand(text), m_entries(entries), m_view(view) {}
  // Inserts `entry` at `index` and selects it.
  bool insertEntry(size_t index, const TextEntry& entry);
  // Erases entry `index` into `erased` and selects the row that takes its place.
  bool eraseEntry(size_t index, TextEntry& erased);

  TextEntries& m_entries;
  TextEntriesView& m_view;
};

// Add: a new entry at `index` (the end of the list).
class InsertEntryCommand : public TextEntryCommand {
 public:
  InsertEntryCommand(TextEntries& entries, TextEntriesView& view, size_t index, TextEntry entry);
  void redo() override;
  void undo() override;

 private:
  size_t m_index;
  TextEntry m_entry;
};

// Delete: entry `index` goes; undo puts the entry it held back.
class EraseEntryCommand : public TextEntryCommand {
 public:
  EraseEntryCommand(TextEntries& entries, TextEntriesView& view, size_t index);
  void redo() override;
  void undo() override;

 private:
  size_t m_index;
  TextEntry m_erased;
};

// Move Up and Move Down: entry `from` moves to `to` and stays selected. At the top or bottom
// `from` equals `to`: nothing moves, yet the step marks the text modified as the move would.
class MoveEntryCommand : public TextEntryCommand {
 public:
  MoveEntryCommand(TextEntries& entries, TextEntriesView& view, const QString& text, size_t from, size_t to);
  void redo() override;
  void undo() override;

 private:
  // Moves entry `from` to `to` and selects it there.
  bool move(size_t from, size_t to);

  size_t m_from;
  size_t m_to;
};

// Typing into the Name field or the text box: entry `index` becomes `after`. Further typing
// into the same field of the same entry folds into this step.
class EditEntryCommand : public TextEntryCommand {
 public:
  EditEntryCommand(TextEntries& entries, TextEntriesView& view, MergeId field, size_t index, TextEntry after);
  void redo() override;
  void undo() override;
  int id() const override { return int(m_field); }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  // Stores `entry` at the index and shows it.
  bool store(const TextEntry& entry);

  MergeId m_field;
  size_t m_index;
  TextEntry m_before;
  TextEntry m_after;
};

}  // namespace kestrane
