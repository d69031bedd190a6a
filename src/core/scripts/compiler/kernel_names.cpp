#include "core/scripts/compiler/kernel_names.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"

namespace kestrane {
namespace {

// The table layout: every offset must point past the offset table and hold a name that ends
// inside the data.
std::optional<std::vector<std::string>> ParseKernelTable(ByteSpan data) {
  auto count = ReadLe16(data, 0);
  if (!count || *count == 0) return std::nullopt;
  const size_t tableEnd = 2 + 2 * size_t(*count);
  if (tableEnd > data.size()) return std::nullopt;
  std::vector<std::string> names;
  for (size_t i = 0; i < *count; ++i) {
    const size_t offset = Le16(data.data() + 2 + 2 * i);
    auto length = ReadLe16(data, offset);
    if (offset < tableEnd || !length || offset + 2 + *length > data.size()) return std::nullopt;
    names.emplace_back(reinterpret_cast<const char*>(data.data() + offset + 2), *length);
  }
  return names;
}

}  // namespace

std::vector<std::string> ParseKernelNames(ByteSpan data) {
  if (auto table = ParseKernelTable(data)) return std::move(*table);
  std::vector<std::string> names;
  std::string current;
  for (uint8_t b : data) {
    if (b == 0) {
      names.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(char(b));
    }
  }
  return names;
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
  m_names = ParseKernelNames(res.data);
  return true;
}

std::optional<int> KernelNames::FindKernel(std::string_view name) const {
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return int(i);
  return std::nullopt;
}

}  // namespace kestrane
