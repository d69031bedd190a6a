// kestrane-cli renumber GAME TYPE NUMBER NEWTYPE NEWNUMBER: rewrites the resource's identifier
// in the map and in its volume header (the Properties dialog's OK).
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/archive/resource_writer.h"

namespace kestrane::cli {

// The five positional arguments are GAME, old TYPE, old NUMBER, new TYPE and new NUMBER, in that
// order. It returns 0 on success and a nonzero status otherwise.
int VerbRenumber(ArgList& args, CliHost& host) {
  static const char* kUsage = "renumber GAME TYPE NUMBER NEWTYPE NEWNUMBER";
  const auto pos = args.positional();
  // Parse errors recorded while reading the arguments are reported before the argument count is
  // checked.
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 5) return UsageError(host, "expected GAME TYPE NUMBER NEWTYPE NEWNUMBER", kUsage);
  const auto type = ParseType(pos[1]);
  const auto newType = ParseType(pos[3]);
  const auto number = ParseNumber(pos[2]);
  const auto newNumber = ParseNumber(pos[4]);
  // The message names whichever type failed. When both fail, it names the old one (pos[1]).
  if (!type || !newType) return UsageError(host, "unknown resource type " + (type ? pos[3] : pos[1]), kUsage);
  if (!number || !newNumber) return UsageError(host, "numbers expected for NUMBER and NEWNUMBER", kUsage);

  auto game = OpenGame(pos[0], host);
  // A game that cannot be opened ends the verb with status 1 and no further message from here.
  if (!game) return 1;
  ResourceEntry* entry = FindResource(*game, *type, int(*number));
  if (!entry) return Fail(host, ResourceName(*type, int(*number)) + " is not in the game");
  // The renumbering works on the found entry and returns the entry as it now stands, or null on
  // failure.
  const ResourceEntry* renamed = RenumberResource(*game, *entry, *newType, int(*newNumber));
  if (!renamed) return 1;
  // The old name is rebuilt from the parsed arguments, and the new name is taken from the entry
  // that was returned.
  std::cout << "renumbered " << ResourceName(*type, int(*number)) << " to "
            << ResourceName(renamed->type, renamed->number) << '\n';
  return 0;
}

}  // namespace kestrane::cli
