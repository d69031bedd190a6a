#pragma once
// A script resource read into its blocks, as the compiler lays them out: objects and classes with their
// property values, selectors and methods, and the tables of the export, relocation, locals and
// synonyms blocks. Reads only inside the bytes; a damaged block ends the walk and is noted.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

struct ScriptBlockInfo {
  size_t offset = 0;  // of the block's type word
  uint16_t type = 0;
  size_t size = 0;    // counts the 4-byte header
  size_t data() const { return offset + 4; }
  size_t end() const { return offset + size; }
};

struct ScriptMethod {
  uint16_t selector = 0;
  uint16_t offset = 0;   // the code offset the object block gives
  size_t position = 0;   // of that offset word in the resource
};

// A class (block type 6) or instance (block type 1).
struct ScriptObject {
  bool isClass = false;
  size_t block = 0;                 // offset of the block
  size_t blockSize = 0;
  uint16_t magic = 0;               // 0x1234 in a sound block
  uint16_t localsOffset = 0;
  uint16_t functionArea = 0;        // the method count's position − (block + 10)
  uint16_t propertyCount = 0;       // with the four standard properties
  std::vector<uint16_t> values;     // every property value, the standard four first
  std::vector<uint16_t> selectors;  // classes: every property selector, the standard four first
  std::vector<ScriptMethod> methods;
  std::string name;                 // the text the `name` value points at
  bool damaged = false;             // a field ran past the block or the data
  size_t address() const { return block + 12; }
  uint16_t value(size_t i) const { return i < values.size() ? values[i] : 0; }
};

struct ScriptImage {
  ByteSpan data;
  size_t start = 0;                      // where the walk began (2 for the first SCI0 generation)
  std::vector<ScriptBlockInfo> blocks;   // up to the end word
  std::optional<size_t> damagedAt;       // a block whose size is below 4 or runs past the end
  bool hasEndWord = false;
  size_t end = 0;                        // the position after the end word (or where the walk stopped)
  std::vector<ScriptObject> objects;     // classes and instances in block order
  std::vector<uint16_t> exports;         // the export words
  std::vector<uint16_t> relocations;     // the positions the relocation block lists
  std::vector<uint16_t> locals;          // every word of the locals block's data
  std::vector<std::pair<uint16_t, uint16_t>> synonyms;  // before the zero word
  bool preloadText = false;

  // Blocks of one type, in order.
  std::vector<const ScriptBlockInfo*> BlocksOf(uint16_t type) const;
  // The first block of the type that holds `position` in its data, or null.
  const ScriptBlockInfo* DataBlockAt(uint16_t type, size_t position) const;
  // The class or instance whose address is `address`, or null.
  const ScriptObject* ObjectAt(size_t address) const;
  // The NUL-terminated text at `offset`, cut at the end of the data.
  std::string TextAt(size_t offset) const;
};

// Reads the blocks of `data` from `start` (0, or 2 for the first SCI0 generation).
ScriptImage ReadScriptImage(ByteSpan data, size_t start);

// Block type names ("exports", "class", "object", "code", "said", "strings", ...), "unknown"
// for others.
const char* ScriptBlockName(uint16_t type);

}  // namespace kestrane
