#include "cli/cli_host.h"

#include <iostream>

namespace kestrane::cli {

Button CliHost::report(int kind, const std::string& text) {
  // Nobody waits at a prompt: a question is printed with the answer it was given.
  const bool question = ((kind >> 4) & 0x0F) != 0;
  const std::string shown = question ? text + (answer == Button::Yes ? " (answered Yes)" : " (answered No)") : text;
  switch (LevelOf(kind)) {
    case MessageLevel::Error:
      ++errors;
      std::cerr << "error: " << shown << '\n';
      break;
    case MessageLevel::Warning: std::cerr << "warning: " << shown << '\n'; break;
    case MessageLevel::Message: std::cerr << shown << '\n'; break;
  }
  return question ? answer : Button::Ok;
}

void CliHost::status(const std::string& text) {
  if (verbose) std::cerr << text << '\n';
}

}  // namespace kestrane::cli
