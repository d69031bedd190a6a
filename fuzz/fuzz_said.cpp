// Any text after a said literal's opening quote, compiled again and again as a script's said
// strings are: each literal either ends in 0xFF in the said block or reports one error, and
// the block never passes its limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/scripts/compiler/compilation.h"
#include "core/scripts/compiler/said_spec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  Compilation c(std::string(reinterpret_cast<const char*>(data), size), "said.sc", {});
  c.words.LoadFromWords({{"look", 0x001}, {"door", 0x123}, {"open", 0x002}, {"a", 0x9FF}});
  for (;;) {
    const size_t before = c.saidBlock.size();
    const auto offset = CompileSaid(c);
    if (!offset) break;
    if (size_t(*offset) != before || c.saidBlock.empty() || c.saidBlock.back() != 0xFF) std::abort();
  }
  size_t errors = 0;
  for (const auto& line : c.messages.lines())
    if (line.kind == CompileMessageKind::NumberedError || line.kind == CompileMessageKind::PlainError) ++errors;
  if (errors != 1 || c.saidBlock.size() > kMaxBlock) std::abort();
  return 0;
}
