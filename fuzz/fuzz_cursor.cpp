// Decodes arbitrary bytes as a cursor and re-encodes it in both forms.
#include <cstddef>
#include <cstdint>

#include "core/raster/cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (auto cursor = kestrane::DecodeCursor(kestrane::ByteSpan(data, size))) {
    kestrane::EncodeCursor(*cursor, 1);
    kestrane::EncodeCursor(*cursor, 2);
  }
  return 0;
}
