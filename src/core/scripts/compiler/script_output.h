#pragma once
// The compiler's output stage as the script editor and the CLI run it: the layout, the save
// into the game and the object file.
#include <optional>

#include "core/scripts/compiler/compile_script.h"
#include "core/scripts/compiler/script_layout.h"

namespace kestrane {

// Lays the script out, saves it as script resource `scriptNumber` into the compile's volume of
// the game and writes the object file beside the other outputs.
class GameScriptOutput : public ScriptOutput {
 public:
  // False after the layout's error or, when the save fails, the plain error "Unable to save
  // file: script.%03d" (the game files are then as they were). Once the resource is saved the
  // compile has passed its point of no return: a failed object-file write is reported as a
  // plain error and the result is still true, so the class and selector tables that the saved
  // script's numbers rely on are written back.
  bool WriteScript(Compilation& c) override;

  // The last laid-out script, for callers that show or check it.
  const std::optional<ScriptLayout>& layout() const { return m_layout; }

 private:
  std::optional<ScriptLayout> m_layout;
};

// Compiles one source file as the script editor and the CLI do: the code generator for the
// bodies, then GameScriptOutput. `ok` is false when any error was reported, including an
// object-file write that failed after the resource was saved.
CompileResult CompileScriptFile(const CompileRequest& request);

}  // namespace kestrane
