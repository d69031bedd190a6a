// Any bytes as a script resource for the preview's summary, in every generation: the block
// walk must stay inside the bytes and end on any size field.
#include <cstddef>
#include <cstdint>

#include "core/archive/sci_version.h"
#include "core/scripts/script_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  for (const SciVersion& version : kSciVersions) SummarizeScript(ByteSpan(data, size), version);
  return 0;
}
