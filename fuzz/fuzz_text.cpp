// Any bytes as a text body, a stand-alone text file and a message body: splitting, the
// summaries and the file parser must stay inside the bytes; a body that ends with a zero byte
// and holds no carriage return must build back byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/host.h"
#include "core/textvocab/summaries.h"
#include "core/textvocab/text_entries.h"
#include "core/textvocab/text_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  const ByteSpan body(data, size);
  SilentHost host;
  TextSummary(body);
  MessageSummary(body);
  ParseTextFile(body, "text.000", host);
  const auto entries = TextEntries::FromBody(body);
  const bool canonical = size > 0 && data[size - 1] == 0 && std::find(data, data + size, '\r') == data + size;
  if (canonical && size <= kBodyLimit) {
    const auto rebuilt = entries.body(host);
    if (!rebuilt || !std::equal(rebuilt->begin(), rebuilt->end(), data, data + size)) __builtin_trap();
  }
  return 0;
}
