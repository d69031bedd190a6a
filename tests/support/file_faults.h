#pragma once
// A plan of disk-step failures for the writes made on behalf of one host, for as long as a
// scope lasts.
#include "core/archive/safe_file.h"
#include "core/host.h"

namespace kestrane::test {

// While it lives, the writes reporting to `host` count their disk steps and the `failAt`th
// one (from 1; 0 for none) fails once.
class ScopedFileFaults {
 public:
  explicit ScopedFileFaults(Host& host, int failAt = 0) : m_host(host) {
    m_faults.failAt = failAt;
    host.fileFaults = &m_faults;
  }
  ~ScopedFileFaults() { m_host.fileFaults = nullptr; }
  ScopedFileFaults(const ScopedFileFaults&) = delete;
  ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;

  // The steps counted so far.
  int steps() const { return m_faults.count; }

 private:
  Host& m_host;
  FileFaults m_faults;
};

}  // namespace kestrane::test
