/*
 * Decides whether a compile targets the open game and passes that game and the host's file-fault
 * setting into CompileScriptFile. It signals a change of resources only when the target is the
 * open game.
 */
#include "app/common/compile_into_game.h"

#include <filesystem>

#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "core/archive/game.h"

namespace kestrane {

namespace {

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Paths are compared as filesystem objects, and any error, such as a missing path, gives false
  // instead of throwing.
  return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

CompileResult CompileIntoGame(EditorServices& services, CompileRequest request) {
  Game* open = services.openGame();
  const bool intoOpenGame = open && SameFolder(open->GamePath(), request.paths.game);
  request.openGame = intoOpenGame ? open : nullptr;
  request.fileFaults = services.host().fileFaults;
  CompileResult result = CompileScriptFile(request);
  if (intoOpenGame) services.resourcesChanged();
  return result;
}

}  // namespace kestrane
