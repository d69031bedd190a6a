// kestrane-cli list GAME [--json]: the catalogue in catalogue order (types 0..27, each in map order).
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "cli/verbs.h"
#include "core/archive/resource_types.h"

namespace kestrane::cli {

int VerbList(ArgList& args, CliHost& host) {
  static const char* kUsage = "list GAME [--json]";
  const bool json = args.flag("--json");
  const auto pos = args.positional();
  if (!args.error().empty() || pos.size() != 1) return UsageError(host, args.error().empty() ? "expected GAME" : args.error(), kUsage);
  auto game = OpenGame(pos[0], host);
  if (!game) return 1;

  const ResourceCatalogue& cat = game->catalogue();
  // Stays true until an entry is printed. It picks each entry's separator and the closing: an
  // empty catalogue gives "[]" and any other gives "[", the entries, then "]".
  bool first = true;
  if (json) std::cout << "[";
  else std::cout << "Resource         Volume     Offset  Method    Packed  Unpacked\n";
  // Types run from 0 to kMapTypeCount-1, and each type's entries are followed through head and
  // next.
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (const ResourceEntry* e = cat.head(t); e; e = e->next) {
      if (json) {
        std::cout << (first ? "\n" : ",\n") << "  {\"type\": " << int(e->type) << ", \"number\": " << e->number
                  << ", \"volume\": " << int(e->volume) << ", \"offset\": " << e->offset << ", \"method\": " << e->method
                  << ", \"packed\": " << e->packedSize << ", \"unpacked\": " << e->unpackedSize << "}";
      } else {
        char line[160];
        // The field widths line up under the header. A line longer than the 160-byte buffer is cut
        // short by snprintf. The name uses the loop's t, while the JSON form writes e->type.
        std::snprintf(line, sizeof line, "%-16s %6d %10u %7d %9u %9u\n", ResourceName(t, e->number).c_str(),
                      int(e->volume), e->offset, int(e->method), e->packedSize, e->unpackedSize);
        std::cout << line;
      }
      first = false;
    }
  }
  if (json) std::cout << (first ? "]\n" : "\n]\n");
  return 0;
}

}  // namespace kestrane::cli
