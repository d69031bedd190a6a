// Any bytes through the DCL decoder: the first two bytes give the output size (little-endian), the
// rest is the packed stream. The decode may fail; it must never touch memory outside its
// input and output.
#include <cstddef>
#include <cstdint>

#include "core/archive/dcl.h"
#include "core/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  kestrane::Bytes out(kestrane::Le16(data));
  kestrane::DecodeDcl(kestrane::ByteSpan(data + 2, size - 2), out);
  return 0;
}
