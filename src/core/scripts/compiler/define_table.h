#pragma once
// The define table: (name, value text) pairs from `define` forms, in source order.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrane {

class DefineTable {
 public:
  // Appends a definition; a name defined twice keeps its first value.
  void Add(std::string name, std::string value) { m_entries.emplace_back(std::move(name), std::move(value)); }
  // The value of the first entry with this name, or nothing.
  const std::string* Find(std::string_view name) const {
    for (const auto& [n, v] : m_entries)
      if (n == name) return &v;
    return nullptr;
  }
  bool empty() const { return m_entries.empty(); }
  size_t size() const { return m_entries.size(); }
  void clear() { m_entries.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> m_entries;
};

}  // namespace kestrane
