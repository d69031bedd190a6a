/*
 * Compiles a source into a scratch copy of a game, disassembles the resulting script resource with
 * tables from that game and its object files, compiles the listing again in a separate folder and
 * compares the two resources. CompileIn drives each compile while CapturingOutput catches the
 * script number, and RoundTripProblem turns a RoundTrip into a failure text.
 */
#include "support/scripts/script_round_trip.h"

#include <fstream>

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/code_generator.h"
#include "core/scripts/compiler/compile_script.h"
#include "core/scripts/compiler/script_output.h"
#include "core/scripts/disasm/disassembly.h"
#include "builder/game_builder.h"

namespace kestrane::test {
namespace {

// Keeps the laid-out bytes and the number of the script.
class CapturingOutput : public GameScriptOutput {
 public:
  bool WriteScript(Compilation& c) override {
    // Recorded before delegating, so number stays -1 when no script was written.
    number = c.scriptNumber;
    return GameScriptOutput::WriteScript(c);
  }
  int number = -1;
};

struct Compiled {
  bool ok = false;
  int number = -1;
  Bytes bytes;
  std::vector<std::string> messages;
};

// Compiles `source` as `fileName` in `folder`; `use` also finds the object files of `more`.
Compiled CompileIn(const std::filesystem::path& game, const std::filesystem::path& folder, const std::string& fileName,
                   const std::string& source, const std::filesystem::path& more = {}) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // compiler reads it.
  std::ofstream(folder / fileName, std::ios::binary) << source;
  CompileRequest request;
  request.source = folder / fileName;
  request.paths.include = {folder.string()};
  request.paths.object = {folder.string()};
  if (!more.empty()) request.paths.object.push_back(more.string());
  request.paths.objectOutput = folder.string();
  request.paths.game = game.string();
  CodeGenerator generator;
  CapturingOutput output;
  const CompileResult result = CompileScript(request, generator, output);
  Compiled c;
  for (const auto& line : result.messages) c.messages.push_back(line.text);
  // A compile that reports success but produced no layout counts as failed, and its bytes stay
  // empty.
  c.ok = result.ok && output.layout().has_value();
  c.number = output.number;
  if (c.ok) c.bytes = output.layout()->resource;
  return c;
}

}  // namespace

RoundTrip RunRoundTrip(const std::filesystem::path& game, const std::string& fileName, const std::string& source) {
  TempDir scratch;
  // Two copies of the same folder: one is the game, the other holds the sources and the object
  // files the compiles write.
  std::filesystem::copy(game, scratch / "game", std::filesystem::copy_options::recursive);
  std::filesystem::copy(game, scratch / "src", std::filesystem::copy_options::recursive);
  return RunRoundTripIn(scratch / "game", scratch / "src", fileName, source);
}

RoundTrip RunRoundTripIn(const std::filesystem::path& game, const std::filesystem::path& sources,
                         const std::string& fileName, const std::string& source) {
  RoundTrip r;
  const Compiled first = CompileIn(game, sources, fileName, source);
  r.messages = first.messages;
  if (!first.ok) return r;
  r.compiled = true;
  r.scriptNumber = first.number;
  r.original = first.bytes;
  // The tables come from the game and the sources folder, whose object files the first compile has
  // just written.
  const DisasmTables tables = LoadDisasmTables(game.string(), {sources}, first.number);
  const Disassembly d = DisassembleScript(r.original, first.number, tables);
  r.listing = d.listing;
  r.notes = d.notes;
  // The listing and its object file go to a folder of their own, so later disassemblies name
  // the classes from the sources' object files.
  const auto listings = sources / "listings";
  std::filesystem::create_directories(listings);
  // The same file name in a subfolder keeps the listing from overwriting the source, and sources
  // as the extra object path lets its use statements resolve.
  const Compiled again = CompileIn(game, listings, fileName, d.listing, sources);
  r.listingCompiled = again.ok;
  r.listingMessages = again.messages;
  r.again = again.bytes;
  return r;
}

std::string RoundTripProblem(const RoundTrip& r) {
  if (!r.compiled) return "";
  if (r.notes.empty() && r.listingCompiled && r.again == r.original) return "";
  std::string text;
  for (const auto& n : r.notes) text += "note: " + n + "\n";
  for (const auto& m : r.listingMessages) text += "compile: " + m + "\n";
  if (r.listingCompiled) {
    // at stops at the first differing byte, or at the shorter size when one resource is a prefix
    // of the other: sizes 100 and 102 with equal first 100 bytes report 100.
    size_t at = 0;
    while (at < r.original.size() && at < r.again.size() && r.original[at] == r.again[at]) ++at;
    text += "sizes " + std::to_string(r.original.size()) + " and " + std::to_string(r.again.size()) +
            ", first difference at offset " + std::to_string(at) + "\n";
  }
  return text + "listing:\n" + r.listing;
}

}  // namespace kestrane::test
