#pragma once
// What several verbs share: opening GAME, naming a TYPE, finding a resource, reading the
// "FILE | GAME TYPE NUMBER" argument forms, failing with "error: ...".
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_host.h"
#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/bytes.h"

namespace kestrane::cli {

// The program folder: <bin>/../share/kestrane when installed, else the source tree's data/.
std::filesystem::path ProgramFolder();

// Prints "error: text" and returns exit status 1.
int Fail(CliHost& host, const std::string& text);

// A usage problem of this verb (wrong argument count, bad option): prints it and the usage.
int UsageError(CliHost& host, const std::string& problem, const std::string& usage);

// Opens the game folder; nothing after the loader reported why (a detection failure that
// reported nothing gets "Loading Game Failed!").
std::unique_ptr<Game> OpenGame(const std::string& folder, CliHost& host);

// A type number 0..27, or a singular or plural type name in any case ("View", "pic").
std::optional<int> ParseType(const std::string& text);

// The first catalogue entry of the type and number (and volume/offset when given).
ResourceEntry* FindResource(Game& game, int type, int number, int volume = -1, int64_t offset = -1);

// The resource named by the positional GAME TYPE NUMBER and the options --volume V and
// --offset O: the open game and its first matching catalogue entry. When anything is wrong it
// has reported why, `entry` is null and `status` is the exit status.
struct PickedResource {
  std::unique_ptr<Game> game;
  ResourceEntry* entry = nullptr;
  std::string name;  // ResourceName of the type and number asked for
  int status = 0;
};
PickedResource PickResource(ArgList& args, CliHost& host, const std::string& usage);

// A resource named as FILE (a stand-alone file) or GAME TYPE NUMBER, read whole.
struct LoadedResource {
  int type = 0;
  int number = -1;
  Bytes data;
  int formatRow = kRowStartup;  // the generation row whose formats apply
};
// `positional` holds either one FILE or GAME TYPE NUMBER; reports and returns nothing on failure.
std::optional<LoadedResource> LoadResourceArg(const std::vector<std::string>& positional, CliHost& host);

// A read failure in words for "error: Unable to read View.003: ...".
std::string ReadFailureText(const ReadResult& read);

// A JSON string literal with quotes and escapes.
std::string JsonString(const std::string& s);

// Writes bytes to a file; reports "Unable to open file %s!" on failure.
bool WriteFileReported(const std::string& path, ByteSpan data, CliHost& host);

}  // namespace kestrane::cli
