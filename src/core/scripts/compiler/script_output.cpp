#include "core/scripts/compiler/script_output.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/code_generator.h"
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

CompileResult CompileScriptFile(const CompileRequest& request) {
  CodeGenerator bodies;
  GameScriptOutput output;
  CompileResult result = CompileScript(request, bodies, output);
  for (const auto& line : result.messages)
    if (line.kind == CompileMessageKind::NumberedError || line.kind == CompileMessageKind::PlainError) result.ok = false;
  return result;
}

}  // namespace kestrane
