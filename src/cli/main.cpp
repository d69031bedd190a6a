// kestrane-cli: the core driven from a shell. One verb per source file; this table is the
// whole interface.
#include <iostream>
#include <string>
#include <vector>

#include "cli/verbs.h"
#include "core/version.h"

namespace {

using namespace kestrane::cli;

// One entry of the command table: the word typed after the program name, the function that runs
// the verb, and the usage line that help prints.
struct Verb {
  const char* name;
  VerbFn run;
  const char* usage;
};

// Usage prints the verbs in this order; main runs the first entry whose name equals the verb.
const Verb kVerbs[] = {
    {"info", VerbInfo, "info GAME [--json]"},
    {"list", VerbList, "list GAME [--json]"},
    {"extract", VerbExtract, "extract GAME TYPE NUMBER [--volume V] [--offset O] [--raw] -o FILE"},
    {"extract-all", VerbExtractAll, "extract-all GAME OUTDIR [--type TYPE]"},
    {"add", VerbAdd, "add GAME FILE... [--package N] [--number N]"},
    {"remove", VerbRemove, "remove GAME TYPE NUMBER [--volume V] [--offset O]"},
    {"renumber", VerbRenumber, "renumber GAME TYPE NUMBER NEWTYPE NEWNUMBER"},
    {"rebuild", VerbRebuild, "rebuild GAME"},
    {"dump", VerbDump, "dump (FILE | GAME TYPE NUMBER) [--format N]"},
    {"pack", VerbPack, "pack MODEL.json [--format N] -o FILE"},
    {"export-view", VerbExportView, "export-view (FILE | GAME NUMBER) [--loop N] [--format N] -o OUT.png"},
    {"summary", VerbSummary, "summary (FILE | GAME TYPE NUMBER) [--row N]"},
    {"render-pic", VerbRenderPic, "render-pic (FILE | GAME NUMBER) [--screen visual|priority|control] [--palette N] [--pic-format N] [--format png|bmp|raw] -o OUT"},
    {"compile", VerbCompile, "compile GAME SOURCE.sc [--include DIR]... [--volume N]"},
    {"new-game", VerbNewGame, "new-game DIR [--empty] [--name NAME]"},
    {"disasm", VerbDisasm, "disasm GAME NUMBER [--json] [-o FILE] [--object DIR]..."},
};

// Returns the exit status 1, so that callers can return it directly on a usage error.
int Usage(std::ostream& out) {
  out << "usage: kestrane-cli VERB ...\n";
  for (const auto& v : kVerbs) out << "  kestrane-cli " << v.usage << '\n';
  return 1;
}

}  // namespace

// Help and --version print to stdout and exit 0. A missing or unknown verb prints usage to stderr
// and exits 1.
int main(int argc, char** argv) {
  if (argc < 2) return Usage(std::cerr);
  const std::string verb = argv[1];
  if (verb == "--help" || verb == "-h" || verb == "help") {
    Usage(std::cout);
    return 0;
  }
  if (verb == "--version") {
    std::cout << "kestrane-cli " << kestrane::kVersionLabel << '\n';
    return 0;
  }
  for (const auto& v : kVerbs) {
    if (verb != v.name) continue;
    // Only the arguments after the verb are passed on, each run gets a fresh CliHost, and the
    // verb's return value becomes the exit status.
    ArgList args(std::vector<std::string>(argv + 2, argv + argc));
    CliHost host;
    return v.run(args, host);
  }
  std::cerr << "error: unknown verb " << verb << '\n';
  return Usage(std::cerr);
}
