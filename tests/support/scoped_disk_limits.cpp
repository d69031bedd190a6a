#include "support/scoped_disk_limits.h"

#include <linux/capability.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestrane::test {

namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Sets or clears the overriding capabilities in the effective set; false when the system refused.
bool SetEffectiveOverrides(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (int cap : kOverrides) {
    const uint32_t bit = 1u << (cap % 32);
    // Only what is permitted can be raised again.
    if (on) data[cap / 32].effective |= data[cap / 32].permitted & bit;
    else data[cap / 32].effective &= ~bit;
  }
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ScopedObeyPermissions::ScopedObeyPermissions() : m_dropped(SetEffectiveOverrides(false)) {}
ScopedObeyPermissions::~ScopedObeyPermissions() {
  if (m_dropped) SetEffectiveOverrides(true);
}

ScopedFileSizeLimit::ScopedFileSizeLimit(uint64_t bytes) {
  m_oldHandler = signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &m_old);
  const rlimit limit{rlim_t(bytes), m_old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}
ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &m_old);
  signal(SIGXFSZ, m_oldHandler);
}

}  // namespace kestrane::test
