#include "core/scripts/compiler/resource_save.h"

#include <cstdio>
#include <map>

#include "core/archive/appended_record.h"
#include "core/archive/game.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/write_journal.h"
#include "core/scripts/compiler/volume_image.h"

namespace kestrane {
namespace {

constexpr size_t kMaxResourceData = 0xFFFF - 4;  // the packed size counts 4 header bytes

bool Fits(const CompiledResource& r) {
  return r.data.size() <= kMaxResourceData && r.number >= 0 && r.number <= 0x7FF && r.volume >= 0 && r.volume <= 63;
}

// The map and volumes as the save leaves them, worked out before anything is written.
struct SavePlan {
  Bytes map;
  bool mapChanged = false;
  std::map<int, VolumeImage> volumes;
};

// Whether the map's first record is this resource and its data is the volume's last bytes
// (offset + 4 + packed size equals the volume's length); `offset` receives its position.
bool OverwritesInPlace(ByteSpan map, const VolumeImage& volume, uint16_t id, int volumeNumber, uint32_t& offset) {
  const std::vector<MapRecord> records = ReadMapRecords(map);
  if (records.empty() || records[0].id != id || records[0].location.volume != volumeNumber) return false;
  offset = records[0].location.offset;
  const auto packed = volume.Le16At(uint64_t(offset) + 2);
  return packed && uint64_t(offset) + 4 + *packed == volume.length();
}

// Adds one resource to the plan; false when a volume is missing or the map cannot name it.
bool PlanResource(const std::filesystem::path& folder, const CompiledResource& r, SavePlan& plan) {
  auto volume = plan.volumes.find(r.volume);
  if (volume == plan.volumes.end()) {
    char name[32];
    std::snprintf(name, sizeof name, "resource.%03d", r.volume);
    auto path = FindFileNoCase(folder, name);
    auto length = path ? FileSize(*path) : std::nullopt;
    if (!length) return false;
    volume = plan.volumes.emplace(r.volume, VolumeImage(*path, *length)).first;
  }
  VolumeImage& image = volume->second;
  const uint16_t id = PackIdentifier(r.type, r.number);
  const Bytes record = StoredVolumeRecord(id, r.data);
  uint32_t offset = 0;
  if (OverwritesInPlace(plan.map, image, id, r.volume, offset)) return image.Write(offset, record);
  if (image.length() > kMaxLocationOffset) return false;
  auto map = MapWithNewRecord(plan.map, id, r.volume, uint32_t(image.length()));
  if (!map || !image.Write(image.length(), record)) return false;
  plan.map = std::move(*map);
  plan.mapChanged = true;
  return true;
}

// Cuts every volume back to its old length (nothing names the appended tails yet).
void CutBackAll(const SavePlan& plan) {
  for (const auto& [number, image] : plan.volumes) CutBack(image.path(), image.oldLength());
}

// Undoes an uncommitted save: the map's temporary file goes, the volumes are cut back.
void Discard(const std::filesystem::path& mapTemp, const SavePlan& plan) {
  std::error_code ec;
  std::filesystem::remove(mapTemp, ec);
  CutBackAll(plan);
}

// Writes the plan: appends first, then the map alone (a rename) or, when old bytes are
// overwritten, the map and those bytes together through the journal.
bool Carry(const std::filesystem::path& folder, const std::filesystem::path& mapPath, const SavePlan& plan,
           Host& host) {
  std::vector<JournalAction> actions;
  for (const auto& [number, image] : plan.volumes) {
    uint64_t at = 0;
    if (!image.appended().empty() && (!AppendToFile(image.path(), image.appended(), at, host) || at != image.oldLength())) {
      CutBackAll(plan);
      return false;
    }
    if (!image.patch().empty())
      actions.push_back(PatchAction(image.path().filename().string(), image.patchStart(),
                                    Bytes(image.patch().begin(), image.patch().end())));
  }
  if (actions.empty()) {
    bool renamed = false;
    if (ReplaceFile(mapPath, plan.map, host, &renamed)) return true;
    if (!renamed) CutBackAll(plan);  // once the new map is in place it names the appended data
    return false;
  }
  const std::string mapName = mapPath.filename().string(), tempName = mapName + kReplaceSuffix;
  if (plan.mapChanged) {
    if (!WriteNewFile(folder / tempName, plan.map, host)) {
      Discard(folder / tempName, plan);
      return false;
    }
    actions.push_back(RenameAction(tempName, mapName));
  }
  bool committed = false;
  if (CommitAndRun(folder, actions, host, &committed)) return true;
  if (!committed) Discard(folder / tempName, plan);
  return false;
}

}  // namespace

bool SaveCompiledResources(const std::string& gamePath, const std::vector<CompiledResource>& resources) {
  for (const auto& r : resources)
    if (!Fits(r)) return false;
  const std::filesystem::path folder = gamePath.empty() ? std::filesystem::path(".") : std::filesystem::path(gamePath);
  SilentHost host;
  RecoverInterruptedWrites(folder, host);
  auto mapPath = FindFileNoCase(folder, "resource.map");
  auto map = mapPath ? ReadWholeFile(*mapPath) : std::nullopt;
  if (!map) return false;
  SavePlan plan{std::move(*map), false, {}};
  for (const auto& r : resources)
    if (!PlanResource(folder, r, plan)) return false;
  return Carry(mapPath->parent_path(), *mapPath, plan, host);
}

bool SaveCompiledResource(const std::string& gamePath, int type, int number, ByteSpan data, int volume) {
  return SaveCompiledResources(gamePath, {CompiledResource{type, number, data, volume}});
}

}  // namespace kestrane
