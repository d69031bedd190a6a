/*
 * Loads the kernel names from vocab.999 and looks them up by name; a kernel's number is its index
 * in the name list.
 */
#include "core/scripts/compiler/kernel_names.h"

#include "core/scripts/compiler/game_resource.h"
#include "core/textvocab/vocab_tables.h"

namespace kestrane {
std::vector<std::string> ReadKernelNames(ByteSpan data) {
  NameTable table = ParseKernelNameTable(data);
  // The table layout is used only when it parsed completely and gave at least one name; otherwise
  // the data is read as NUL-terminated names.
  if (table.complete && !table.names.empty()) return std::move(table.names);
  return ParseKernelNames(data).names;
}

bool KernelNames::LoadKernelNames(const std::string& gamePath, CompileMessages& messages) {
  const auto data = LoadTableVocab(gamePath, 999, "Unable to load file: vocab.999!", messages);
  if (!data) return false;
  m_names = ReadKernelNames(*data);
  return true;
}

std::optional<int> KernelNames::FindKernel(std::string_view name) const {
  // A linear search; when names are duplicated, the lowest number is returned.
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return int(i);
  return std::nullopt;
}

}  // namespace kestrane
