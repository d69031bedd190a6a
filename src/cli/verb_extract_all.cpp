// kestrane-cli extract-all GAME OUTDIR [--type TYPE]: every resource as a stand-alone file named
// like View.012. With duplicates the first catalogue entry wins, as with extract.
#include <filesystem>
#include <iostream>
#include <set>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

namespace kestrane::cli {

int VerbExtractAll(ArgList& args, CliHost& host) {
  static const char* kUsage = "extract-all GAME OUTDIR [--type TYPE]";
  const auto typeArg = args.value("--type");
  const auto pos = args.positional();
  // An option error takes precedence over the wrong-count message.
  if (!args.error().empty() || pos.size() != 2) return UsageError(host, args.error().empty() ? "expected GAME OUTDIR" : args.error(), kUsage);
  std::optional<int> only;
  // only is set only when --type parses; an unknown type is a usage error.
  if (typeArg && !(only = ParseType(*typeArg))) return UsageError(host, "unknown resource type " + *typeArg, kUsage);

  auto game = OpenGame(pos[0], host);
  if (!game) return 1;
  std::error_code ec;
  // With an error_code, create_directories does not throw, and a folder that already exists is not
  // an error.
  std::filesystem::create_directories(pos[1], ec);
  if (ec) return Fail(host, "Unable to create folder " + pos[1] + "!");

  std::vector<ResourceEntry*> entries;
  // Holds (type, number) pairs. insert().second is false for a repeat, so only the first entry of
  // each pair in catalogue order is extracted. A second View 12 is skipped.
  std::set<std::pair<int, int>> seen;
  for (int t = 0; t < kMapTypeCount; ++t) {
    if (only && t != *only) continue;
    for (ResourceEntry* e : game->catalogue().entries(t)) {
      if (seen.insert({t, e->number}).second) entries.push_back(e);
    }
  }
  int written = 0, failed = 0;
  for (ResourceEntry* e : entries) {
    const std::string name = ResourceName(e->type, e->number);
    auto result = ExtractResource(*game, *e, std::filesystem::path(pos[1]) / name);
    if (result) {
      ++written;
      continue;
    }
    ++failed;
    // As in extract, WriteFailed and VolumeMissing get no message here but still count as failed.
    if (result.failure != ReadFailure::WriteFailed && result.failure != ReadFailure::VolumeMissing)
      host.report(MessageKind::Error, "Unable to read " + name + ": " + ReadFailureText(result));
    // After a Mismatch the loop stops. Later entries are neither written nor counted.
    if (result.failure == ReadFailure::Mismatch) break;  // the map no longer describes the volumes
  }
  // The summary is printed even when some extractions failed; the exit status still reports them.
  std::cout << written << " resources extracted to " << pos[1] << '\n';
  return failed == 0 ? 0 : 1;
}

}  // namespace kestrane::cli
