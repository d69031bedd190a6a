/*
 * Drives one compile: reads the source, builds a Compilation from the request, runs the three
 * passes with the given body compiler, and then has the output write the script. The class and
 * selector tables are saved only once both steps succeed.
 */
#include "core/scripts/compiler/compile_script.h"

#include "core/archive/game.h"
#include "core/scripts/compiler/passes.h"

namespace kestrane {

bool RunCompilePasses(Compilation& c, BodyCompiler& bodies) {
  c.bodies = &bodies;
  // The && chain stops at the first failing pass, so a later pass never sees a source an earlier
  // pass rejected.
  return RunCountingPass(c) && RunDeclaringPass(c) && RunCompilingPass(c);
}

CompileResult CompileScript(const CompileRequest& request, BodyCompiler& bodies, ScriptOutput& output) {
  CompileResult result;
  const std::string name = request.source.filename().string();
  auto bytes = ReadWholeFile(request.source);
  if (!bytes) {
    CompileMessages messages;
    messages.PlainError("Unable to open file: %s for reading!", {request.source.string()});
    result.messages = messages.lines();
    return result;
  }
  Compilation c(std::string(bytes->begin(), bytes->end()), name, request.paths);
  c.volume = request.volume;
  c.openGame = request.openGame;
  c.fileFaults = request.fileFaults;
  result.ok = RunCompilePasses(c, bodies) && output.WriteScript(c);
  if (result.ok) {
    c.classTable.SaveClassTable(c.paths.game, c.openGame, c.messages);
    c.selectors.SaveSelectors(c.paths.game, c.openGame, c.messages);
  }
  result.messages = c.messages.lines();
  return result;
}

}  // namespace kestrane
