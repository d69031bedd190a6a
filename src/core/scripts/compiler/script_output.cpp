#include "core/scripts/compiler/script_output.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/object_file_writer.h"
#include "core/scripts/compiler/resource_save.h"

namespace kestrane {

bool GameScriptOutput::WriteScript(Compilation& c) {
  m_layout = LayoutScript(c);
  if (!m_layout) return false;
  if (!SaveCompiledResource(c.paths.game, RtScript, c.scriptNumber, m_layout->resource, c.volume)) {
    c.messages.PlainError("Unable to save file: script.%03d", {c.scriptNumber});
    return false;
  }
  WriteObjectFile(c, *m_layout);
  return true;
}

}  // namespace kestrane
