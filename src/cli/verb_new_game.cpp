// kestrane-cli new-game DIR [--empty] [--name NAME]: a copy of the template game, or an empty
// game, in DIR. A missing folder is made; a folder that already holds a game is refused, since
// nobody is there to confirm that it may be overwritten. The name goes into game.ini.
#include <filesystem>
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/new_game.h"

namespace kestrane::cli {

int VerbNewGame(ArgList& args, CliHost& host) {
  static const char* kUsage = "new-game DIR [--empty] [--name NAME]";
  const bool empty = args.flag("--empty");
  const auto name = args.value("--name");
  const auto pos = args.positional();
  if (!args.error().empty() || pos.size() != 1)
    return UsageError(host, args.error().empty() ? "expected DIR" : args.error(), kUsage);
  if (std::filesystem::exists(std::filesystem::path(pos[0]) / "resource.map"))
    return Fail(host, pos[0] + " already holds a game (resource.map); new-game does not overwrite it");
  const auto folder = CreateNewGame({pos[0], ProgramFolder(), empty, name.value_or("")}, host);
  if (!folder) return 1;
  std::cout << "Created " << *folder << '\n';
  return 0;
}

}  // namespace kestrane::cli
