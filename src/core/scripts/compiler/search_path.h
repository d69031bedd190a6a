#pragma once
// Search paths: ordered lists of directories in which the compiler looks for include files
// and object files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

using SearchPath = std::vector<std::string>;

// The four paths a compile is given.
struct CompilePaths {
  SearchPath include;        // include files
  SearchPath object;         // object files read by `use`
  std::string objectOutput;  // where this compile's object file goes
  std::string game;          // the folder holding resource.map and the volumes
};

// The longest directory-plus-name text tried; a longer join skips that directory.
inline constexpr size_t kMaxPathJoin = 1023;

// Tries the directories in order and gives the first file that exists, found without regard
// to case when the exact name is not there; with an empty list, the name alone. '\' in names
// written in DOS style count as directory separators.
std::optional<std::filesystem::path> FindOnPath(const SearchPath& path, const std::string& name);

// The whole contents of the first file found on the path, or nothing when none can be read.
std::optional<Bytes> ReadOnPath(const SearchPath& path, const std::string& name);

}  // namespace kestrane
