// kestrane-cli add GAME FILE... [--package N] [--number N]: adds stand-alone resource files;
// the type comes from each file's header, the number from its name or --number.
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"
#include "core/archive/resource_writer.h"
#include "core/archive/standalone.h"
#include "core/archive/volume_header.h"

namespace kestrane::cli {

// Argument problems print usage before the game is opened. Each file is then loaded and added on
// its own: a failure is counted, and the loop goes on to the next file. Success lines go to
// stdout, and the exit status is 1 if any file failed.
int VerbAdd(ArgList& args, CliHost& host) {
  static const char* kUsage = "add GAME FILE... [--package N] [--number N]";
  const auto packageArg = args.value("--package");
  const auto numberArg = args.value("--number");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() < 2) return UsageError(host, "expected GAME and at least one FILE", kUsage);
  // The -1 placeholders only satisfy the check below; they are never used, because each value is
  // read only when its flag was given.
  const auto package = packageArg ? ParseNumber(*packageArg) : std::optional<long>(-1);
  const auto number = numberArg ? ParseNumber(*numberArg) : std::optional<long>(-1);
  if (!package || !number) return UsageError(host, "numbers expected for --package and --number", kUsage);

  auto game = OpenGame(pos[0], host);
  if (!game) return 1;
  // Without --package, files go to the game's default package.
  const int toPackage = packageArg ? int(*package) : game->defaultPackage;
  int failed = 0;
  for (size_t i = 1; i < pos.size(); ++i) {
    auto file = LoadStandalone(pos[i], host);
    if (!file) {
      ++failed;
      continue;
    }
    // Without --number, the number is taken from the file's name alone, without its directory.
    const int n = numberArg ? int(*number) : NumberFromFileName(std::filesystem::path(pos[i]).filename().string());
    ResourceEntry* entry = AddResource(*game, file->data, file->type, n, toPackage);
    if (!entry) {
      ++failed;
      continue;
    }
    std::cout << "added " << ResourceName(entry->type, entry->number) << " to " << VolumeFileName(0, toPackage) << " at offset "
              << entry->offset << '\n';
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace kestrane::cli
