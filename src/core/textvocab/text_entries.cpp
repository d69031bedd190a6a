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

size_t TextEntries::add() {
  m_entries.push_back({});
  return m_entries.size() - 1;
}

std::optional<size_t> TextEntries::remove(size_t index) {
  if (index >= m_entries.size()) return std::nullopt;
  m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
  if (m_entries.empty()) return std::nullopt;
  return index == 0 ? 0 : index - 1;
}

size_t TextEntries::moveUp(size_t index) {
  if (index == 0 || index >= m_entries.size()) return index;
  std::swap(m_entries[index], m_entries[index - 1]);
  return index - 1;
}

size_t TextEntries::moveDown(size_t index) {
  if (index + 1 >= m_entries.size()) return index;
  std::swap(m_entries[index], m_entries[index + 1]);
  return index + 1;
}

void TextEntries::setText(size_t index, std::string text) {
  if (index < m_entries.size()) m_entries[index].text = std::move(text);
}

bool TextEntries::setName(size_t index, const std::string& name, Host& host) {
  if (index >= m_entries.size()) return false;
  if (name.size() > kMaxEntryName || !IsValidEntryName(name)) {
    host.report(MessageKind::Error, kInvalidNameMessage);
    return false;
  }
  m_entries[index].name = name;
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
