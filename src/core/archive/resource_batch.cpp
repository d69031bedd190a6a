#include "core/archive/resource_batch.h"

#include <map>

#include "core/archive/appended_record.h"
#include "core/archive/game.h"
#include "core/archive/made_change.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/volume_header.h"
#include "core/archive/volume_image.h"
#include "core/archive/write_journal.h"

namespace kestrane {
namespace {

using Status = WriteOutcome::Status;

constexpr size_t kMaxResourceData = 0xFFFF - 4;  // the packed size counts 4 header bytes

bool Fits(const ResourceWrite& r) {
  return r.data.size() <= kMaxResourceData && r.number >= 0 && r.number <= 0x7FF && r.volume >= 0 && r.volume <= 63;
}

// The map and volumes as the change leaves them, worked out before anything is written.
struct WritePlan {
  Bytes map;
  bool mapChanged = false;
  std::map<int, VolumeImage> volumes;
  std::vector<uint32_t> offsets;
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

// The volume's image in the plan, opened on first use; null when the volume is missing (its
// path goes to `missing`).
VolumeImage* PlannedVolume(const std::filesystem::path& folder, int volume, WritePlan& plan,
                           std::filesystem::path& missing) {
  if (auto found = plan.volumes.find(volume); found != plan.volumes.end()) return &found->second;
  const std::string name = VolumeFileName(0, volume);
  const auto path = FindFileNoCase(folder, name);
  const auto length = path ? FileSize(*path) : std::nullopt;
  if (!length) {
    missing = path.value_or(folder / name);
    return nullptr;
  }
  return &plan.volumes.emplace(volume, VolumeImage(*path, *length)).first->second;
}

// Adds one resource to the plan.
Status PlanResource(const std::filesystem::path& folder, const ResourceWrite& r, WriteMode mode, WritePlan& plan,
                    std::filesystem::path& volumePath) {
  VolumeImage* image = PlannedVolume(folder, r.volume, plan, volumePath);
  if (!image) return Status::VolumeMissing;
  const uint16_t id = PackIdentifier(r.type, r.number);
  const Bytes record = StoredVolumeRecord(id, r.data);
  uint32_t offset = 0;
  if (mode == WriteMode::OverwriteLast && OverwritesInPlace(plan.map, *image, id, r.volume, offset)) {
    plan.offsets.push_back(offset);
    return image->Write(offset, record) ? Status::Written : Status::Failed;
  }
  volumePath = image->path();
  auto map = image->length() <= kMaxLocationOffset
                 ? MapWithNewRecord(plan.map, id, r.volume, uint32_t(image->length()))
                 : std::nullopt;
  if (!map) return Status::VolumeFull;
  plan.offsets.push_back(uint32_t(image->length()));
  if (!image->Write(image->length(), record)) return Status::Failed;
  plan.map = std::move(*map);
  plan.mapChanged = true;
  return Status::Written;
}

// Cuts every volume back to its old length (nothing names the appended tails yet).
void CutBackAll(const WritePlan& plan) {
  for (const auto& [number, image] : plan.volumes) CutBack(image.path(), image.oldLength());
}

// Undoes an uncommitted change: the map's temporary file goes, the volumes are cut back.
void Discard(const std::filesystem::path& mapTemp, const WritePlan& plan) {
  std::error_code ec;
  std::filesystem::remove(mapTemp, ec);
  CutBackAll(plan);
}

// Writes the plan. The appended data and the new map's temporary file are written, then
// flushed at the same time as the caller's files (`alongside`): their waits for the disk
// overlap, and all of them are on the disk before anything names them. Then the map alone is
// put in place (a rename) or, when old bytes are overwritten, the map and those bytes go
// together through the journal.
bool Carry(const std::filesystem::path& mapPath, const WritePlan& plan, const std::vector<WrittenFile*>& alongside,
           Host& host) {
  std::vector<WrittenFile> written;
  std::vector<JournalAction> actions;
  for (const auto& [number, image] : plan.volumes) {
    if (!image.appended().empty()) {
      uint64_t at = 0;
      auto file = AppendUnflushed(image.path(), image.appended(), at, host);
      if (!file || at != image.oldLength()) {
        CutBackAll(plan);
        return false;
      }
      written.push_back(std::move(*file));
    }
    if (!image.patch().empty())
      actions.push_back(PatchAction(image.path().filename().string(), image.patchStart(),
                                    Bytes(image.patch().begin(), image.patch().end())));
  }
  const std::filesystem::path folder = mapPath.parent_path();
  const std::string mapName = mapPath.filename().string(), tempName = mapName + kReplaceSuffix;
  if (plan.mapChanged) {
    auto temp = WriteReplacement(mapPath, plan.map, host);
    if (!temp) {
      CutBackAll(plan);
      return false;
    }
    written.push_back(std::move(*temp));
  }
  std::vector<WrittenFile*> flushed = alongside;
  for (WrittenFile& file : written) flushed.push_back(&file);
  if (!FlushTogether(flushed, host)) {
    Discard(folder / tempName, plan);
    return false;
  }
  if (actions.empty()) {
    if (PutReplacementMade(mapPath, host)) return true;
    CutBackAll(plan);  // the new map is not in place, so nothing names the appended data
    return false;
  }
  if (plan.mapChanged) actions.push_back(RenameAction(tempName, mapName));
  bool committed = false;
  if (CommitAndRun(folder, actions, host, &committed)) return true;
  if (!committed) Discard(folder / tempName, plan);
  return false;
}

}  // namespace

WriteOutcome WriteResources(const std::filesystem::path& mapPath, Bytes map,
                            const std::vector<ResourceWrite>& resources, WriteMode mode, Host& host,
                            const std::vector<WrittenFile*>& alongside) {
  WriteOutcome outcome;
  for (const auto& r : resources)
    if (!Fits(r)) return outcome;
  WritePlan plan{std::move(map), false, {}, {}};
  for (const auto& r : resources) {
    outcome.status = PlanResource(mapPath.parent_path(), r, mode, plan, outcome.volume);
    if (outcome.status != Status::Written) return outcome;
  }
  outcome.status = Carry(mapPath, plan, alongside, host) ? Status::Written : Status::Failed;
  if (outcome) outcome.offsets = std::move(plan.offsets);
  return outcome;
}

ResourceEntry* CatalogueWrite(ResourceCatalogue& catalogue, const ResourceWrite& resource, uint32_t offset) {
  ResourceEntry* entry = catalogue.FindEntry(resource.type, resource.number, resource.volume, offset);
  if (!entry)
    entry = catalogue.InsertEntry(catalogue.LastEntryOfType(resource.type), resource.type, resource.volume,
                                  resource.number, offset);
  if (!entry) return nullptr;
  entry->packedSize = entry->unpackedSize = uint32_t(resource.data.size());
  entry->method = 0;
  return entry;
}

}  // namespace kestrane
