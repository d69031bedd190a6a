// kestrane-cli remove GAME TYPE NUMBER [--volume V] [--offset O]: takes the resource's record
// out of the map (the first catalogue entry matching, unless --volume/--offset pick one).
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_writer.h"

namespace kestrane::cli {

int VerbRemove(ArgList& args, CliHost& host) {
  static const char* kUsage = "remove GAME TYPE NUMBER [--volume V] [--offset O]";
  auto picked = PickResource(args, host, kUsage);
  if (!picked.entry) return picked.status;
  if (!RemoveResource(*picked.game, *picked.entry)) return 1;
  std::cout << "removed " << picked.name << '\n';
  return 0;
}

}  // namespace kestrane::cli
