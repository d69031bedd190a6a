// kestrane-cli remove GAME TYPE NUMBER [--volume V] [--offset O]: takes the resource's record
// out of the map (the first catalogue entry matching, unless --volume/--offset pick one).
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/archive/resource_writer.h"

namespace kestrane::cli {

int VerbRemove(ArgList& args, CliHost& host) {
  static const char* kUsage = "remove GAME TYPE NUMBER [--volume V] [--offset O]";
  const auto volume = args.value("--volume");
  const auto offset = args.value("--offset");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 3) return UsageError(host, "expected GAME TYPE NUMBER", kUsage);
  const auto type = ParseType(pos[1]);
  const auto number = ParseNumber(pos[2]);
  const auto v = volume ? ParseNumber(*volume) : std::optional<long>(-1);
  const auto o = offset ? ParseNumber(*offset) : std::optional<long>(-1);
  if (!type) return UsageError(host, "unknown resource type " + pos[1], kUsage);
  if (!number || !v || !o) return UsageError(host, "numbers expected for NUMBER, --volume and --offset", kUsage);

  auto game = OpenGame(pos[0], host);
  if (!game) return 1;
  const std::string name = ResourceName(*type, int(*number));
  ResourceEntry* entry = FindResource(*game, *type, int(*number), int(*v), *o);
  if (!entry) return Fail(host, name + " is not in the game");
  if (!RemoveResource(*game, *entry)) return 1;
  std::cout << "removed " << name << '\n';
  return 0;
}

}  // namespace kestrane::cli
