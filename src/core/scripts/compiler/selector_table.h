#pragma once
// The selector table (vocab.997): the name of each selector number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {

class Game;

// New selector names one compile may add.
inline constexpr size_t kMaxNewSelectors = 64;

class SelectorTable {
 public:
  // Reads vocab.997 from the game. None gives an empty table; a damaged stand-alone header
  // reports "Invalid SCI header in vocab.997!", a damaged table "Damaged selector table in
  // vocab.997!"; both fail.
  bool LoadSelectors(const std::string& gamePath, CompileMessages& messages);
  // Starts from the given names (as loaded).
  void LoadFromNames(std::vector<std::string> names);

  // The first number with exactly this name.
  std::optional<int> FindSelector(std::string_view name) const;
  // Appends the name and gives its number; nothing when this compile has added 64 names.
  std::optional<int> AddSelector(const std::string& name);
  // FindSelector, else AddSelector.
  std::optional<int> FindOrAddSelector(const std::string& name);
  // The name of a number, or nothing when the number is not in the table.
  const std::string* NameOf(int number) const;

  // Writes the table back as vocab.997 in volume 1 when names were added (recorded in
  // `openGame`'s catalogue when given); a failure is the warning "Unable to write file:
  // vocab.997! File skipped.".
  void SaveSelectors(const std::string& gamePath, Game* openGame, CompileMessages& messages) const;
  // The resource bytes; nothing when they would exceed 65535 bytes.
  std::optional<Bytes> Encode() const;

  bool grown() const { return m_names.size() > m_loaded; }
  // Counts the table as written back (the script output saved it with the script).
  void MarkSaved() { m_loaded = m_names.size(); }
  const std::vector<std::string>& names() const { return m_names; }

 private:
  std::vector<std::string> m_names;
  size_t m_loaded = 0;
};

}  // namespace kestrane
