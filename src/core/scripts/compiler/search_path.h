#pragma once
// Search paths: ordered lists of directories in which the compiler looks for include files
// and object files.
#include <filesystem>
#include <fstream>
#include <ios>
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

// Opens `name` in the first directory of the path where it opens, as the compiler opens its
// files: for reading, the first existing file (as FindOnPath finds it); for writing, the file
// in the first directory where it can be created (an existing file keeps its name whatever its
// case). Nothing when no directory works.
std::optional<std::fstream> OpenOnPath(const SearchPath& path, const std::string& name, std::ios::openmode mode);

// The whole contents of the first file found on the path, or nothing when none can be read.
std::optional<Bytes> ReadOnPath(const SearchPath& path, const std::string& name);

}  // namespace kestrane
