/*
 * Carries out the open game's file changes, each beginning with an SCI0-only check and a fresh
 * read of resource.map from disk. Add Resource validates its arguments, hands a single append to
 * WriteResources, and records the result in the catalogue. Remove and renumber first locate the
 * entry's own record in the map bytes through FindMapEntry, then edit those bytes in memory.
 * Removal replaces the map whole; renumbering writes a temporary map and commits it with a
 * volume-header patch through the write journal, then reloads the game. Export extracts each
 * catalogue entry of a type in turn.
 */
#include "core/archive/resource_writer.h"

#include <cstring>

#include "core/archive/made_change.h"
#include "core/archive/map_loader.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_batch.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/volume_header.h"
#include "core/archive/write_journal.h"

namespace kestrane {

namespace {

struct MapFile {
  std::filesystem::path path;
  Bytes bytes;
};

// True, after reporting, for any game whose volume format is not 0. Callers stop there before
// touching a file.
bool Unimplemented(const Game& game) {
  if (game.version().volumeFormat == 0) return false;
  game.host().report(MessageKind::Message, "Sorry! Unimplemented!");
  return true;
}

// Reads "resource.map" whole, as the writers open it: missing or too small is reported.
std::optional<MapFile> OpenMap(const Game& game) {
  MapFile map{game.GameFile("resource.map"), {}};
  auto bytes = ReadWholeFile(map.path);
  if (!bytes) {
    game.host().report(MessageKind::Error, "Unable to open file " + map.path.string() + "!");
    return std::nullopt;
  }
  // A map of five bytes or fewer is refused before any record is read.
  if (bytes->size() <= 5) {
    game.host().report(MessageKind::Error, "Invalid resource.map file! File too small!");
    return std::nullopt;
  }
  map.bytes = std::move(*bytes);
  return map;
}

// Reports a value the Add Resource dialog would not have let through.
bool ArgumentsValid(const Game& game, ByteSpan data, int type, int number, int package) {
  Host& host = game.host();
  // These limits are tighter than WriteResources' own: numbers stop at 999 rather than 2047,
  // volumes start at 1, and data must be under kMaxWritableLength. Within them, WriteResources can
  // fail only on a disk step.
  if (type < 0 || type >= kMapTypeCount) {
    host.report(MessageKind::Error, "Sorry! Unimplemented!");
    return false;
  }
  if (number < 0 || number > 999) {
    host.report(MessageKind::Error, kAddNumberMessage);
    return false;
  }
  if (package < 1 || package > 63) {
    host.report(MessageKind::Error, kAddPackageMessage);
    return false;
  }
  if (data.size() >= kMaxWritableLength) {
    host.report(MessageKind::Error, "Unable to add " + ResourceName(type, number) + "! A resource must be smaller than " +
                                        std::to_string(kMaxWritableLength) + " bytes.");
    return false;
  }
  return true;
}

}  // namespace

ResourceEntry* AddResource(Game& game, ByteSpan data, int type, int number, int package) {
  Host& host = game.host();
  if (Unimplemented(game)) return nullptr;
  auto map = OpenMap(game);
  // The map is opened before the arguments are checked, so a missing map is reported even when the
  // values are also out of range.
  if (!map || !ArgumentsValid(game, data, type, number, package)) return nullptr;

  // The dialog's package becomes the volume number.
  const ResourceWrite write{type, number, data, package};
  const WriteOutcome outcome = WriteResources(map->path, std::move(map->bytes), {write}, WriteMode::Append, host);
  switch (outcome.status) {
    case WriteOutcome::Status::Written: break;
    case WriteOutcome::Status::VolumeMissing:
      host.report(MessageKind::Error, "Unable to open file " + outcome.volume.string() + "!");
      return nullptr;
    case WriteOutcome::Status::VolumeFull:
      host.report(MessageKind::Error, "Unable to add " + ResourceName(type, number) + "! The resource package " +
                                          outcome.volume.string() + " is full.");
      return nullptr;
    // Argument faults were already turned away by ArgumentsValid, so Failed here can only be a
    // disk step that WriteResources itself reported.
    case WriteOutcome::Status::Failed: return nullptr;  // the disk's refusal was reported
  }
  // Exactly one resource was written, so its record offset is the first and only one.
  ResourceEntry* entry = CatalogueWrite(game.catalogue(), write, outcome.offsets[0]);
  if (!entry) host.report(MessageKind::Error, kTooManyEntriesMessage);
  return entry;
}

std::optional<MapEntryLocation> FindMapEntry(const Game& game, const ResourceEntry& entry) {
  auto map = OpenMap(game);
  if (!map) return std::nullopt;
  // All four fields must agree, so records of the same type and number in another volume or at
  // another offset are passed over. The first match in map order wins.
  for (const auto& r : ReadMapRecords(map->bytes)) {
    if (IdentifierNumber(r.id) == entry.number && IdentifierType(r.id) == entry.type &&
        r.location.volume == entry.volume && r.location.offset == entry.offset)
      return MapEntryLocation{map->path, std::move(map->bytes), r.position};
  }
  game.host().report(MessageKind::Error, "Could not locate resource " + ResourceName(entry.type, entry.number) +
                                             " in the resource.map!");
  return std::nullopt;
}

bool RemoveResource(Game& game, ResourceEntry& entry) {
  auto found = FindMapEntry(game, entry);
  if (!found) return false;
  Bytes& map = found->map;
  const size_t pos = found->position;

  // Everything behind the record moves up; the length stays, so the last six bytes repeat.
  std::vector<MapRecord> records = ReadMapRecords(map);
  std::memmove(&map[pos], &map[pos + kMapRecordSize], map.size() - pos - kMapRecordSize);
  std::vector<MapRecord> kept;
  for (auto r : records) {
    if (r.position == pos) continue;
    // A record that lay behind the removed one is now one record size earlier: the record at pos
    // plus one record size moves to pos.
    if (r.position > pos) r.position -= kMapRecordSize;
    kept.push_back(r);
  }
  // Taking a record out can change which location form the loader sees; keep every location.
  if (!EncodeLocations(map, kept) || !ReplaceMade(found->mapPath, map, game.host())) return false;
  // The entry is unlinked only after the new map is in place, so a failed replace leaves the
  // catalogue matching the files.
  game.catalogue().UnlinkEntry(&entry);
  return true;
}

ResourceEntry* RenumberResource(Game& game, const ResourceEntry& entry, int newType, int newNumber) {
  Host& host = game.host();
  if (Unimplemented(game)) return nullptr;
  if (newNumber < 0 || newNumber > 999) {
    host.report(MessageKind::Message, kPropertiesNumberMessage);
    return nullptr;
  }
  if (newType < 0 || newType >= kMapTypeCount) {
    host.report(MessageKind::Error, "Sorry! Unimplemented!");
    return nullptr;
  }
  auto found = FindMapEntry(game, entry);
  if (!found) return nullptr;
  const int volume = entry.volume;
  const auto volumePath = game.GameFile(VolumeFileName(0, volume));
  const auto volumeSize = FileSize(volumePath);
  if (!volumeSize) {
    host.report(MessageKind::Error, "Unable to open file " + volumePath.string() + "!");
    return nullptr;
  }
  // The volume header's identifier word is two bytes at the entry's offset, and both must lie
  // inside the volume before the patch is planned.
  if (entry.offset + 2 > *volumeSize) {
    host.report(MessageKind::Error, "Could not locate resource " + ResourceName(entry.type, entry.number) + " in " +
                                        volumePath.string() + "!");
    return nullptr;
  }

  // Low byte, then type * 8 + the number's bits 8..10.
  const uint16_t id = PackIdentifier(newType, newNumber);
  // For example, type 2 and number 300 pack to 0x112C, giving the bytes 0x2C and then 0x11, where
  // 0x11 is 2 * 8 + 1 and 1 is 300 >> 8.
  const Bytes idBytes{uint8_t(id & 0xFF), uint8_t(id >> 8)};
  // Only the in-memory copy of the map changes here; the file on disk is replaced later by the
  // journal's rename.
  SetLe16(&found->map[found->position], id);
  const auto folder = found->mapPath.parent_path();
  const std::string mapName = found->mapPath.filename().string();
  const std::string tempName = mapName + kReplaceSuffix;
  if (!WriteNewFile(folder / tempName, found->map, host)) {
    std::error_code ec;
    std::filesystem::remove(folder / tempName, ec);
    return nullptr;
  }
  // The volume-header patch and the rename of the temporary map over the old one are committed
  // together. A kill between them is finished when the game is next opened.
  const std::vector<JournalAction> actions{PatchAction(volumePath.filename().string(), entry.offset, idBytes),
                                           RenameAction(tempName, mapName)};
  if (!CommitAndRun(folder, actions, host)) {
    std::error_code ec;
    // While a journal remains, its rename still needs the temporary file, so the file is removed
    // only when no journal is left.
    if (!JournalPresent(folder)) std::filesystem::remove(folder / tempName, ec);
    return nullptr;
  }

  // The reload rebuilds the catalogue from the changed files, and the result is looked up there by
  // its new type and number in the same volume.
  if (!game.LoadGame(game.GamePath())) return nullptr;
  return game.catalogue().FindEntry(newType, newNumber, volume, -1);
}

ExportOutcome ExportType(Game& game, const std::filesystem::path& folder, int type) {
  bool failed = false;
  for (ResourceEntry* e : game.catalogue().entries(type)) {
    const ReadResult read = ExtractResource(game, *e, folder / ResourceName(type, e->number));
    // A mismatch means the catalogue no longer describes the files, so the export stops at once.
    // Other failures are counted, and the remaining entries are still written.
    if (read.failure == ReadFailure::Mismatch) return ExportOutcome::CatalogueStale;
    failed |= !read;
  }
  return failed ? ExportOutcome::SomeFailed : ExportOutcome::Written;
}

}  // namespace kestrane
