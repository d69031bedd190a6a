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
  // Saves the script together with the class and selector tables when they grew (all or
  // none), and its object file once they are saved. False after the layout's error, the plain
  // error "Unable to open file: %s for writing!" when the object file cannot be written, or
  // "Unable to save file: script.%03d" when the save fails: the game files and the object file
  // are then as they were. A failure to put the written object file in place after the save is
  // the same plain error, and the result is true. A disk step that fails once a file is in place
  // (a folder flush) loses nothing: it is a warning line and the save stands.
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
