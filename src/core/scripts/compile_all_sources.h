#pragma once
// The sources Compile All compiles for a game: one a script resource, in number order.
#include <filesystem>
#include <vector>

namespace kestrane {

class Game;

// For each script number of `game`'s catalogue, in ascending order, the source in the game's
// src folder: game.ini's name for the script ("n%03d" in [Script]) with ".sc"; without a name,
// the source there that declares `(script N)`, else "Script%03d.sc" as the explorer names it.
std::vector<std::filesystem::path> CompileAllSources(const Game& game);

}  // namespace kestrane
