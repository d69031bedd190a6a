#pragma once
// The class table (vocab.996): for each class number, the script that defines it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {

class Game;

// New class numbers one compile may add.
inline constexpr size_t kMaxNewClasses = 32;

class ClassTable {
 public:
  // Reads vocab.996 from the game and points the cursor at the first class of `scriptNumber`.
  // No vocab.996 gives an empty table; a damaged stand-alone file reports "Invalid SCI header
  // in vocab.996!" and fails.
  bool LoadClassTable(const std::string& gamePath, int scriptNumber, CompileMessages& messages);
  // Parses vocab.996 bytes: 4 bytes per class, the script number in the second word.
  void LoadFromBytes(ByteSpan data, int scriptNumber);

  // The next class number for the script: its next old number while it has one, else a new
  // entry at the end. Nothing when this compile has added its 32 new classes.
  std::optional<int> AssignClassNumber();

  // Writes the table back as vocab.996 in volume 1 when it grew (recorded in `openGame`'s
  // catalogue when given); a failure is the warning "Unable to write file: vocab.996! File
  // skipped.".
  void SaveClassTable(const std::string& gamePath, Game* openGame, CompileMessages& messages) const;
  // The resource bytes: (0, script number) per class.
  Bytes Encode() const;

  bool grown() const { return m_scripts.size() > m_loaded; }
  // Counts the table as written back (the script output saved it with the script).
  void MarkSaved() { m_loaded = m_scripts.size(); }
  const std::vector<uint16_t>& scripts() const { return m_scripts; }

 private:
  void MoveCursorFrom(size_t start);

  std::vector<uint16_t> m_scripts;
  size_t m_loaded = 0;
  int m_script = -1;
  std::optional<size_t> m_cursor;
};

}  // namespace kestrane
