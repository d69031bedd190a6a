#pragma once
// Changing the open game's files (SCI0 layouts only): adding a resource (also how an edited
// resource replaces its older version), removing a map record, changing a resource's type and
// number in place, and writing a type's resources out as stand-alone files.
//
// New data is appended to the end of a volume and flushed before the map names it; the map is
// replaced whole through a temporary file (see safe_file.h); a renumber, which touches the map
// and a volume header, commits through the write journal. Older bytes stay in their volumes
// until a rebuild.
#include <filesystem>
#include <optional>

#include "core/archive/catalogue.h"
#include "core/archive/game.h"
#include "core/bytes.h"

namespace kestrane {

// Resources of this many bytes or more do not fit the 16-bit lengths of a volume entry.
inline constexpr size_t kMaxWritableLength = 65532;

// Appends `data` as a stored resource (method 0) of (type, number) to volume "resource.%03d"
// of `package` and puts its record in front of the map; appends the new entry to the type's
// catalogue list and returns it. The number and package are the ones the Add Resource dialog
// chose (0..999 and 1..63). Nothing on failure, after reporting: "Sorry! Unimplemented!"
// (not an SCI0 game), "Unable to open file %s!" (map or volume missing), "Invalid
// resource.map file! File too small!", the dialog's number or package message for values out
// of range, "Unable to write file %s!" when the disk refuses (the files stay as they were).
ResourceEntry* AddResource(Game& game, ByteSpan data, int type, int number, int package);

// Where an entry's record lies in the map: the map file, its bytes and the record's position.
struct MapEntryLocation {
  std::filesystem::path mapPath;
  Bytes map;
  size_t position = 0;
};

// Finds the map record of `entry` (type, number, volume and offset all match). Reports
// "Unable to open file %s!", "Invalid resource.map file! File too small!" or "Could not
// locate resource %s.%03d in the resource.map!" and returns nothing.
std::optional<MapEntryLocation> FindMapEntry(const Game& game, const ResourceEntry& entry);

// Removes the entry's map record (the rest moves up; the map keeps its length, so its last
// six bytes occur twice) and unlinks the entry. The resource's bytes stay in the volume.
bool RemoveResource(Game& game, ResourceEntry& entry);

// The messages of the Add Resource and Properties rules, which the writer checks too.
inline constexpr const char* kAddNumberMessage = "Please specify a resource number between 0 and 999.";
inline constexpr const char* kAddPackageMessage = "Please specify a resource package between 1 and 63.";
inline constexpr const char* kPropertiesNumberMessage = "The resource number must be between 0 and 999!";

// Rewrites the identifier word of the entry's map record and of its volume header as
// (newType, newNumber), then reloads the game and returns the entry of the new type and
// number in the same volume (the Properties dialog's OK). Nothing when the game is not SCI0
// ("Sorry! Unimplemented!"), the number is not 0..999 ("The resource number must be between
// 0 and 999!"), the type is not a map type, or a file cannot be found, opened or written.
ResourceEntry* RenumberResource(Game& game, const ResourceEntry& entry, int newType, int newNumber);

enum class ExportOutcome {
  Written,         // every entry
  SomeFailed,      // reported
  CatalogueStale,  // a volume header named another resource: the export stopped there
};
// Writes every entry of `type`, in catalogue order, as the stand-alone file
// "<folder>/<Type>.<nnn>".
ExportOutcome ExportType(Game& game, const std::filesystem::path& folder, int type);

}  // namespace kestrane
