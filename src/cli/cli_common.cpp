/*
 * Shared helpers that turn command-line arguments into an open game and a resource, and report
 * failures. PickResource and LoadResourceArg follow the same path: check the argument shape, parse
 * TYPE with ParseType and NUMBER with ParseNumber, open the game with OpenGame, find the entry,
 * and report each failure through the host before returning. Usage lines go straight to standard
 * error. The other helpers put read failures into words, write whole files, find the data folder
 * and quote JSON strings.
 */
#include "cli/cli_common.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>

#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"

namespace kestrane::cli {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

int Fail(CliHost& host, const std::string& text) {
  host.report(MessageKind::Error, text);
  return 1;
}

int UsageError(CliHost& host, const std::string& problem, const std::string& usage) {
  host.report(MessageKind::Error, problem);
  std::cerr << "usage: kestrane-cli " << usage << '\n';
  return 1;
}

std::unique_ptr<Game> OpenGame(const std::string& folder, CliHost& host) {
  auto game = std::make_unique<Game>(host);
  // The host's error count before loading shows whether the loader reported its own reason. The
  // generic message is added only when it reported none.
  const int before = host.errors;
  if (game->LoadGame(folder)) return game;
  if (host.errors == before) host.report(MessageKind::Error, "Loading Game Failed!");
  return nullptr;
}

std::optional<int> ParseType(const std::string& text) {
  if (auto n = ParseNumber(text)) {
    // A numeric text picks the type directly, but only within range. A number out of range is
    // refused, not tried as a name.
    if (*n >= 0 && *n < kMapTypeCount) return int(*n);
    return std::nullopt;
  }
  const std::string want = Lower(text);
  for (int t = 0; t < kMapTypeCount; ++t) {
    // Names are compared in lower case against both the singular and the plural form, so any
    // letter case matches.
    if (want == Lower(TypeInfo(t).name) || want == Lower(TypeInfo(t).plural)) return t;
  }
  return std::nullopt;
}

ResourceEntry* FindResource(Game& game, int type, int number, int volume, int64_t offset) {
  return game.catalogue().FindEntry(type, number, volume, offset);
}

PickedResource PickResource(ArgList& args, CliHost& host, const std::string& usage) {
  PickedResource picked;
  // The status starts at the failing value 1 and becomes 0 only once an entry is found, so every
  // early return reports failure.
  picked.status = 1;
  // Both options are taken out before positional() runs, so it sees only what remains and flags
  // any other leftover option.
  const auto volume = args.value("--volume");
  const auto offset = args.value("--offset");
  const auto pos = args.positional();
  if (!args.error().empty()) {
    UsageError(host, args.error(), usage);
    return picked;
  }
  if (pos.size() != 3) {
    UsageError(host, "expected GAME TYPE NUMBER", usage);
    return picked;
  }
  const auto type = ParseType(pos[1]);
  const auto number = ParseNumber(pos[2]);
  // An absent --volume or --offset becomes -1, the same value FindResource's defaults use when
  // none is given.
  const auto v = volume ? ParseNumber(*volume) : std::optional<long>(-1);
  const auto o = offset ? ParseNumber(*offset) : std::optional<long>(-1);
  if (!type) {
    UsageError(host, "unknown resource type " + pos[1], usage);
    return picked;
  }
  if (!number || !v || !o) {
    UsageError(host, "numbers expected for NUMBER, --volume and --offset", usage);
    return picked;
  }
  picked.name = ResourceName(*type, int(*number));
  picked.game = OpenGame(pos[0], host);
  // OpenGame has already reported why it failed, so only status 1 is left to return.
  if (!picked.game) return picked;
  picked.entry = FindResource(*picked.game, *type, int(*number), int(*v), *o);
  // Fail's returned status is not used; picked.status is still 1 from the start.
  if (!picked.entry) Fail(host, picked.name + " is not in the game");
  else picked.status = 0;
  return picked;
}

std::optional<LoadedResource> LoadResourceArg(const std::vector<std::string>& positional, CliHost& host) {
  if (positional.size() == 1) {
    auto file = LoadStandalone(positional[0], host);
    if (!file) return std::nullopt;
    const std::string name = std::filesystem::path(positional[0]).filename().string();
    // A stand-alone file's number comes from its file name, and it uses the startup format row
    // because no game is open.
    return LoadedResource{file->type, NumberFromFileName(name), std::move(file->data), kRowStartup};
  }
  if (positional.size() != 3) {
    host.report(MessageKind::Error, "expected FILE or GAME TYPE NUMBER");
    return std::nullopt;
  }
  const auto type = ParseType(positional[1]);
  const auto number = ParseNumber(positional[2]);
  if (!type || !number) {
    host.report(MessageKind::Error, "unknown resource type or number: " + positional[1] + " " + positional[2]);
    return std::nullopt;
  }
  auto game = OpenGame(positional[0], host);
  if (!game) return std::nullopt;
  // No volume or offset is given here, so the first entry of the type and number is taken.
  ResourceEntry* entry = FindResource(*game, *type, int(*number));
  if (!entry) {
    host.report(MessageKind::Error, ResourceName(*type, int(*number)) + " is not in the game");
    return std::nullopt;
  }
  auto read = ReadResource(*game, *entry);
  if (!read) {
    host.report(MessageKind::Error, "Unable to read " + ResourceName(*type, int(*number)) + ": " + ReadFailureText(read));
    return std::nullopt;
  }
  // The game is released on return; only the bytes and the game's version row are kept.
  return LoadedResource{*type, int(*number), std::move(*read.data), game->versionRow()};
}

namespace {

// Why a decode failed, after "decompression failed".
std::string DecodeFaultText(const ReadResult& read) {
  switch (read.fault) {
    case DecodeFault::ImpossibleSizes: return ": no method expands the packed size to the unpacked size";
    case DecodeFault::ShortRead: return ": the volume ends before the resource's data";
    // A decoder's own detail is appended only when it supplied one.
    case DecodeFault::Decoder: return read.detail.empty() ? "" : ": " + read.detail;
    case DecodeFault::None: break;
  }
  return "";
}

}  // namespace

std::string ReadFailureText(const ReadResult& read) {
  switch (read.failure) {
    case ReadFailure::None: return "no failure";
    case ReadFailure::VolumeMissing: return "its volume could not be opened";
    case ReadFailure::Mismatch: return "Resource file is most likely missing or corrupt!";
    case ReadFailure::EmptyResource: return "the resource is empty";
    case ReadFailure::UnknownMethod: return "Unknown Encoding Method!";
    case ReadFailure::NoDecoder: return "its compression method has no decoder in this generation";
    case ReadFailure::DecodeFailed: return "decompression failed" + DecodeFaultText(read);
    case ReadFailure::WriteFailed: return "the output file could not be written";
  }
  // Reached only for a failure value outside the listed cases.
  return "unknown failure";
}

bool WriteFileReported(const std::string& path, ByteSpan data, CliHost& host) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // A failed open, a short write and a failed close all count as failure, and each reports the
  // same open-file message.
  bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) host.report(MessageKind::Error, "Unable to open file " + path + "!");
  return ok;
}

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  // The running executable's link is read to find a share folder beside its bin folder. When the
  // link can't be read or that folder does not exist, the data folder built into the program is
  // used.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path() / ".." / "share" / "kestrane";
    if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
  }
  return KESTRANE_SOURCE_DATA;
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

}  // namespace kestrane::cli
