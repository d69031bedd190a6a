/*
 * Resolves names against search paths. FindIn tries one folder: first the exact joined path, then
 * a case-blind match for bare names. FindOnPath and ReadOnPath walk the directories in order and
 * stop at the first hit. OpenOnPath does the same walk, but when writing it falls back to the
 * plain joined path, so a file that does not exist yet can be created.
 */
#include "core/scripts/compiler/search_path.h"

#include <algorithm>
#include <system_error>

#include "core/archive/game.h"

namespace kestrane {
namespace {

std::optional<std::filesystem::path> FindIn(const std::filesystem::path& folder, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  std::error_code ec;
  std::filesystem::path exact = folder.empty() ? std::filesystem::path(name) : folder / name;
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  // A name with a directory part is matched exactly or not at all; only bare names get the
  // case-blind search.
  if (name.find('/') != std::string::npos) return std::nullopt;
  // An empty folder stands for the current directory in the case-blind search.
  auto found = FindFileNoCase(folder.empty() ? std::filesystem::path(".") : folder, name);
  if (found && std::filesystem::is_regular_file(*found, ec)) return found;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindOnPath(const SearchPath& path, const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (path.empty()) return FindIn({}, name);
  for (const std::string& dir : path) {
    // For example, a 1000-character directory with a 23-character name reaches 1023 and is
    // skipped.
    if (dir.size() + name.size() >= kMaxPathJoin) continue;
    if (auto found = FindIn(dir, name)) return found;
  }
  return std::nullopt;
}

std::optional<std::fstream> OpenOnPath(const SearchPath& path, const std::string& name, std::ios::openmode mode) {
  if (name.empty()) return std::nullopt;
  // Truncation counts as writing even when `in` is also set, so such a file need not exist yet.
  const bool reading = (mode & std::ios::in) && !(mode & std::ios::trunc);
  const SearchPath dirs = path.empty() ? SearchPath{std::string()} : path;
  for (const std::string& dir : dirs) {
    if (dir.size() + name.size() >= kMaxPathJoin) continue;
    std::optional<std::filesystem::path> file = FindIn(dir, name);
    // When writing, an existing file in any case is reused; otherwise the joined path is tried,
    // and the open decides whether the file can be created there.
    if (!file && !reading) {
      std::string local = name;
      std::replace(local.begin(), local.end(), '\\', '/');
      file = dir.empty() ? std::filesystem::path(local) : std::filesystem::path(dir) / local;
    }
    if (!file) continue;
    std::fstream stream(*file, mode | std::ios::binary);
    if (stream.is_open()) return stream;
  }
  return std::nullopt;
}

std::optional<Bytes> ReadOnPath(const SearchPath& path, const std::string& name) {
  auto file = FindOnPath(path, name);
  if (!file) return std::nullopt;
  return ReadWholeFile(*file);
}

}  // namespace kestrane
