/*
 * Carries out the text editor's undo steps on the entry list and tells the window what to show
 * afterwards. Each redo makes its edit through the list's insert, erase, move or replace. If the
 * list refuses, redo marks the step obsolete, so QUndoStack drops it after the push. Each undo
 * makes the opposite edit. Insert and erase share helpers in the base, so the undo of Add and the
 * redo of Delete take the same path, and both refresh the rows and select the row the edit leaves.
 */
#include "app/textedit/text_entry_commands.h"

#include <utility>

namespace kestrane {

bool TextEntryCommand::insertEntry(size_t index, const TextEntry& entry) {
  if (!m_entries.insert(index, entry)) return false;
  m_view.showEntries(int(index));
  return true;
}

bool TextEntryCommand::eraseEntry(size_t index, TextEntry& erased) {
  std::optional<TextEntry> entry = m_entries.erase(index);
  if (!entry) return false;
  erased = std::move(*entry);
  // When RowAfterErase gives no row, -1 is passed and no row is selected.
  const std::optional<size_t> next = RowAfterErase(index, m_entries.size());
  m_view.showEntries(next ? int(*next) : -1);
  return true;
}

InsertEntryCommand::InsertEntryCommand(TextEntries& entries, TextEntriesView& view, size_t index, TextEntry entry)
    : TextEntryCommand("Add Entry", entries, view), m_index(index), m_entry(std::move(entry)) {}

// The list takes a copy, so m_entry stays available for the undo and any later redo.
void InsertEntryCommand::redo() { setObsolete(!insertEntry(m_index, m_entry)); }

// Erasing into m_entry keeps what was actually in the list, so the next redo inserts that entry
// again.
void InsertEntryCommand::undo() { eraseEntry(m_index, m_entry); }

EraseEntryCommand::EraseEntryCommand(TextEntries& entries, TextEntriesView& view, size_t index)
    : TextEntryCommand("Delete Entry", entries, view), m_index(index) {}

void EraseEntryCommand::redo() { setObsolete(!eraseEntry(m_index, m_erased)); }

void EraseEntryCommand::undo() { insertEntry(m_index, m_erased); }

MoveEntryCommand::MoveEntryCommand(TextEntries& entries, TextEntriesView& view, const QString& text, size_t from,
                                   size_t to)
    : TextEntryCommand(text, entries, view), m_from(from), m_to(to) {}

bool MoveEntryCommand::move(size_t from, size_t to) {
  if (!m_entries.move(from, to)) return false;
  m_view.showEntries(int(to));
  return true;
}

void MoveEntryCommand::redo() { setObsolete(!move(m_from, m_to)); }

void MoveEntryCommand::undo() { move(m_to, m_from); }

EditEntryCommand::EditEntryCommand(TextEntries& entries, TextEntriesView& view, MergeId field, size_t index,
                                   TextEntry after)
    : TextEntryCommand(field == MergeId::TextEntryName ? "Name Entry" : "Edit Text", entries, view),
      m_field(field),
      m_index(index),
      m_before(index < entries.size() ? entries.entries()[index] : TextEntry{}),
      m_after(std::move(after)) {}

bool EditEntryCommand::store(const TextEntry& entry) {
  if (!m_entries.replace(m_index, entry)) return false;
  m_view.showEntry(int(m_index));
  return true;
}

void EditEntryCommand::redo() { setObsolete(!store(m_after)); }

void EditEntryCommand::undo() { store(m_before); }

// QUndoStack calls this only for steps with the same id, that is the same field. The step keeps
// its own before and takes the newer after, so one undo brings back the entry as it was before the
// typing began.
bool EditEntryCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const EditEntryCommand*>(other);
  if (next->m_index != m_index) return false;
  m_after = next->m_after;
  return true;
}

}  // namespace kestrane
