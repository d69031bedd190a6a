/*
 * Holds the selector names from vocab.997. m_loaded marks how many names came from the game, so
 * grown() can tell whether names were added. AddSelector caps additions at kMaxNewSelectors above
 * that mark, and SaveSelectors writes the table back only when it grew. The order of use is: load,
 * then look up or add during the compile, then save (or MarkSaved when the script output saved the
 * table with the script).
 */
#include "core/scripts/compiler/selector_table.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/resource_save.h"
#include "core/textvocab/vocab_tables.h"

namespace kestrane {

bool SelectorTable::LoadSelectors(const std::string& gamePath, CompileMessages& messages) {
  const auto data = LoadTableVocab(gamePath, 997, nullptr, messages);
  if (!data) return false;
  // Empty data starts an empty table that the compile may still grow.
  if (data->empty()) {
    LoadFromNames({});
    return true;
  }
  NameTable table = ParseSelectorNames(*data);
  if (!table.complete) {
    // Writing such a table back would lose the names that could not be read.
    messages.PlainError("Damaged selector table in vocab.997!");
    return false;
  }
  LoadFromNames(std::move(table.names));
  return true;
}

void SelectorTable::LoadFromNames(std::vector<std::string> names) {
  m_names = std::move(names);
  m_loaded = m_names.size();
}

std::optional<int> SelectorTable::FindSelector(std::string_view name) const {
  // The scan is linear and the first match wins, so a duplicated name never yields its later
  // number.
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return int(i);
  return std::nullopt;
}

std::optional<int> SelectorTable::AddSelector(const std::string& name) {
  // The cap counts from m_loaded. For example, with 500 loaded names, additions stop at 564
  // entries; MarkSaved moves the mark up and allows another 64.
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
  // An empty table encodes as zero bytes without going through BuildSelectorNames.
  if (m_names.empty()) return Bytes{};
  return BuildSelectorNames(m_names);
}

void SelectorTable::SaveSelectors(const std::string& gamePath, Game* openGame, CompileMessages& messages) const {
  if (!grown()) return;
  auto bytes = Encode();
  // A too-large table and a failed save give the same warning; m_loaded is left unchanged here.
  if (!bytes || !SaveCompiledResource(gamePath, RtVocab, 997, *bytes, 1, openGame, nullptr, &messages))
    messages.Warning("Unable to write file: vocab.997! File skipped.");
}

}  // namespace kestrane
