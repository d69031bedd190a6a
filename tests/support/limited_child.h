#pragma once
// Running a piece of work in a forked child process under the limits a failing disk sets: a
// file-size limit (RLIMIT_FSIZE, as `ulimit -f` sets it) that stops a write part-way, and the
// loss of the root user's right to write where the permission bits say no, so a read-only
// folder is read-only even for root. The parent gets the outcome and the messages back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/bytes.h"

namespace kestrane::test {

struct ChildLimits {
  std::optional<uint64_t> fileSize;  // bytes no file may grow past
  bool obeyPermissions = false;      // drop the capabilities that override permission bits
};

struct ChildOutcome {
  bool finished = false;  // the child ran the work to its end
  bool ok = false;        // what the work returned
  std::string messages;   // what it reported, one per line
  int status = 0;         // the child's wait status, for a failure message
};

// The work returns its success and the messages it reported.
using ChildWork = std::function<bool(std::string& messages)>;

ChildOutcome RunInChild(const ChildLimits& limits, const ChildWork& work);

// Takes write permission away from the folder (and, with `files`, from every file in it), or
// gives it back.
void SetReadOnly(const std::filesystem::path& folder, bool files, bool readOnly);

// Every regular file in a folder, by name, with its bytes.
std::map<std::string, Bytes> FolderFiles(const std::filesystem::path& folder);

}  // namespace kestrane::test
