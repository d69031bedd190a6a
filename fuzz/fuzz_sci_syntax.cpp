// Any bytes as script source for the highlighter, split into lines at line feeds with the range
// carried from line to line: the scanner must read only inside each line, and its tokens must
// tile the line exactly (no gap, no overlap, none empty).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/scripts/sci_syntax.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SciRange range = SciRange::Normal;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    SciLineScanner scanner(line, range);
    size_t next = 0;
    for (SciToken token; scanner.next(token); next += token.length)
      if (token.pos != next || token.length == 0 || token.length > line.size() - next) std::abort();
    if (next != line.size()) std::abort();
    range = scanner.range();
    start = end + 1;
  }
  return 0;
}
