#include "core/scripts/compiler/resource_save.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/archive/game.h"
#include "core/archive/resource_types.h"

namespace kestrane {
namespace {

constexpr size_t kMaxResourceData = 0xFFFF - 4;  // the packed size counts 4 header bytes
constexpr uint64_t kMaxOffset = 0x3FFFFFF;

// Whether the map's first entry is this resource and its data is the volume's last.
bool OverwritesInPlace(ByteSpan map, std::fstream& volume, uint64_t volumeLength, uint16_t id, int volumeNumber,
                       uint32_t& offset) {
  if (map.size() < 6 || Le16(map.data()) != id) return false;
  const Location where = UnpackLocation(Le32(map.data() + 2), false);
  if (where.volume != volumeNumber) return false;
  uint8_t packed[2];
  volume.seekg(std::streamoff(where.offset) + 2);
  if (!volume.read(reinterpret_cast<char*>(packed), 2)) {
    volume.clear();
    return false;
  }
  offset = where.offset;
  return uint64_t(where.offset) + 4 + Le16(packed) == volumeLength;
}

bool WriteMapSafely(const std::filesystem::path& mapPath, const Bytes& map) {
  std::filesystem::path temp = mapPath;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(map.data()), std::streamsize(map.size())) || !out.flush()) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, mapPath, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume) {
  if (data.size() > kMaxResourceData || number < 0 || number > 0x7FF || volume < 0 || volume > 63) return false;
  const std::filesystem::path folder = gamePath.empty() ? std::filesystem::path(".") : std::filesystem::path(gamePath);
  auto mapPath = FindFileNoCase(folder, "resource.map");
  if (!mapPath) return false;
  auto map = ReadWholeFile(*mapPath);
  if (!map) return false;
  char volumeName[32];
  std::snprintf(volumeName, sizeof volumeName, "resource.%03d", volume);
  auto volumePath = FindFileNoCase(folder, volumeName);
  if (!volumePath) return false;
  std::error_code ec;
  const uint64_t length = std::filesystem::file_size(*volumePath, ec);
  if (ec) return false;
  std::fstream file(*volumePath, std::ios::binary | std::ios::in | std::ios::out);
  if (!file) return false;

  const uint16_t id = PackIdentifier(type, number);
  uint32_t offset = 0;
  const bool inPlace = OverwritesInPlace(*map, file, length, id, volume, offset);
  if (!inPlace) {
    if (length > kMaxOffset) return false;
    offset = uint32_t(length);
  }
  Bytes record;
  PutLe16(record, id);
  PutLe16(record, uint32_t(data.size() + 4));
  PutLe16(record, uint32_t(data.size()));
  PutLe16(record, 0);
  record.insert(record.end(), data.begin(), data.end());
  file.seekp(std::streamoff(offset));
  if (!file.write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size())) || !file.flush())
    return false;
  file.close();
  if (inPlace) return true;

  Bytes newMap;
  PutLe16(newMap, id);
  PutLe32(newMap, PackLocation(volume, offset));
  newMap.insert(newMap.end(), map->begin(), map->end());
  return WriteMapSafely(*mapPath, newMap);
}

}  // namespace kestrane
