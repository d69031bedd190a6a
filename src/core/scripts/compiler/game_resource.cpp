/*
 * Loads one game resource's bytes for the compiler's tables. A stand-alone resource file in the
 * game folder takes precedence; only when there is none is ReadFolderResource tried on the
 * folder's map and volumes. LoadTableVocab wraps this for vocab resources and turns a missing or
 * invalid one into a plain error.
 */
#include "core/scripts/compiler/game_resource.h"

#include "core/archive/folder_reader.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"

namespace kestrane {
namespace {

// An empty game path is the current folder.
std::filesystem::path GameFolder(const std::string& gamePath) {
  return gamePath.empty() ? std::filesystem::path(".") : std::filesystem::path(gamePath);
}

}  // namespace

GameResource LoadGameResource(const std::string& gamePath, int type, int number) {
  GameResource result;
  if (auto file = FindFileNoCase(GameFolder(gamePath), ResourceName(type, number))) {
    auto bytes = ReadWholeFile(*file);
    // The two header bytes must be 0x80 plus the type (0x86 for type 6) and then 0, and they are
    // stripped. An unreadable or one-byte file counts as Invalid, not NotFound, and no fallback to
    // the map is tried.
    if (!bytes || bytes->size() < 2 || (*bytes)[0] != 0x80 + type || (*bytes)[1] != 0) {
      result.status = GameResource::Status::Invalid;
      return result;
    }
    result.data.assign(bytes->begin() + 2, bytes->end());
    result.status = GameResource::Status::Found;
    return result;
  }
  if (auto data = ReadFolderResource(GameFolder(gamePath), type, number)) {
    result.data = std::move(*data);
    result.status = GameResource::Status::Found;
  }
  return result;
}

std::optional<Bytes> LoadTableVocab(const std::string& gamePath, int number, const char* notFound,
                                    CompileMessages& messages) {
  GameResource res = LoadGameResource(gamePath, RtVocab, number);
  // With notFound null, a missing resource is not an error and comes back as empty data.
  if (notFound && res.status == GameResource::Status::NotFound) {
    messages.PlainError(notFound);
    return std::nullopt;
  }
  if (res.status == GameResource::Status::Invalid) {
    messages.PlainError("Invalid SCI header in vocab.%d!", {number});
    return std::nullopt;
  }
  return std::move(res.data);
}

}  // namespace kestrane
