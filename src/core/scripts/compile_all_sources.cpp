/*
 * Lists, in ascending script number, the source file Compile All compiles for each script in the
 * game's catalogue. A name from game.ini's [Script] section comes first. Next comes a source in
 * the src folder whose `(script N)` declaration matches the number. Last comes the default
 * "Script" plus the number's text.
 */
#include "core/scripts/compile_all_sources.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "core/archive/game.h"
#include "core/archive/ini_file.h"
#include "core/archive/resource_types.h"
#include "core/scripts/room_script.h"

namespace kestrane {

namespace {

// The script number each source in `folder` declares, for the scripts game.ini leaves unnamed.
std::map<int, std::filesystem::path> DeclaredNumbers(const std::filesystem::path& folder) {
  // The regex matches a line that starts with the script form, whitespace allowed: "  ( script 12
  // )" yields 12.
  static const std::regex kScriptForm(R"(^\s*\(\s*script\s+(\d+)\s*\))");
  std::map<int, std::filesystem::path> declared;
  std::error_code ec;
  for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
    if (!file.is_regular_file(ec) || file.path().extension() != ".sc") continue;
    std::ifstream in(file.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, match, kScriptForm)) {
        // Only a file's first matching line counts. emplace keeps the first file seen for a
        // number, so a later file declaring the same number is ignored.
        declared.emplace(std::stoi(match[1]), file.path());
        break;
      }
  }
  return declared;
}

}  // namespace

std::vector<std::filesystem::path> CompileAllSources(const Game& game) {
  // The set drops duplicate numbers and iterates them in ascending order.
  std::set<int> numbers;
  for (const ResourceEntry* entry : game.catalogue().entries(RtScript)) numbers.insert(entry->number);
  const IniFile ini(game.GameFile("game.ini"));
  // The folder is the parent of any source path, so the placeholder name never names a real file.
  const std::filesystem::path folder = game.SourceFile("x").parent_path();
  const std::map<int, std::filesystem::path> declared = DeclaredNumbers(folder);
  std::vector<std::filesystem::path> sources;
  for (int number : numbers) {
    const std::string name = ini.value("Script", ScriptIniKey(number));
    const auto found = declared.find(number);
    if (!name.empty()) sources.push_back(game.SourceFile(name + ".sc"));
    else if (found != declared.end()) sources.push_back(found->second);
    else sources.push_back(game.SourceFile("Script" + ScriptNumberText(number) + ".sc"));
  }
  return sources;
}

}  // namespace kestrane
