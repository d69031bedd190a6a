#pragma once
// Compiling from the application: the script editor's Compile commands run through here.
#include "core/scripts/compiler/script_output.h"

namespace kestrane {

class EditorServices;

// Compiles `request`'s source into `request.paths.game`. When that game is open, the compiler
// saves through its writer and updates its catalogue, and the explorer shows the result at
// once, without reading the map again.
CompileResult CompileIntoGame(EditorServices& services, CompileRequest request);

}  // namespace kestrane
