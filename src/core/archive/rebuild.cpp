// Rebuilding: how a kill or a full disk can never leave a game that opens worse than before.
//
// 1. The map is read once. For each first record of a resource its volume entry (identifier,
//    stored length, the bytes that follow) is copied from the old volume (read whole) into the
//    new volume "respak.tmp" in the game folder, written in batches as it is gathered; the new
//    map is built in memory. The old files are only read.
// 2. "resmap.tmp" is written, then it and "respak.tmp" are flushed at the same time; both
//    flushes end before anything else happens. A kill or a failure up to here leaves the old
//    files untouched; the next load deletes the temporary files (and a failure deletes them
//    at once).
// 3. Commit point: the journal "kestrane.journal" appears atomically (written as
//    "kestrane-journal.tmp", flushed, renamed, folder flushed). It lists: rename respak.tmp to
//    resource.001, rename resmap.tmp to resource.map (each under the existing file's name,
//    whatever its case), delete every other old volume the map named.
// 4. The list is run, the folder flushed and the journal deleted. Every step can run twice: a
//    rename whose source is gone is done, a delete of a missing file is done.
// 5. Every game load first runs the recovery (RecoverInterruptedWrites): a journal present
//    means the temporary files are complete, so the list is run again to the end. So the map
//    the loader reads is always either the old map with all old volumes or the new map with
//    the new resource.001.
#include "core/archive/rebuild.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <memory>

#include "core/archive/file_in_memory.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/volume_header.h"
#include "core/archive/write_journal.h"

namespace kestrane {

namespace {

constexpr uint32_t kMaxOffset = 0x3FFFFFF;
constexpr int kNewVolume = 1;

// An old volume, read whole.
struct OldVolume {
  std::filesystem::path path;
  std::unique_ptr<FileInMemory> file;
};

// The old volumes, each read once, and the sum of their sizes. They stay in memory until the
// new volume is written: it is gathered from their bytes without copying them.
class OldVolumes {
 public:
  explicit OldVolumes(const Game& game) : m_game(game) {}

  // The volume's bytes, or nothing after reporting "Unable to open file %s!".
  std::optional<ByteSpan> open(int volume) {
    if (auto it = m_open.find(volume); it != m_open.end()) return it->second.file->bytes();
    const auto path = m_game.GameFile(VolumeFileName(0, volume));
    auto file = FileInMemory::Read(path);
    if (!file) {
      m_game.host().report(MessageKind::Error, "Unable to open file " + path.string() + "!");
      return std::nullopt;
    }
    m_total += file->bytes().size();
    return m_open.emplace(volume, OldVolume{path, std::move(file)}).first->second.file->bytes();
  }
  uint64_t total() const { return m_total; }
  const std::map<int, OldVolume>& volumes() const { return m_open; }

