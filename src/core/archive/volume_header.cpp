/*
 * Decodes a resource's volume header from bytes already in memory. The identifier takes 2 bytes
 * for map formats up to 1 and 3 bytes after that. The packed size, unpacked size and method take 6
 * bytes, or 10 in volume format 4.
 */
#include "core/archive/volume_header.h"

#include <cstdio>

#include "core/archive/resource_types.h"

namespace kestrane {

std::optional<VolumeHeader> ReadVolumeHeader(ByteSpan volume, uint32_t offset, const SciVersion& version) {
  const size_t idSize = version.mapFormat <= 1 ? 2 : 3;
  const size_t sizesSize = version.volumeFormat == 4 ? 10 : 6;
  // Map format 2 with volume format 4 needs 3 + 10 = 13 bytes from offset.
  if (offset > volume.size() || volume.size() - offset < idSize + sizesSize) return std::nullopt;
  const uint8_t* b = volume.data() + offset;
  VolumeHeader h;
  if (idSize == 2) {
    const uint16_t id = Le16(b);
    h.type = IdentifierType(id);
    h.number = IdentifierNumber(id);
  } else {
    // Only the low seven bits name the type.
    h.type = b[0] & 0x7F;
    h.number = Le16(b + 1);
  }
  const uint8_t* f = b + idSize;
  if (version.volumeFormat == 4) {
    // 32-bit packed and unpacked sizes, then the method.
    h.packedSize = Le32(f);
    h.unpackedSize = Le32(f + 4);
    h.method = Le16(f + 8);
    h.headerSize = uint32_t(idSize + sizesSize);
    return h;
  }
  h.packedSize = Le16(f);
  h.unpackedSize = Le16(f + 2);
  h.method = Le16(f + 4);
  h.headerSize = uint32_t(idSize + sizesSize);
  if (version.volumeFormat <= 2) {
    // The stored packed size counts the unpacked size and method fields too.
    if (h.packedSize < 4) return std::nullopt;
    // A stored 104 leaves 100 data bytes.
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
