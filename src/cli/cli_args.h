#pragma once
// A small argument list for the verbs: options are taken out by name, what remains is the
// positional arguments. Unknown options are an error.
#include <optional>
#include <string>
#include <vector>

namespace kestrane::cli {

class ArgList {
 public:
  ArgList(std::vector<std::string> args) : m_args(std::move(args)) {}

  // Takes "--name VALUE" (last one wins); nothing when absent. A missing value is an error.
  std::optional<std::string> value(const std::string& name);
  // Takes every "--name VALUE".
  std::vector<std::string> values(const std::string& name);
  // Takes "--name" alone.
  bool flag(const std::string& name);
  // What remains, in order; an error when an option is left over.
  std::vector<std::string> positional();

  // The first problem met ("missing value for --volume", "unknown option --x"), or empty.
  const std::string& error() const { return m_error; }

 private:
  std::vector<std::string> m_args;
  std::string m_error;
};

// Parses a whole decimal or 0x-hex number; nothing for anything else.
std::optional<long> ParseNumber(const std::string& text);

}  // namespace kestrane::cli
