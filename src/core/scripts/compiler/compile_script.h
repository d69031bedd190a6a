#pragma once
// The script compiler's driver: one source file in, a script resource, an object file and the
// updated class and selector tables out, with the message list for the caller.
#include <filesystem>
#include <memory>
#include <vector>

#include "core/scripts/compiler/body_compiler.h"
#include "core/scripts/compiler/compilation.h"

namespace kestrane {

class Game;
struct FileFaults;

// Lays the compiled script out, saves it into the game and writes its object file.
class ScriptOutput {
 public:
  virtual ~ScriptOutput() = default;
  // After the compiling pass succeeded. A failed save reports "Unable to save file:
  // script.%03d" and returns false; a failed object-file write is an error after the save.
  virtual bool WriteScript(Compilation& c) = 0;
};

struct CompileRequest {
  std::filesystem::path source;  // the .sc file
  int volume = 1;                // the volume the script resource goes into
  CompilePaths paths;
  Game* openGame = nullptr;      // the game of `paths.game` when it is open: its catalogue learns the save
  // The plan of the caller's host: the compile's disk steps (object file, save) count against it.
  FileFaults* fileFaults = nullptr;
};

struct CompileResult {
  bool ok = false;
  std::vector<CompileMessageLine> messages;
};

// Runs the counting, declaring and compiling passes over a compile's source, handing bodies to
// `bodies`. False after the compile's one error (or, for an unterminated string literal,
// without a message).
bool RunCompilePasses(Compilation& c, BodyCompiler& bodies);

// Reads the source ("Unable to open file: %s for reading!"), runs the passes, then `output`;
// once the script is written, writes back the class table and the selector table when they
// grew (failures there are warnings).
CompileResult CompileScript(const CompileRequest& request, BodyCompiler& bodies, ScriptOutput& output);

}  // namespace kestrane
