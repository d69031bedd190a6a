/*
 * Takes options out of the argument list as they are read, so the positional arguments are simply
 * what is left over. Only the first error met is recorded.
 */
#include "cli/cli_args.h"

#include <cstdlib>

namespace kestrane::cli {

std::optional<std::string> ArgList::value(const std::string& name) {
  std::optional<std::string> found;
  for (size_t i = 0; i < m_args.size();) {
    if (m_args[i] != name) {
      ++i;
      continue;
    }
    // A name at the very end, with no value after it, is dropped and recorded as an error. The
    // loop goes on, so later copies of the name are still removed.
    if (i + 1 >= m_args.size()) {
      if (m_error.empty()) m_error = "missing value for " + name;
      m_args.erase(m_args.begin() + i);
      continue;
    }
    // Each occurrence is removed with its value, and the value found last wins.
    found = m_args[i + 1];
    m_args.erase(m_args.begin() + i, m_args.begin() + i + 2);
  }
  return found;
}

std::vector<std::string> ArgList::values(const std::string& name) {
  std::vector<std::string> all;
  while (auto v = value(name)) all.push_back(*v);
  return all;
}

bool ArgList::flag(const std::string& name) {
  bool found = false;
  for (size_t i = 0; i < m_args.size();) {
    if (m_args[i] == name) {
      found = true;
      m_args.erase(m_args.begin() + i);
    } else {
      ++i;
    }
  }
  return found;
}

std::vector<std::string> ArgList::positional() {
  for (const auto& a : m_args) {
    // A dash-led text that parses as a number, such as -5, stays positional, and so does a lone
    // "-", since one character is never taken as an option.
    if (a.size() > 1 && a[0] == '-' && !ParseNumber(a) && m_error.empty()) m_error = "unknown option " + a;
  }
  return m_args;
}

std::optional<long> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // Base 0 also accepts leading-zero octal. The end pointer must reach the string's end, so "12a"
  // is refused.
  long v = std::strtol(text.c_str(), &end, 0);
  if (*end != '\0') return std::nullopt;
  return v;
}

}  // namespace kestrane::cli
