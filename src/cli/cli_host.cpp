#include "cli/cli_host.h"

#include <iostream>

namespace kestrane::cli {

Button CliHost::report(int kind, const std::string& text) {
  switch (LevelOf(kind)) {
    case MessageLevel::Error:
      ++errors;
      std::cerr << "error: " << text << '\n';
      break;
    case MessageLevel::Warning: std::cerr << "warning: " << text << '\n'; break;
    case MessageLevel::Message: std::cerr << text << '\n'; break;
  }
  return ((kind >> 4) & 0x0F) == 0 ? Button::Ok : answer;
}

void CliHost::status(const std::string& text) {
  if (verbose) std::cerr << text << '\n';
}

}  // namespace kestrane::cli
