// Decodes arbitrary bytes as a view in every readable format, and re-encodes what decodes in
// the written formats.
#include <cstddef>
#include <cstdint>

#include "core/raster/view_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kestrane::ByteSpan body(data, size);
  kestrane::SilentHost host;
  for (int format : {kestrane::EgaView, kestrane::VgaView, kestrane::AmigaView, kestrane::Vga11View}) {
    auto view = kestrane::DecodeView(body, format);
    if (view && (format == kestrane::EgaView || format == kestrane::VgaView)) kestrane::EncodeView(*view, format, host);
  }
  return 0;
}
