#include "core/scripts/compiler/kernel_names.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/textvocab/vocab_tables.h"

namespace kestrane {
std::vector<std::string> ReadKernelNames(ByteSpan data) {
  NameTable table = ParseKernelNameTable(data);
  if (table.complete && !table.names.empty()) return std::move(table.names);
  return ParseKernelNames(data).names;
}

bool KernelNames::LoadKernelNames(const std::string& gamePath, CompileMessages& messages) {
  GameResource res = LoadGameResource(gamePath, RtVocab, 999);
  if (res.status == GameResource::Status::NotFound) {
    messages.PlainError("Unable to load file: vocab.999!");
    return false;
  }
  if (res.status == GameResource::Status::Invalid) {
    messages.PlainError("Invalid SCI header in vocab.999!");
    return false;
  }
  m_names = ReadKernelNames(res.data);
  return true;
}

std::optional<int> KernelNames::FindKernel(std::string_view name) const {
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return int(i);
  return std::nullopt;
}

}  // namespace kestrane
