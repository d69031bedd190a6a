/*
 * Loads the class table (one script number per class) and hands class numbers to the script being
 * compiled. After a load, a cursor marks the next entry that belongs to that script.
 * AssignClassNumber reuses those entries in order, then appends new ones up to kMaxNewClasses.
 * SaveClassTable writes the table back only when entries were appended since the load or the last
 * MarkSaved. A load must come first, because it sets the script and the cursor.
 */
#include "core/scripts/compiler/class_table.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/resource_save.h"
#include "core/textvocab/vocab_tables.h"

namespace kestrane {

bool ClassTable::LoadClassTable(const std::string& gamePath, int scriptNumber, CompileMessages& messages) {
  const auto data = LoadTableVocab(gamePath, 996, nullptr, messages);
  if (!data) return false;
  LoadFromBytes(*data, scriptNumber);
  return true;
}

void ClassTable::LoadFromBytes(ByteSpan data, int scriptNumber) {
  m_scripts = ParseClassTable(data);
  // Marks how many entries came from disk; grown() and the new-class limit both count from here.
  m_loaded = m_scripts.size();
  m_script = scriptNumber;
  MoveCursorFrom(0);
}

void ClassTable::MoveCursorFrom(size_t start) {
  m_cursor.reset();
  for (size_t i = start; i < m_scripts.size(); ++i)
    if (m_scripts[i] == uint16_t(m_script)) {
      m_cursor = i;
      return;
    }
}

std::optional<int> ClassTable::AssignClassNumber() {
  if (m_cursor) {
    const size_t number = *m_cursor;
    MoveCursorFrom(number + 1);
    return int(number);
  }
  // With 10 entries loaded, the 42nd entry is refused, because 10 + 32 new classes have already
  // been added.
  if (m_scripts.size() >= m_loaded + kMaxNewClasses) return std::nullopt;
  m_scripts.push_back(uint16_t(m_script));
  // New entries are never handed out again by the cursor.
  return int(m_scripts.size() - 1);
}

Bytes ClassTable::Encode() const { return BuildClassTable(m_scripts); }

void ClassTable::SaveClassTable(const std::string& gamePath, Game* openGame, CompileMessages& messages) const {
  // An unchanged table is never rewritten.
  if (!grown()) return;
  if (!SaveCompiledResource(gamePath, RtVocab, 996, Encode(), 1, openGame, nullptr, &messages))
    messages.Warning("Unable to write file: vocab.996! File skipped.");
}

}  // namespace kestrane
