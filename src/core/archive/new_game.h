#pragma once
// Making a new game in a folder: a copy of the template game installed beside the program, or an
// empty game whose map holds only its end marker.
#include <filesystem>
#include <optional>
#include <string>

#include "core/host.h"

namespace kestrane {

// Copies the tree under `source` into `target`: folders are created (an existing one is
// accepted), files overwrite files of the same name, and an entry named "TEMPLATE" (any case)
// is skipped. The first failure ends the copy; what was copied stays. Returns whether the
// whole tree was copied.
bool CopyTemplate(const std::filesystem::path& source, const std::filesystem::path& target);

struct NewGameRequest {
  std::string path;                      // the game folder, made when missing (after asking)
  std::filesystem::path programFolder;   // where "template" lives; a game may not go here
  bool empty = false;                    // an empty map instead of the template
  std::string name;                      // written as the game's name into game.ini, when given
};

// Creates the game: asks (through `host`, Yes/No) to make a missing folder and to overwrite a
// folder that already holds "resource.map", refuses the program's own folder, then copies the
// template or writes the six-byte empty map, then records the name. Every failure is reported at the error level.
// Returns the game folder without a trailing separator, or nothing when the user declined or
// a step failed.
std::optional<std::string> CreateNewGame(const NewGameRequest& request, Host& host);

// The folder the New Game dialog proposes. `start` (the game-folder browser's starting folder)
// when a new game may go there: an existing folder the user can write, not the program's own
// folder, holding no game yet. Otherwise a folder of its own under "<home>/Kestrane Games":
// "My Game", or "My Game 2", "My Game 3", ... when that one already holds a game.
std::filesystem::path ProposedGameFolder(const std::filesystem::path& start,
                                         const std::filesystem::path& programFolder,
                                         const std::filesystem::path& home);

}  // namespace kestrane
