// The fast SCI0 decoders against the plain ones on the same input. The first byte picks the
// decoder (even: LZW, odd: Huffman), the next two give the output size (little-endian), the
// rest is the packed stream. Both must succeed or fail together, report the same messages and,
// on success, write the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/archive/huffman.h"
#include "core/archive/lzw.h"
#include "support/recording_host.h"
#include "support/reference_decoders.h"

namespace {

using namespace kestrane;

void Expect(bool same) {
  if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const ByteSpan packed(data + 3, size - 3);
  Bytes fast(Le16(data + 1));
  Bytes plain(fast.size());
  if (data[0] % 2 == 0) {
    test::RecordingHost fastHost, plainHost;
    const bool fastOk = DecodeLzw(packed, fast, fastHost);
    const bool plainOk = test::ReferenceDecodeLzw(packed, plain, plainHost);
    Expect(fastOk == plainOk && fastHost.reports == plainHost.reports);
    Expect(!fastOk || fast == plain);
  } else {
    const bool fastOk = DecodeHuffman(packed, fast);
    Expect(fastOk == test::ReferenceDecodeHuffman(packed, plain));
    Expect(!fastOk || fast == plain);
  }
  return 0;
}
