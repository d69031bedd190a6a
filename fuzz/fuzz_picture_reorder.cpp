// Any bytes through the picture regrouping: byte 0 chooses whether the rest is taken as an LZW1
// stream (even) or as the plain regrouped bytes, wrapped in literal LZW1 codes (odd); bytes
// 1 and 2 give the output size (little-endian). The decode may fail; it must never touch
// memory outside its input and output.
#include <cstddef>
#include <cstdint>

#include "core/archive/picture_reorder.h"
#include "core/bytes.h"
#include "literal_lzw1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  kestrane::Bytes out(kestrane::Le16(data + 1));
  const kestrane::ByteSpan rest(data + 3, size - 3);
  if (data[0] & 1)
    kestrane::DecodePicture1(kestrane::fuzz::LiteralLzw1(rest), out);
  else
    kestrane::DecodePicture1(rest, out);
  return 0;
}
