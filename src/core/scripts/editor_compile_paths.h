#pragma once
// The search paths of a compile started from the script editor or from `kestrane-cli compile`:
// the source's folder first, then the program's include and lib folders.
#include <filesystem>
#include <string>
#include <vector>

#include "core/scripts/compiler/search_path.h"

namespace kestrane {

// Paths for compiling a source in `sourceFolder` into the game in `gameFolder`: includes from
// the source folder, `extraIncludes`, then `programFolder`/include; object files from the
// source folder, then `programFolder`/lib; the object file goes beside the source. An empty source
// folder is the current one; a trailing separator is dropped from each folder.
CompilePaths EditorCompilePaths(const std::string& sourceFolder, const std::filesystem::path& programFolder,
                                const std::string& gameFolder, const std::vector<std::string>& extraIncludes = {});

}  // namespace kestrane
