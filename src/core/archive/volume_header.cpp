#include "core/archive/volume_header.h"

#include <cstdio>

#include "core/archive/resource_types.h"

namespace kestrane {

std::optional<VolumeHeader> ReadVolumeHeader(VolumeFile& volume, uint32_t offset, const SciVersion& version) {
  uint8_t b[13];
  VolumeHeader h;
  size_t idSize = 2;
  if (version.mapFormat <= 1) {
    if (!volume.readAt(offset, b, 2)) return std::nullopt;
    const uint16_t id = Le16(b);
    h.type = IdentifierType(id);
    h.number = IdentifierNumber(id);
  } else {
    if (!volume.readAt(offset, b, 3)) return std::nullopt;
    h.type = b[0] & 0x7F;
    h.number = Le16(b + 1);
    idSize = 3;
  }
  uint8_t* f = b + idSize;
  if (version.volumeFormat == 4) {
    // 32-bit packed and unpacked sizes, then the method.
    if (!volume.readAt(offset + idSize, f, 10)) return std::nullopt;
    h.packedSize = Le32(f);
    h.unpackedSize = Le32(f + 4);
    h.method = Le16(f + 8);
    h.headerSize = uint32_t(idSize + 10);
    return h;
  }
  if (!volume.readAt(offset + idSize, f, 6)) return std::nullopt;
  h.packedSize = Le16(f);
  h.unpackedSize = Le16(f + 2);
  h.method = Le16(f + 4);
  h.headerSize = uint32_t(idSize + 6);
  if (version.volumeFormat <= 2) {
    // The stored packed size counts the unpacked size and method fields too.
    if (h.packedSize < 4) return std::nullopt;
    h.packedSize -= 4;
  }
  return h;
}

std::string VolumeFileName(int volumeFormat, int volume) {
  char name[32];
  std::snprintf(name, sizeof name, volumeFormat == 4 ? "ressci.%03d" : "resource.%03d", volume);
  return name;
}

}  // namespace kestrane
