#pragma once
// Writing resources into the map and volumes of an SCI0 game folder as one change, all or
// none: Add Resource writes one, the compiler's save a script with its class and selector
// tables.
//
// The change is worked out in memory first. Appended data is flushed to its volume before a
// new map (one record in front per resource) replaces the old one through a temporary file.
// Bytes overwritten in place are committed together with the new map through the write
// journal, so a kill midway is finished when the game is next opened; a failure before the
// commit cuts the volumes back to their old lengths.
#include <filesystem>
#include <vector>

#include "core/archive/catalogue.h"
#include "core/archive/safe_file.h"
#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

// One resource to store (method 0): (type, number) into volume `volume`.
struct ResourceWrite {
  int type = 0;
  int number = 0;
  ByteSpan data;
  int volume = 1;
};

enum class WriteMode {
  Append,         // every resource is appended
  OverwriteLast,  // a resource that is the map's first record at that moment, in the same volume,
                  // with its data ending the volume, is overwritten in place and the map kept
};

struct WriteOutcome {
  enum class Status { Written, VolumeMissing, VolumeFull, Failed };
  Status status = Status::Failed;
  std::filesystem::path volume;  // VolumeMissing, VolumeFull: the volume's path
  std::vector<uint32_t> offsets;  // Written: where each resource's record lies, in order
  explicit operator bool() const { return status == Status::Written; }
};

// Writes `resources` in order into the folder of `mapPath`, whose current bytes are `map`.
// VolumeMissing and VolumeFull (a location word cannot name the new offset) are found before
// anything is written and are left to the caller to report. Failed: a resource longer than
// 65531 bytes, numbered above 2047 or in a volume outside 0..63 (nothing written), or a disk
// step failed ("Unable to write file %s!" through `host`) and the files are as they were.
// `alongside`: files the caller has written for the same change (an object file), flushed
// together with the change's own, before the change is committed; their flushes come first.
WriteOutcome WriteResources(const std::filesystem::path& mapPath, Bytes map,
                            const std::vector<ResourceWrite>& resources, WriteMode mode, Host& host,
                            const std::vector<WrittenFile*>& alongside = {});

// Records a written resource, stored at `offset`, in an open game's catalogue: the entry at that
// place takes the new sizes (it was overwritten in place), else a new entry ends the type's
// list. Null when the catalogue is full.
ResourceEntry* CatalogueWrite(ResourceCatalogue& catalogue, const ResourceWrite& resource, uint32_t offset);

}  // namespace kestrane
