#pragma once
// The CLI's host: errors and warnings go to stderr as "error: ..." / "warning: ...", other
// messages to stderr as they are; questions are answered from the verb's flags, and printed with
// that answer.
#include "core/host.h"

namespace kestrane::cli {

class CliHost : public Host {
 public:
  Button report(int kind, const std::string& text) override;
  void status(const std::string& text) override;
  // The answer to yes/no questions (default: Yes).
  Button answer = Button::Yes;
  bool verbose = false;  // print status texts
  int errors = 0;
};

}  // namespace kestrane::cli
