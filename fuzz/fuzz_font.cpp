// Decodes arbitrary bytes as a font and re-encodes what decodes.
#include <cstddef>
#include <cstdint>

#include "core/raster/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kestrane::SilentHost host;
  if (auto font = kestrane::DecodeFont(kestrane::ByteSpan(data, size))) kestrane::EncodeFont(*font, host);
  return 0;
}
