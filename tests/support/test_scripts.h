#pragma once
// Whole scripts that Kestrane's tests compile, shared by those tests and the disassembler's
// round trip (which compiles each set, disassembles it and compiles the listing again), with
// the fixture games they compile in.
#include <string>
#include <utility>
#include <vector>

#include "builder/game_builder.h"

namespace kestrane::test {

// A game whose volume 1 holds vocab 900 (look, get, take, door), 997 (the four standard
// selectors) and 999 (Load, Print as a table): the compiler tests' default game.
GameBuilder CompilerDefaultGame();
// The game of the CLI compile tests: a detectable SCI0 game with vocab 900 (look, get, take)
// and 997 (the four standard selectors).
GameBuilder CliCompileGame();

// A class library (script 2): a class with a string property and two methods, a public
// procedure.
extern const char* const kActorLibrarySource;
// A room (script 1) that uses the library (as "lib002") and every statement form.
extern const char* const kRoomSource;
// A room (script 12) with a local, a public procedure and a class with a method.
extern const char* const kDoorRoomSource;

// Sources compiled one after another into one game folder.
struct ScriptSet {
  std::string name;
  GameBuilder (*game)();
  std::vector<std::pair<std::string, std::string>> files;  // file name, source
};
const std::vector<ScriptSet>& CompiledScriptSets();

}  // namespace kestrane::test
