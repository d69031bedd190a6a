// kestrane-cli compile GAME SOURCE.sc [--include DIR]... [--volume N]: compiles a script into
// the game (script resource, object file beside the source, class and selector tables). The
// compiler's messages go to stdout one per line as the message list shows them; the first
// error ends the compile, is repeated on stderr as "error: ..." (without the list's "[Error]: ")
// and gives exit status 1.
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/scripts/compiler/script_output.h"
#include "core/scripts/editor_compile_paths.h"

namespace kestrane::cli {
namespace {

const char* kUsage = "compile GAME SOURCE.sc [--include DIR]... [--volume N]";

}  // namespace

int VerbCompile(ArgList& args, CliHost& host) {
  const auto includes = args.values("--include");
  const auto volumeArg = args.value("--volume");
  const auto pos = args.positional();
  if (!args.error().empty()) return UsageError(host, args.error(), kUsage);
  if (pos.size() != 2) return UsageError(host, "expected GAME and SOURCE.sc", kUsage);
  const auto volume = volumeArg ? ParseNumber(*volumeArg) : std::optional<long>(1);
  if (!volume || *volume < 0 || *volume > 63) return UsageError(host, "--volume must be a volume from 0 to 63", kUsage);

  CompileRequest request;
  request.source = pos[1];
  request.volume = int(*volume);
  request.fileFaults = host.fileFaults;
  request.paths = EditorCompilePaths(request.source.parent_path().string(), ProgramFolder(), pos[0], includes);
  const CompileResult result = CompileScriptFile(request);
  for (const auto& line : result.messages) std::cout << line.text << '\n';
  std::cout.flush();
  if (result.ok) return 0;
  // The list shows errors with their "[Error]: " prefix; stderr gives "error: " instead.
  const std::string prefix = "[Error]: ";
  for (const auto& line : result.messages)
    if (line.kind == CompileMessageKind::NumberedError || line.kind == CompileMessageKind::PlainError)
      return Fail(host, line.text.rfind(prefix, 0) == 0 ? line.text.substr(prefix.size()) : line.text);
  return Fail(host, "Unable to compile " + request.source.string() + "!");
}

}  // namespace kestrane::cli
