/*
 * Makes a new game folder, either by copying the template tree installed beside the program or by
 * writing a map of six 0xFF bytes, and then records the game's name in game.ini. CreateNewGame
 * runs its checks in a fixed order: it makes a missing folder after asking, asks before
 * overwriting a folder that holds resource.map, and refuses the program's own folder. Only after
 * these checks does it call FillGame and then RecordName. ProposedGameFolder uses the same two
 * tests, HoldsGame and SameFolder, to pick the folder the dialog suggests.
 */
#include "core/archive/new_game.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "core/archive/ini_file.h"
#include "core/archive/safe_file.h"

namespace kestrane {

namespace fs = std::filesystem;

namespace {

bool IsTemplateMarker(const std::string& name) {
  std::string upper = name;
  // The unsigned char parameter keeps toupper defined for bytes above 0x7F, and "template" matches
  // in any case.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return upper == "TEMPLATE";
}

std::string Format(const char* pattern, const std::string& value) {
  std::string text(pattern);
  // Only the first "%s" is replaced.
  text.replace(text.find("%s"), 2, value);
  return text;
}

bool Confirm(Host& host, int level, const char* pattern, const std::string& path) {
  // Only the Yes button counts as consent; any other answer declines.
  return host.report(level | MessageKind::YesNo, Format(pattern, path)) == Button::Yes;
}

// An SCI0 map that holds only its end marker.
bool WriteEmptyMap(const fs::path& folder) {
  // Six 0xFF bytes: the map's end marker with no records before it.
  const Bytes marker(6, 0xFF);
  SilentHost quiet;  // the caller reports the failure in its own words
  return ReplaceFile(folder / "resource.map", marker, quiet);
}

// The name goes where the explorer reads a game's name from.
bool RecordName(const std::string& folder, const std::string& name, Host& host) {
  // With no name, game.ini is not touched and the step succeeds.
  if (name.empty()) return true;
  IniFile ini(fs::path(folder) / "game.ini");
  ini.setValue("Game", "Name", name);
  return ini.save(host);
}

// Fills the new folder from the template or with an empty map; reports its own failure.
bool FillGame(const NewGameRequest& request, const std::string& path, Host& host) {
  if (request.empty) {
    if (WriteEmptyMap(path)) return true;
    host.report(MessageKind::Error, Format("An error occured while writing to %s", path));
    return false;
  }
  std::error_code ec;
  const fs::path source = request.programFolder / "template";
  // The error code absorbs failures, so an unreadable path counts as no template.
  if (!fs::is_directory(source, ec)) {
    host.report(MessageKind::Error, "Template game directory not found! You must reinstall Kestrane!");
    return false;
  }
  if (CopyTemplate(source, path)) return true;
  host.report(MessageKind::Error, Format("An error occured while trying to copy the template game files to %s", path));
  return false;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // With an error code, equivalent gives false when either path does not exist.
  return fs::equivalent(a, b, ec);
}

bool HoldsGame(const fs::path& folder) {
  std::error_code ec;
  // A folder counts as a game only by having a file named exactly resource.map.
  return fs::exists(folder / "resource.map", ec);
}

}  // namespace

bool CopyTemplate(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  fs::directory_iterator it(source, ec);
  if (ec) return false;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // The marker is skipped at every level of the recursion.
    if (IsTemplateMarker(name)) continue;
    const fs::path to = target / name;
    if (entry.is_directory(ec)) {
      // An existing directory is no error here, so a partly filled target is accepted.
      fs::create_directory(to, ec);
      if (ec || !CopyTemplate(entry.path(), to)) return false;
      continue;
    }
    if (!fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing, ec)) return false;
  }
  return true;
}

fs::path ProposedGameFolder(const fs::path& start, const fs::path& programFolder, const fs::path& home) {
  std::error_code ec;
  // access tests write permission for the real user, not merely whether the folder exists.
  const bool writable = !start.empty() && fs::is_directory(start, ec) && ::access(start.c_str(), W_OK) == 0;
  if (writable && !SameFolder(start, programFolder) && !HoldsGame(start)) return start;
  const fs::path games = home / "Kestrane Games";
  fs::path folder = games / "My Game";
  // Example: if "My Game" and "My Game 2" hold maps, this gives "My Game 3". A folder that exists
  // without a map is still chosen.
  for (int n = 2; HoldsGame(folder); ++n) folder = games / ("My Game " + std::to_string(n));
  return folder;
}

std::optional<std::string> CreateNewGame(const NewGameRequest& request, Host& host) {
  std::string path = request.path;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    if (!Confirm(host, MessageKind::Message,
                 "The path you have entered, '%s' does not exist. Would you like to create it?", path))
      return std::nullopt;
    fs::create_directories(path, ec);
    // Success is judged by whether the directory now exists, not by the error code.
    if (!fs::is_directory(path, ec)) {
      host.report(MessageKind::Error, "Unable to create directory!");
      return std::nullopt;
    }
  }
  // One trailing slash is dropped, so messages and the returned path have none; a lone "/" is
  // kept.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  if (HoldsGame(path) &&
      !Confirm(host, MessageKind::Warning,
               "The path you have entered, '%s' already contains an SCI game. Would you like to overwrite it?", path))
    return std::nullopt;
  // This runs after the folder is sure to exist, because equivalent is false for a missing path.
  if (SameFolder(path, request.programFolder)) {
    host.report(MessageKind::Warning,
                Format("The path you have entered, '%s' is the same path that Kestrane is located in. It is not "
                       "recommended that you save it there.",
                       path));
    // Declining here leaves behind any folder created above.
    return std::nullopt;
  }
  // The name is written only after the folder is filled, and each of these steps reports its own
  // failure.
  if (!FillGame(request, path, host) || !RecordName(path, request.name, host)) return std::nullopt;
  return path;
}

}  // namespace kestrane
