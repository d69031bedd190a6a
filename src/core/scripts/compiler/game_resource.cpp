#include "core/scripts/compiler/game_resource.h"

#include <cstdio>
#include <fstream>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

namespace kestrane {
namespace {

std::optional<std::filesystem::path> GameFilePath(const std::string& gamePath, const std::string& name) {
  return FindFileNoCase(gamePath.empty() ? std::filesystem::path(".") : std::filesystem::path(gamePath), name);
}

std::optional<Location> FindInMap(ByteSpan map, int type, int number) {
  for (size_t pos = 0; pos + 6 <= map.size(); pos += 6) {
    const uint16_t id = Le16(map.data() + pos);
    if (IdentifierType(id) == type && IdentifierNumber(id) == number)
      return UnpackLocation(Le32(map.data() + pos + 2), false);
  }
  return std::nullopt;
}

// The volume header's sizes and method sit after the 2-byte identifier at the entry's offset.
std::optional<Bytes> ReadFromVolume(const std::filesystem::path& volume, uint32_t offset) {
  std::ifstream in(volume, std::ios::binary);
  if (!in) return std::nullopt;
  uint8_t header[6];
  in.seekg(std::streamoff(offset) + 2);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  const uint16_t packedSize = Le16(header), unpackedSize = Le16(header + 2), method = Le16(header + 4);
  if (packedSize < 4) return std::nullopt;
  Bytes packed(packedSize - 4u);
  if (!in.read(reinterpret_cast<char*>(packed.data()), std::streamsize(packed.size()))) return std::nullopt;
  if (method > 2) return std::nullopt;
  MethodDecoder decoder = DecoderFor(0, method, packedSize - 4u == unpackedSize);
  SilentHost quiet;
  return DecodeWith(decoder, packed, unpackedSize, quiet);
}

}  // namespace

GameResource LoadGameResource(const std::string& gamePath, int type, int number) {
  GameResource result;
  if (auto file = GameFilePath(gamePath, ResourceName(type, number))) {
    auto bytes = ReadWholeFile(*file);
    if (!bytes || bytes->size() < 2 || (*bytes)[0] != 0x80 + type || (*bytes)[1] != 0) {
      result.status = GameResource::Status::Invalid;
      return result;
    }
    result.data.assign(bytes->begin() + 2, bytes->end());
    result.status = GameResource::Status::Found;
    return result;
  }
  auto mapFile = GameFilePath(gamePath, "resource.map");
  if (!mapFile) return result;
  auto map = ReadWholeFile(*mapFile);
  if (!map) return result;
  auto location = FindInMap(*map, type, number);
  if (!location) return result;
  char volumeName[32];
  std::snprintf(volumeName, sizeof volumeName, "resource.%03d", location->volume);
  auto volume = GameFilePath(gamePath, volumeName);
  if (!volume) return result;
  if (auto data = ReadFromVolume(*volume, location->offset)) {
    result.data = std::move(*data);
    result.status = GameResource::Status::Found;
  }
  return result;
}

std::optional<Bytes> LoadTableVocab(const std::string& gamePath, int number, const char* notFound,
                                    CompileMessages& messages) {
  GameResource res = LoadGameResource(gamePath, RtVocab, number);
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
