#include "core/scripts/compiler/symbols.h"

namespace kestrane {

std::optional<VarRef> VariableTables::Find(std::string_view name) const {
  for (VarKind kind : {VarKind::Global, VarKind::Local, VarKind::Temp, VarKind::Param}) {
    const auto& table = of(kind);
    for (size_t i = 0; i < table.size(); ++i)
      if (!table[i].name.empty() && table[i].name == name) return VarRef{kind, int(i)};
  }
  if (name == "global") return VarRef{VarKind::Global, 0};
  if (name == "local") return VarRef{VarKind::Local, 0};
  if (name == "temp") return VarRef{VarKind::Temp, 0};
  if (name == "param" || name == "paramTotal") return VarRef{VarKind::Param, 0};
  return std::nullopt;
}

}  // namespace kestrane
