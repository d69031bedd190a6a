#pragma once
// The layout pass: places the blocks of the script resource, resolves every word whose value
// depends on where the blocks land, lists the words the interpreter relocates and fills the
// export table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Block types of a script resource.
enum ScriptBlock : uint16_t {
  kBlockEnd = 0,
  kBlockObject = 1,
  kBlockCode = 2,
  kBlockSynonyms = 3,
  kBlockSaid = 4,
  kBlockStrings = 5,
  kBlockClass = 6,
  kBlockExports = 7,
  kBlockRelocation = 8,
  kBlockPreloadText = 9,
  kBlockLocals = 10,
};

// The longest script resource the layout builds.
inline constexpr size_t kMaxScriptResource = 0xFFFF;

// One entry of `PublicsTable`: a public object or procedure, its export value (an object's
// address, a procedure's offset) and the export slot it was given (-1 when the `publics` form
// does not name it).
struct PublicEntry {
  uint16_t value = 0;
  std::string name;
  int number = -1;
};

struct ScriptLayout {
  Bytes resource;
  std::vector<PublicEntry> publicsTable;  // public classes, instances, then procedures
};

// Lays out the compiled script. Records each class's and instance's block position in its
// ObjectRecord. Nothing after reporting the compile's error: message 75 (more publics than the
// `publics` form names), message 73 (an `asm` label used and never defined), a selector for a
// standard property that cannot be added (message 56), a resource longer than 65535 bytes,
// more exports or relocations than their 16-bit fields hold, or a code reference that names
// nothing this script defines.
std::optional<ScriptLayout> LayoutScript(Compilation& c);

}  // namespace kestrane
