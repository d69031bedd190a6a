#include "core/scripts/compiler/resource_save.h"

#include <cstdio>
#include <fstream>

#include "core/archive/appended_record.h"
#include "core/archive/game.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/write_journal.h"

namespace kestrane {
namespace {

constexpr size_t kMaxResourceData = 0xFFFF - 4;  // the packed size counts 4 header bytes

// Whether the map's first record is this resource and its data is the volume's last bytes
// (offset + 4 + packed size equals the volume's length).
bool OverwritesInPlace(ByteSpan map, const std::filesystem::path& volume, uint64_t volumeLength, uint16_t id,
                       int volumeNumber, uint32_t& offset) {
  const std::vector<MapRecord> records = ReadMapRecords(map);
  if (records.empty() || records[0].id != id || records[0].location.volume != volumeNumber) return false;
  const uint64_t at = records[0].location.offset;
  if (at + 4 > volumeLength) return false;
  std::ifstream in(volume, std::ios::binary);
  uint8_t packed[2];
  if (!in.seekg(std::streamoff(at + 2)) || !in.read(reinterpret_cast<char*>(packed), 2)) return false;
  offset = records[0].location.offset;
  return at + 4 + Le16(packed) == volumeLength;
}

bool Append(const std::filesystem::path& mapPath, ByteSpan oldMap, const std::filesystem::path& volumePath,
            uint64_t volumeLength, uint16_t id, int volume, ByteSpan record, Host& host) {
  // Checked before anything is written: the map must be able to name the new record.
  if (volumeLength > kMaxLocationOffset || !MapWithNewRecord(oldMap, id, volume, uint32_t(volumeLength))) return false;
  uint64_t offset = 0;
  if (!AppendToFile(volumePath, record, offset, host)) return false;
  auto newMap = offset <= kMaxLocationOffset ? MapWithNewRecord(oldMap, id, volume, uint32_t(offset)) : std::nullopt;
  bool renamed = false;
  if (!newMap || !ReplaceFile(mapPath, *newMap, host, &renamed)) {
    // Once the new map is in place it names the appended record, which must then stay.
    if (!renamed) CutBack(volumePath, offset);
    return false;
  }
  return true;
}

}  // namespace

bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume) {
  if (data.size() > kMaxResourceData || number < 0 || number > 0x7FF || volume < 0 || volume > 63) return false;
  const std::filesystem::path folder = gamePath.empty() ? std::filesystem::path(".") : std::filesystem::path(gamePath);
  SilentHost host;
  RecoverInterruptedWrites(folder, host);
  auto mapPath = FindFileNoCase(folder, "resource.map");
  auto map = mapPath ? ReadWholeFile(*mapPath) : std::nullopt;
  if (!map) return false;
  char volumeName[32];
  std::snprintf(volumeName, sizeof volumeName, "resource.%03d", volume);
  auto volumePath = FindFileNoCase(folder, volumeName);
  auto volumeLength = volumePath ? FileSize(*volumePath) : std::nullopt;
  if (!volumeLength) return false;

  const uint16_t id = PackIdentifier(type, number);
  const Bytes record = StoredVolumeRecord(id, data);
  uint32_t offset = 0;
  if (!OverwritesInPlace(*map, *volumePath, *volumeLength, id, volume, offset))
    return Append(*mapPath, *map, *volumePath, *volumeLength, id, volume, record, host);
  return CommitAndRun(volumePath->parent_path(), {PatchAction(volumePath->filename().string(), offset, record)},
                      host);
}

}  // namespace kestrane
