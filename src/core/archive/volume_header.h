#pragma once
// The header in front of every resource in a volume. Its identifier part depends on the map
// format (SCI0 identifier word, or map byte and number); its size fields on the volume format.
#include <optional>

#include "core/archive/sci_version.h"
#include "core/archive/volume_file.h"

namespace kestrane {

struct VolumeHeader {
  int type = 0;
  int number = 0;
  uint32_t packedSize = 0;    // data bytes after the header
  uint32_t unpackedSize = 0;
  int method = 0;
  uint32_t headerSize = 0;    // bytes from the header's start to the data
};

// Reads the header at `offset` of the volume's bytes; nothing when they end inside it or (for
// the formats that store the data length plus 4) the stored size is below 4. The reads of one
// operation take the bytes once (VolumeFile::view(0, size())): one check of the file for all.
std::optional<VolumeHeader> ReadVolumeHeader(ByteSpan volume, uint32_t offset, const SciVersion& version);

// The volume file name of a volume number in a volume format: "ressci.%03d" or "resource.%03d".
std::string VolumeFileName(int volumeFormat, int volume);

}  // namespace kestrane
