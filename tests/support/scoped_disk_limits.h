#pragma once
// A failing disk within the test process itself, for as long as a scope lasts: permission bits
// that hold for root too, and a file-size limit that stops a write part-way. For windows that
// must save on the thread that shows them (a forked child cannot drive them).
#include <cstdint>
#include <sys/resource.h>

namespace kestrane::test {

// Takes the rights to override permission bits out of this thread's effective set, keeping them
// permitted so that the destructor raises them again.
class ScopedObeyPermissions {
 public:
  ScopedObeyPermissions();
  ~ScopedObeyPermissions();
  ScopedObeyPermissions(const ScopedObeyPermissions&) = delete;
  ScopedObeyPermissions& operator=(const ScopedObeyPermissions&) = delete;

 private:
  bool m_dropped = false;
};

// No file grows past `bytes` (a write past it fails with EFBIG rather than raising SIGXFSZ).
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(uint64_t bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int) = nullptr;
};

}  // namespace kestrane::test
