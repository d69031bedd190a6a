/*
 * Builds the include, object and output paths for a compile started from the editor. The source
 * folder (or "." when it is empty) comes first in the include list, then the extra includes, then
 * the program's include folder. Objects are searched in the source folder, then the program's lib
 * folder, and the object file is written to the source folder.
 */
#include "core/scripts/editor_compile_paths.h"

namespace kestrane {

namespace {

// The size check keeps a lone "/" as it is, while "src//" becomes "src".
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

}  // namespace

CompilePaths EditorCompilePaths(const std::string& sourceFolder, const std::filesystem::path& programFolder,
                                const std::string& gameFolder, const std::vector<std::string>& extraIncludes) {
  const std::string source = WithoutTrailingSeparator(sourceFolder.empty() ? "." : sourceFolder);
  CompilePaths paths;
  paths.include.push_back(source);
  for (const std::string& extra : extraIncludes) paths.include.push_back(WithoutTrailingSeparator(extra));
  paths.include.push_back((programFolder / "include").string());
  paths.object = {source, (programFolder / "lib").string()};
  paths.objectOutput = source;
  paths.game = WithoutTrailingSeparator(gameFolder);
  return paths;
}

}  // namespace kestrane
