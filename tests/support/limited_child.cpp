/*
 * Forks a child that limits itself, runs the work and pipes the work's messages back; the parent
 * collects them and judges the result from the exit status, where 0 and 1 carry the work's answer
 * and 3 marks a limit the child could not set. Write permission and folder contents are handled by
 * two plain filesystem helpers.
 */
#include "support/limited_child.h"

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/archive/game.h"

namespace kestrane::test {

namespace {

void DropPermissionOverrides() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // Clearing permitted as well as effective means the work cannot raise them again; capability
    // cap lives in word cap / 32, bit cap % 32.
    data[cap / 32].effective &= ~(1u << (cap % 32));
    data[cap / 32].permitted &= ~(1u << (cap % 32));
  }
  if (syscall(SYS_capset, &header, data) != 0) _exit(3);
}

void ApplyLimits(const ChildLimits& limits) {
  if (limits.fileSize) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    // Soft and hard limits are both set, so the child cannot lift its own limit.
    const rlimit limit{rlim_t(*limits.fileSize), rlim_t(*limits.fileSize)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
  }
  if (limits.obeyPermissions) DropPermissionOverrides();
}

}  // namespace

ChildOutcome RunInChild(const ChildLimits& limits, const ChildWork& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(fds[0]);
    ApplyLimits(limits);
    std::string messages;
    const bool ok = work(messages);
    for (size_t done = 0; done < messages.size();) {
      const ssize_t n = write(fds[1], messages.data() + done, messages.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    // Messages go out only after the work returns; _exit skips the atexit handlers and static
    // destructors copied from the parent.
    _exit(ok ? 0 : 1);
  }
  // Until the parent's own write end is closed, its read would never see end of file.
  close(fds[1]);
  ChildOutcome outcome;
  char buffer[4096];
  // Reading to end of file before waitpid keeps a child with more than a pipe's worth of messages
  // from blocking in write forever.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) outcome.messages.append(buffer, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.status = status;
  outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
  outcome.ok = outcome.finished && WEXITSTATUS(status) == 0;
  return outcome;
}

void SetReadOnly(const std::filesystem::path& folder, bool files, bool readOnly) {
  using std::filesystem::perms;
  const auto change = readOnly ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add;
  // Write is taken from owner, group and others but given back to the owner only.
  const perms bits = readOnly ? perms::owner_write | perms::group_write | perms::others_write : perms::owner_write;
  if (files) {
    for (const auto& item : std::filesystem::directory_iterator(folder))
      if (item.is_regular_file()) std::filesystem::permissions(item.path(), bits, change);
  }
  std::filesystem::permissions(folder, bits, change);
}

std::map<std::string, Bytes> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, Bytes> files;
  // A file that cannot be read maps to empty bytes, and subfolders are not entered.
  for (const auto& item : std::filesystem::directory_iterator(folder))
    if (item.is_regular_file()) files[item.path().filename().string()] = ReadWholeFile(item.path()).value_or(Bytes{});
  return files;
}

}  // namespace kestrane::test
