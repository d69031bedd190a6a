#pragma once
// Kernel function names (vocab.999), in kernel number order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {

// Kernel names from vocab.999 in either layout a game may have: the count-and-offsets table
// (a 16-bit count, one offset per kernel, at each a 16-bit length and the characters; SCI0
// games) when the data parses as one, otherwise consecutive NUL-terminated names (one name per
// NUL byte; characters after the last NUL are no name).
std::vector<std::string> ReadKernelNames(ByteSpan data);

class KernelNames {
 public:
  // Reads vocab.999 from the game: none is the error "Unable to load file: vocab.999!", a
  // damaged stand-alone header "Invalid SCI header in vocab.999!"; both fail.
  bool LoadKernelNames(const std::string& gamePath, CompileMessages& messages);
  void LoadFromNames(std::vector<std::string> names) { m_names = std::move(names); }
  // The number of the first kernel with exactly this name.
  std::optional<int> FindKernel(std::string_view name) const;
  const std::vector<std::string>& names() const { return m_names; }

 private:
  std::vector<std::string> m_names;
};

}  // namespace kestrane
