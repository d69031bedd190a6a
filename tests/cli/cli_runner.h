#pragma once
// Runs the real kestrane-cli (built beside the tests) and captures its exit status and output.
#include <filesystem>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs kestrane-cli with `args` (no shell is involved in how arguments are split); stdout and
// stderr are kept in files under `scratch`.
CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& scratch);

// A whole file as text and as bytes (empty when missing).
std::string Slurp(const std::filesystem::path& path);
Bytes SlurpBytes(const std::filesystem::path& path);

}  // namespace kestrane::test
