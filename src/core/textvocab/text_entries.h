#pragma once
// The text editor's list of entries: each message with an optional symbolic name. Names live
// only while the editor is open; they are never stored in the resource. Rows are always
// numbered 0, 1, 2 ... by their position.
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

inline constexpr size_t kMaxEntryName = 64;

inline constexpr const char* kInvalidNameMessage =
    "String is not a valid name! The Name may only contain alphanumeric characters and underscores, and can "
    "not begin with a number!";

// Whether a name is made only of letters A-Z/a-z, underscores and digits not in first place.
// The empty name is valid (it clears the entry's name).
bool IsValidEntryName(const std::string& name);

// Whether a name may be stored: valid and at most kMaxEntryName characters.
bool IsStorableEntryName(const std::string& name);
// The Name field's check: reports kInvalidNameMessage and returns false when the name may not
// be stored.
bool CheckEntryName(const std::string& name, Host& host);

struct TextEntry {
  std::string name;
  std::string text;
  bool operator==(const TextEntry&) const = default;
};

// The row selected after deleting row `index`: the row above it, the new first row when the
// first was deleted, nothing when `sizeAfter` (the rows left) is 0.
std::optional<size_t> RowAfterErase(size_t index, size_t sizeAfter);

class TextEntries {
 public:
  // Entries from a resource body (names empty).
  static TextEntries FromBody(ByteSpan body);
  // Entries from messages (names empty).
  static TextEntries FromMessages(std::vector<std::string> messages);

  const std::vector<TextEntry>& entries() const { return m_entries; }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  bool operator==(const TextEntries&) const = default;

  // ---- the edits, each undone by another: insert by erase, erase by insert of the entry it
  // returns, replace by replace with the old entry, move(from, to) by move(to, from). A bad
  // index or an entry whose name IsStorableEntryName refuses changes nothing and returns false
  // (nothing).
  // Inserts `entry` before entry `index` (`index` == size() appends).
  bool insert(size_t index, TextEntry entry);
  // Removes entry `index` and returns it.
  std::optional<TextEntry> erase(size_t index);
  // Replaces entry `index` with `entry`.
  bool replace(size_t index, TextEntry entry);
  // Takes entry `from` out and puts it back at `to` (both existing rows; equal moves nothing).
  bool move(size_t from, size_t to);

  // The resource body; nothing when the list is empty (saving then does nothing, silently) or
  // when the body would exceed the body limit (reported).
  std::optional<Bytes> body(Host& host) const;

  // The script header: one "(define NAME INDEX)" line per named entry, in list order, with
  // CR LF line ends.
  std::string scriptHeader() const;

 private:
  std::vector<TextEntry> m_entries;
};

}  // namespace kestrane
