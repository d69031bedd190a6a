// Reads arbitrary bytes as classic and extended palette blocks.
#include <cstddef>
#include <cstdint>

#include "core/raster/palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kestrane::ByteSpan block(data, size);
  kestrane::ReadClassicPalette(block, true);
  kestrane::ReadExtendedPalette(block);
  return 0;
}