 private:
  const Game& m_game;
  std::map<int, OldVolume> m_open;
  uint64_t m_total = 0;
};

// The new volume being written and the new map being built.
struct NewFiles {
  NewFileWriter volume;
  Bytes map;
};

// Copies one volume entry: identifier word, stored length L and the L bytes after it. An entry
// whose stored length runs past the end of its volume stops the rebuild: copying it would hide
// the damage behind zeros and delete the volume that shows it.
bool CopyEntry(const Game& game, ByteSpan volume, const MapRecord& record, NewFiles& out) {
  const uint64_t at = record.location.offset;
  // The header and as much after it as a stored length can name.
  const ByteSpan head =
      at < volume.size() ? volume.subspan(size_t(at)).first(std::min<size_t>(volume.size() - at, 4 + 0xFFFF)) : ByteSpan();
  if (head.size() < 4) {
    game.host().report(MessageKind::Error, "Could not locate resource " +
                                               ResourceName(IdentifierType(record.id), IdentifierNumber(record.id)) +
                                               " in " + VolumeFileName(0, record.location.volume) + "!");
    return false;
  }
  const uint16_t stored = Le16(head.data() + 2);
  const uint64_t offset = out.volume.size();
  if (offset > kMaxOffset) {
    game.host().report(MessageKind::Error, "Unable to rebuild! The new resource.001 would be larger than 64 MB.");
    return false;
  }
  const size_t available = std::min<size_t>(stored, head.size() - 4);
  if (available < stored) {
    game.host().report(MessageKind::Error,
                       "Resource " + ResourceName(IdentifierType(record.id), IdentifierNumber(record.id)) + " in " +
                           VolumeFileName(0, record.location.volume) + " is shorter than its header says (" +
                           std::to_string(stored - available) + " of " + std::to_string(stored) +
                           " bytes are missing)! Remove or replace it, then rebuild again. Nothing was changed.");
    return false;
  }
  if (!out.volume.Append(head.first(4 + size_t(stored)))) return false;
  PutLe16(out.map, Le16(head.data()));
  PutLe32(out.map, PackLocation(kNewVolume, uint32_t(offset)));
  return true;
}

// Copies the first entry of every resource the map names, in map order.
bool CopyEntries(Game& game, const Bytes& map, OldVolumes& old, NewFiles& files, const RebuildProgress& progress,
                 int maximum) {
  auto seen = std::make_unique<std::bitset<65536>>();
  int done = 0;
  for (const auto& record : ReadMapRecords(map)) {
    // Only the first record of each resource survives: after an add, the newest version.
    if (!seen->test(record.id)) {
      seen->set(record.id);
      const auto volume = old.open(record.location.volume);
      if (!volume || !CopyEntry(game, *volume, record, files)) return false;
    }
    if (progress) progress(++done, maximum);
  }
  for (int i = 0; i < 6; ++i) files.map.push_back(0xFF);
  return true;
}

// Writes the new map beside the new volume and flushes both at the same time.
bool FinishTemporaries(const std::filesystem::path& folder, NewFiles& files, Host& host) {
  auto map = WriteUnflushed(folder / kRebuildMapTemp, files.map, host);
  return map && files.volume.Finish({&*map});
}

void RemoveTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove(folder / kRebuildVolumeTemp, ec);
  std::filesystem::remove(folder / kRebuildMapTemp, ec);
}

}  // namespace

std::optional<RebuildResult> RebuildResources(Game& game, const RebuildProgress& progress) {
  Host& host = game.host();
  if (game.version().volumeFormat != 0) {
    host.report(MessageKind::Message, "Sorry! Unimplemented!");
    return std::nullopt;
  }
  const auto mapPath = game.GameFile("resource.map");
  const auto map = ReadWholeFile(mapPath);
  if (!map) {
    host.report(MessageKind::Error, "Unable to open file " + mapPath.string() + "!");
    return std::nullopt;
  }
  if (map->size() <= 5) {
    host.report(MessageKind::Error, "Invalid resource.map file! File too small!");
    return std::nullopt;
  }

  const int maximum = int(map->size() / kMapRecordSize);
  if (progress) progress(0, maximum);
  const auto folder = mapPath.parent_path();
  OldVolumes old(game);
  NewFiles files{NewFileWriter(folder / kRebuildVolumeTemp, host), {}};
  // Both temporary files are written and flushed, or neither is left behind.
  if (!files.volume.ok() || !CopyEntries(game, *map, old, files, progress, maximum) ||
      !FinishTemporaries(folder, files, host)) {
    RemoveTemporaries(folder);
    return std::nullopt;
  }
  const std::string newVolumeName = game.GameFile(VolumeFileName(0, kNewVolume)).filename().string();
  std::vector<JournalAction> actions{RenameAction(kRebuildVolumeTemp, newVolumeName),
                                     RenameAction(kRebuildMapTemp, mapPath.filename().string())};
  for (const auto& [number, volume] : old.volumes()) {
    if (volume.path.filename() != newVolumeName) actions.push_back(DeleteAction(volume.path.filename().string()));
  }
  if (!CommitAndRun(folder, actions, host)) {
    // Not committed: the old files stand and the new ones go. Committed: the next load ends it.
    if (!JournalPresent(folder)) RemoveTemporaries(folder);
    return std::nullopt;
  }

  RebuildResult result;
  result.oldTotal = old.total();
  result.newSize = files.volume.size();
  result.freed = int64_t(result.oldTotal) - int64_t(result.newSize);
  if (progress) progress(maximum, maximum);
  game.LoadGame(game.GamePath());
  return result;
}

}  // namespace kestrane
