#include "core/scripts/compiler/pseudo_properties.h"

#include <array>
#include <utility>

namespace kestrane {

std::optional<int> PseudoPropertyOffset(std::string_view name) {
  // The object's address is its `species` field; the header words before it hold the block
  // size, the locals offset, the function area offset and the property count.
  static constexpr std::array<std::pair<std::string_view, int>, 9> kFields = {{
      {"objectType", -12},
      {"objectSize", -10},
      {"objectLocal", -6},
      {"objectFunctionArea", -4},
      {"objectTotalProperties", -2},
      {"objectSpecies", 0},
      {"objectSuperclass", 2},
      {"objectInfo", 4},
      {"objectName", 6},
  }};
  for (const auto& [field, offset] : kFields)
    if (field == name) return offset;
  return std::nullopt;
}

}  // namespace kestrane
