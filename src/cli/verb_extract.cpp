// kestrane-cli extract GAME TYPE NUMBER [--volume V] [--offset O] [--raw] -o FILE
#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

namespace kestrane::cli {

int VerbExtract(ArgList& args, CliHost& host) {
  static const char* kUsage = "extract GAME TYPE NUMBER [--volume V] [--offset O] [--raw] -o FILE";
  const auto volume = args.value("--volume");
  const auto offset = args.value("--offset");
  const auto out = args.value("-o");
  const bool raw = args.flag("--raw");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 3 || !out) return UsageError(host, "expected GAME TYPE NUMBER and -o FILE", kUsage);
  const auto type = ParseType(pos[1]);
  const auto number = ParseNumber(pos[2]);
  const auto v = volume ? ParseNumber(*volume) : std::optional<long>(-1);
  const auto o = offset ? ParseNumber(*offset) : std::optional<long>(-1);
  if (!type) return UsageError(host, "unknown resource type " + pos[1], kUsage);
  if (!number || !v || !o) return UsageError(host, "numbers expected for NUMBER, --volume and --offset", kUsage);

  auto game = OpenGame(pos[0], host);
  if (!game) return 1;
  ResourceEntry* entry = FindResource(*game, *type, int(*number), int(*v), *o);
  if (!entry) return Fail(host, ResourceName(*type, int(*number)) + " is not in the game");
  const std::string name = ResourceName(*type, int(*number));
  if (!raw) {
    auto result = ExtractResource(*game, *entry, *out);
    if (!result && result.failure != ReadFailure::WriteFailed && result.failure != ReadFailure::VolumeMissing)
      return Fail(host, "Unable to read " + name + ": " + ReadFailureText(result.failure));
    return result ? 0 : 1;
  }
  auto result = ReadResource(*game, *entry);
  if (!result) {
    if (result.failure == ReadFailure::VolumeMissing) return 1;
    return Fail(host, "Unable to read " + name + ": " + ReadFailureText(result.failure));
  }
  return WriteFileReported(*out, *result.data, host) ? 0 : 1;
}

}  // namespace kestrane::cli
