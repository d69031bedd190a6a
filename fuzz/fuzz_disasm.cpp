// Any bytes as a script resource for the disassembler, walked from offset 0 and from offset 2,
// with names for a few selectors, kernels and words: it must stay inside the bytes and always
// give a listing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/scripts/disasm/disassembly.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  static const DisasmTables tables = [] {
    DisasmTables t;
    t.selectors = {"species", "superClass", "-info-", "name", "x", "init"};
    t.kernels = {"Load", "DrawPic"};
    t.words = {{"look", 1}, {"door", 0x123}};
    t.classScripts = {1, 1, 2};
    return t;
  }();
  for (size_t start : {size_t(0), size_t(2)}) {
    const Disassembly d = DisassembleScript(ByteSpan(data, size), 1, tables, start);
    if (d.listing.empty()) std::abort();
  }
  return 0;
}
