// kestrane-cli info GAME [--json]: the generation row and name, and the resource count.
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"

namespace kestrane::cli {

int VerbInfo(ArgList& args, CliHost& host) {
  static const char* kUsage = "info GAME [--json]";
  const bool json = args.flag("--json");
  const auto pos = args.positional();
  // An option error takes precedence over the wrong-count message.
  if (!args.error().empty() || pos.size() != 1) return UsageError(host, args.error().empty() ? "expected GAME" : args.error(), kUsage);
  auto game = OpenGame(pos[0], host);
  if (!game) return 1;
  const int count = game->catalogue().totalCount();
  // The JSON form gives the row as a bare number and the generation name through JsonString. The
  // text form adds the game path, which the JSON form omits.
  if (json) {
    std::cout << "{\"row\": " << game->versionRow() << ", \"generation\": " << JsonString(game->version().name)
              << ", \"resources\": " << count << "}\n";
  } else {
    std::cout << "Game:        " << game->GamePath() << '\n'
              << "Generation:  " << game->version().name << " (row " << game->versionRow() << ")\n"
              << "Resources:   " << count << '\n';
  }
  return 0;
}

}  // namespace kestrane::cli
