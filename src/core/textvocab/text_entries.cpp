/*
 * Implements the editor's entry list and its name rules. Insert and replace check names with
 * IsStorableEntryName, and erase hands back the removed entry so that an insert can undo it. The
 * body and scriptHeader methods turn the list into the saved text body and the define lines. An
 * entry's position is its message number, so scriptHeader numbers each name by its index.
 */
#include "core/textvocab/text_entries.h"

#include <utility>

#include "core/textvocab/body_reader.h"
#include "core/textvocab/text_resource.h"

namespace kestrane {

namespace {
bool IsLetterOrUnderscore(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
}  // namespace

bool IsValidEntryName(const std::string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool digit = c >= '0' && c <= '9';
    // Digits pass only after the first character: "a1" is valid, "1a" fails at i 0, and "" passes
    // because the loop never runs.
    if (!IsLetterOrUnderscore(c) && !(digit && i > 0)) return false;
  }
  return true;
}

TextEntries TextEntries::FromBody(ByteSpan body) { return FromMessages(SplitTextBody(body)); }

TextEntries TextEntries::FromMessages(std::vector<std::string> messages) {
  TextEntries list;
  for (auto& m : messages) list.m_entries.push_back({{}, std::move(m)});
  return list;
}

bool IsStorableEntryName(const std::string& name) { return name.size() <= kMaxEntryName && IsValidEntryName(name); }

bool CheckEntryName(const std::string& name, Host& host) {
  if (IsStorableEntryName(name)) return true;
  host.report(MessageKind::Error, kInvalidNameMessage);
  return false;
}

std::optional<size_t> RowAfterErase(size_t index, size_t sizeAfter) {
  if (sizeAfter == 0) return std::nullopt;
  // Deleting row 3 of 5 leaves 4 rows and selects row 2; deleting row 0 selects the new row 0.
  return index == 0 ? 0 : index - 1;
}

bool TextEntries::insert(size_t index, TextEntry entry) {
  if (index > m_entries.size() || !IsStorableEntryName(entry.name)) return false;
  m_entries.insert(m_entries.begin() + std::ptrdiff_t(index), std::move(entry));
  return true;
}

std::optional<TextEntry> TextEntries::erase(size_t index) {
  if (index >= m_entries.size()) return std::nullopt;
  TextEntry entry = std::move(m_entries[index]);
  m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
  return entry;
}

bool TextEntries::replace(size_t index, TextEntry entry) {
  if (index >= m_entries.size() || !IsStorableEntryName(entry.name)) return false;
  m_entries[index] = std::move(entry);
  return true;
}

bool TextEntries::move(size_t from, size_t to) {
  if (from >= m_entries.size() || to >= m_entries.size()) return false;
  // Both indices are checked above, so this erase cannot fail; `to` then counts in the shortened
  // list, so move(0, 2) on A B C gives B C A.
  std::optional<TextEntry> entry = erase(from);
  m_entries.insert(m_entries.begin() + std::ptrdiff_t(to), std::move(*entry));
  return true;
}

std::optional<Bytes> TextEntries::body(Host& host) const {
  if (m_entries.empty()) return std::nullopt;
  std::vector<std::string> messages;
  for (const auto& e : m_entries) messages.push_back(e.text);
  return BuildTextBody(messages, host);
}

std::string TextEntries::scriptHeader() const {
  std::string out;
  for (size_t i = 0; i < m_entries.size(); ++i)
    if (!m_entries[i].name.empty()) out += Format("(define %s %zu)\r\n", m_entries[i].name.c_str(), i);
  return out;
}

}  // namespace kestrane
