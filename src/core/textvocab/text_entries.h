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

struct TextEntry {
  std::string name;
  std::string text;
};

class TextEntries {
 public:
  // Entries from a resource body (names empty).
  static TextEntries FromBody(ByteSpan body);
  // Entries from messages (names empty).
  static TextEntries FromMessages(std::vector<std::string> messages);

  const std::vector<TextEntry>& entries() const { return m_entries; }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }

  // Appends an entry with empty name and text; returns its index.
  size_t add();
  // Removes entry `index`; returns the row to select afterwards (the entry above it, the new
  // first entry when the first was removed), or nothing when the list became empty or the
  // index was out of range.
  std::optional<size_t> remove(size_t index);
  // Swaps the entry with its neighbour; returns its new index (unchanged at the top/bottom).
  size_t moveUp(size_t index);
  size_t moveDown(size_t index);

  // Stores the text of entry `index` (line breaks as typed; carriage returns are dropped when
  // the body is built).
  void setText(size_t index, std::string text);
  // Stores a valid name (at most kMaxEntryName characters) and returns true; an invalid name is
  // refused with kInvalidNameMessage and the stored name kept.
  bool setName(size_t index, const std::string& name, Host& host);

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
