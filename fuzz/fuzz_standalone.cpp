// Any bytes as a stand-alone resource file and any text as its file name: the header check and
// the number taken from the name must stay inside their input; an accepted file must give back
// its bytes after the two header bytes and rebuild to the same file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/archive/standalone.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  NumberFromFileName(std::string_view(reinterpret_cast<const char*>(data), size));
  SilentHost host;
  const auto parsed = ParseStandalone(ByteSpan(data, size), "fuzz.000", host);
  if (!parsed) return 0;
  const Bytes rebuilt = MakeStandalone(parsed->type, parsed->data);
  if (rebuilt.size() != size || !std::equal(rebuilt.begin(), rebuilt.end(), data)) std::abort();
  return 0;
}
