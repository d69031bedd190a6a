// kestrane-cli rebuild GAME: compacts the game into resource.map and one resource.001 and
// prints what the Resource Rebuilder dialog shows.
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/rebuild.h"
#include "core/dialogs/rebuild_figures.h"

namespace kestrane::cli {

int VerbRebuild(ArgList& args, CliHost& host) {
  static const char* kUsage = "rebuild GAME";
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 1) return UsageError(host, "expected GAME", kUsage);

  auto game = OpenGame(pos[0], host);
  if (!game) return 1;
  const auto result = RebuildResources(*game);
  if (!result) return 1;
  const RebuildFigures figures = FiguresOf(*result);
  std::cout << figures.status << '\n'
            << "New Game Size: " << figures.label2 << " (" << figures.label3 << ")\n"
            << "Space Freed: " << figures.label5 << " (" << figures.label4 << ")\n";
  return 0;
}

}  // namespace kestrane::cli
