#include "core/scripts/compiler/script_output.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/code_generator.h"
#include "core/scripts/compiler/object_file_writer.h"
#include "core/scripts/compiler/resource_save.h"

namespace kestrane {

bool GameScriptOutput::WriteScript(Compilation& c) {
  m_layout = LayoutScript(c);
  if (!m_layout) return false;
  // The script and the tables that its class and selector numbers rely on are saved together,
  // and its object file is put in place only once they are. The object file is flushed with
  // them, at the same time, before the new map names them.
  std::vector<ResourceWrite> resources{{RtScript, c.scriptNumber, m_layout->resource, c.volume}};
  const Bytes classes = c.classTable.Encode();
  if (c.classTable.grown()) resources.push_back({RtVocab, 996, classes, 1});
  const auto selectors = c.selectors.grown() ? c.selectors.Encode() : std::nullopt;
  if (selectors) resources.push_back({RtVocab, 997, *selectors, 1});
  auto object = WriteObjectFileAside(c, *m_layout);
  if (!object) return false;
  if (!SaveCompiledResources(c.paths.game, resources, c.openGame, c.fileFaults, {&object->written}, &c.messages)) {
    DiscardObjectFile(*object);
    if (object->written.flushError != 0) {
      ObjectFileError(c, object->name);
    } else {
      c.messages.PlainError("Unable to save file: script.%03d", {c.scriptNumber});
    }
    return false;
  }
  c.classTable.MarkSaved();
  if (selectors) c.selectors.MarkSaved();
  InstallObjectFile(c, *object);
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
