#include "core/scripts/compiler/selector_table.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/resource_save.h"

namespace kestrane {

std::optional<std::vector<std::string>> ParseSelectorNames(ByteSpan data) {
  std::vector<std::string> names;
  if (data.empty()) return names;
  auto highest = ReadLe16(data, 0);
  if (!highest) return std::nullopt;
  const size_t count = size_t(*highest) + 1;
  if (2 + 2 * count > data.size()) return std::nullopt;
  for (size_t i = 0; i < count; ++i) {
    const size_t offset = Le16(data.data() + 2 + 2 * i);
    auto length = ReadLe16(data, offset);
    if (!length || offset + 2 + *length > data.size()) return std::nullopt;
    names.emplace_back(reinterpret_cast<const char*>(data.data() + offset + 2), *length);
  }
  return names;
}

bool SelectorTable::LoadSelectors(const std::string& gamePath, CompileMessages& messages) {
  GameResource res = LoadGameResource(gamePath, RtVocab, 997);
  if (res.status == GameResource::Status::Invalid) {
    messages.PlainError("Invalid SCI header in vocab.997!");
    return false;
  }
  auto names = ParseSelectorNames(res.data);
  if (!names) {
    messages.PlainError("Damaged selector table in vocab.997!");
    return false;
  }
  LoadFromNames(std::move(*names));
  return true;
}

void SelectorTable::LoadFromNames(std::vector<std::string> names) {
  m_names = std::move(names);
  m_loaded = m_names.size();
}

std::optional<int> SelectorTable::FindSelector(std::string_view name) const {
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return int(i);
  return std::nullopt;
}

std::optional<int> SelectorTable::AddSelector(const std::string& name) {
  if (m_names.size() >= m_loaded + kMaxNewSelectors) return std::nullopt;
  m_names.push_back(name);
  return int(m_names.size() - 1);
}

std::optional<int> SelectorTable::FindOrAddSelector(const std::string& name) {
  if (auto found = FindSelector(name)) return found;
  return AddSelector(name);
}

const std::string* SelectorTable::NameOf(int number) const {
  if (number < 0 || size_t(number) >= m_names.size()) return nullptr;
  return &m_names[size_t(number)];
}

std::optional<Bytes> SelectorTable::Encode() const {
  Bytes out;
  if (m_names.empty()) return out;
  PutLe16(out, uint32_t(m_names.size() - 1));
  size_t offset = 2 + 2 * m_names.size();
  for (const std::string& name : m_names) {
    if (offset > 0xFFFF) return std::nullopt;
    PutLe16(out, uint32_t(offset));
    offset += 2 + name.size();
  }
  if (offset > 0xFFFF) return std::nullopt;
  for (const std::string& name : m_names) {
    PutLe16(out, uint32_t(name.size()));
    out.insert(out.end(), name.begin(), name.end());
  }
  return out;
}

void SelectorTable::SaveSelectors(const std::string& gamePath, CompileMessages& messages) const {
  if (!grown()) return;
  auto bytes = Encode();
  if (!bytes || !SaveCompiledResource(gamePath, RtVocab, 997, *bytes, 1))
    messages.Warning("Unable to write file: vocab.997! File skipped.");
}

}  // namespace kestrane
