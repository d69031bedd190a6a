/*
 * Reads one resource from a folder's resource.map and its volumes using the start-up generation's
 * SCI0 settings, with no catalogue or open game. It scans the map records for the requested type
 * and number, opens the first match's volume, checks that volume's header against the request, and
 * decodes the record through DecodeRecord with a host that drops messages.
 */
#include "core/archive/folder_reader.h"

#include "core/archive/game.h"
#include "core/archive/map_records.h"
#include "core/archive/resource_reader.h"
#include "core/archive/volume_header.h"

namespace kestrane {

std::optional<Bytes> ReadFolderResource(const std::filesystem::path& folder, int type, int number) {
  const auto mapPath = FindFileNoCase(folder, "resource.map");
  const auto map = mapPath ? ReadWholeFile(*mapPath) : std::nullopt;
  if (!map) return std::nullopt;
  // The start-up row supplies the volume file naming and the highest compression method accepted.
  const SciVersion& sci0 = kSciVersions[kRowStartup];
  for (const MapRecord& record : ReadMapRecords(*map)) {
    if (IdentifierType(record.id) != type || IdentifierNumber(record.id) != number) continue;
    const auto path = FindFileNoCase(folder, VolumeFileName(sci0.volumeFormat, record.location.volume));
    // Only the first matching record is tried; a missing volume ends the search.
    if (!path) return std::nullopt;
    VolumeFile volume(*path);
    const uint32_t offset = record.location.offset;
    const auto bytes = volume.view(0, volume.size());
    const auto header = bytes ? ReadVolumeHeader(*bytes, offset, sci0) : std::nullopt;
    if (!header || header->type != type || header->number != number || header->method > sci0.maxMethod)
      return std::nullopt;
    // Decoder messages are discarded, so a failed decode shows only as an empty result.
    SilentHost quiet;
    return DecodeRecord(*bytes, offset, *header, sci0.volumeFormat, quiet).data;
  }
  return std::nullopt;
}

}  // namespace kestrane
