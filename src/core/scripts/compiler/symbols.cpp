/*
 * Keeps four variable tables, each with a name index, and Find resolves an identifier against them
 * in the order globals, locals, temps, params.
 */
#include "core/scripts/compiler/symbols.h"

namespace kestrane {

size_t VariableTables::Add(VarKind kind, const std::string& name, uint16_t value, size_t slots) {
  auto& table = m_tables[size_t(kind)];
  const size_t first = table.size();
  table.push_back({name, value});
  // An array's later slots are default Variables with empty names. For example, Add(Local, "a", 0,
  // 3) on a table of size 5 fills slots 5 to 7 and returns 5.
  table.resize(first + slots);
  // try_emplace keeps an existing entry, so a repeated name still resolves to its lowest index.
  if (!name.empty()) m_index[size_t(kind)].try_emplace(name, int(first));
  return first;
}

void VariableTables::Clear(VarKind kind) {
  m_tables[size_t(kind)].clear();
  m_index[size_t(kind)].clear();
}

std::optional<VarRef> VariableTables::Find(std::string_view name) const {
  for (VarKind kind : {VarKind::Global, VarKind::Local, VarKind::Temp, VarKind::Param}) {
    const auto& index = m_index[size_t(kind)];
    if (auto it = index.find(name); it != index.end()) return VarRef{kind, it->second};
  }
  // The reserved names are checked after the indexes, so a declared variable with one of these
  // names shadows it.
  if (name == "global") return VarRef{VarKind::Global, 0};
  if (name == "local") return VarRef{VarKind::Local, 0};
  if (name == "temp") return VarRef{VarKind::Temp, 0};
  if (name == "param" || name == "paramTotal") return VarRef{VarKind::Param, 0};
  return std::nullopt;
}

}  // namespace kestrane
