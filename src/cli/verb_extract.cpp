// kestrane-cli extract GAME TYPE NUMBER [--volume V] [--offset O] [--raw] -o FILE
#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_reader.h"

namespace kestrane::cli {

int VerbExtract(ArgList& args, CliHost& host) {
  static const char* kUsage = "extract GAME TYPE NUMBER [--volume V] [--offset O] [--raw] -o FILE";
  const auto out = args.value("-o");
  const bool raw = args.flag("--raw");
  // -o is checked before PickResource, so a missing -o is reported without opening the game.
  if (!out) return UsageError(host, "expected -o FILE", kUsage);
  auto picked = PickResource(args, host, kUsage);
  // When no entry was picked, PickResource has already chosen the exit status.
  if (!picked.entry) return picked.status;
  Game& game = *picked.game;
  ResourceEntry* entry = picked.entry;
  const std::string& name = picked.name;
  if (!raw) {
    auto result = ExtractResource(game, *entry, *out);
    // WriteFailed and VolumeMissing get no message here and only give exit status 1. Every other
    // failure is reported with ReadFailureText.
    if (!result && result.failure != ReadFailure::WriteFailed && result.failure != ReadFailure::VolumeMissing)
      return Fail(host, "Unable to read " + name + ": " + ReadFailureText(result));
    return result ? 0 : 1;
  }
  // With --raw, the bytes ReadResource returns are written straight to the file.
  auto result = ReadResource(game, *entry);
  if (!result) {
    if (result.failure == ReadFailure::VolumeMissing) return 1;
    return Fail(host, "Unable to read " + name + ": " + ReadFailureText(result));
  }
  return WriteFileReported(*out, *result.data, host) ? 0 : 1;
}

}  // namespace kestrane::cli
