#include "core/archive/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrane {

namespace {

// Counts one disk-changing step against the host's plan; true when the plan says this one fails.
bool StepFails(const Host& host) {
  FileFaults* faults = host.fileFaults;
  if (!faults) return false;
  ++faults->count;
  if (faults->failAt != 0 && faults->count == faults->failAt) {
    errno = EIO;
    return true;
  }
  return false;
}

bool ReportOpen(const std::filesystem::path& path, Host& host) {
  host.report(MessageKind::Error, "Unable to open file " + path.string() + "!");
  return false;
}

// `error` is the errno of the step that failed.
bool ReportWrite(const std::filesystem::path& path, Host& host, int error) {
  host.report(MessageKind::Error, "Unable to write file " + path.string() + "! " + std::strerror(error) + ".");
  return false;
}

// Closes the descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  bool ok() const { return m_fd >= 0; }

 private:
  int m_fd;
};

// Writes all of `data` at `offset` (short writes are continued), counted as one step.
bool WriteAll(int fd, ByteSpan data, uint64_t offset, const Host& host) {
  if (StepFails(host)) return false;
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that takes nothing: the disk is full
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

bool Flush(int fd, const Host& host) {
  if (StepFails(host)) return false;
  return ::fsync(fd) == 0;
}

}  // namespace

std::optional<uint64_t> FileSize(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return uint64_t(st.st_size);
}

bool AppendToFile(const std::filesystem::path& path, ByteSpan data, uint64_t& offset, Host& host) {
  Fd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (!fd.ok()) return ReportOpen(path, host);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return ReportOpen(path, host);
  offset = uint64_t(st.st_size);
  if (WriteAll(fd.get(), data, offset, host) && Flush(fd.get(), host)) return true;
  const int error = errno;
  // Nothing names the partial tail yet; cutting it off keeps the volume as it was.
  if (::ftruncate(fd.get(), off_t(offset)) == 0) (void)::fsync(fd.get());
  return ReportWrite(path, host, error);
}

void CutBack(const std::filesystem::path& path, uint64_t size) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.ok() && ::ftruncate(fd.get(), off_t(size)) == 0) (void)::fsync(fd.get());
}

bool WriteNewFile(const std::filesystem::path& path, ByteSpan data, Host& host) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd.ok()) return ReportOpen(path, host);
  if (WriteAll(fd.get(), data, 0, host) && Flush(fd.get(), host)) return true;
  return ReportWrite(path, host, errno);
}

namespace {

// Writes of 2 MiB at multiples of 2 MiB let the kernel cache the file in pages it can map
// whole: reading the new file through a mapping afterwards (the reload after a rebuild) then
// costs a fault per 2 MiB, not one per 64 KiB (page faults are dear on virtual machines).
constexpr size_t kWriterBuffer = size_t(2) << 20;

}  // namespace

NewFileWriter::NewFileWriter(std::filesystem::path path, Host& host)
    : m_path(std::move(path)), m_host(host), m_fd(::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)),
      m_ok(m_fd >= 0) {
  if (m_ok) {
    m_buffer.reserve(kWriterBuffer);
  } else {
    ReportOpen(m_path, host);
  }
}

NewFileWriter::~NewFileWriter() {
  if (m_fd >= 0) ::close(m_fd);
}

bool NewFileWriter::WriteBuffer() {
  if (!m_ok) return false;
  if (!WriteAll(m_fd, m_buffer, m_written, m_host)) return m_ok = ReportWrite(m_path, m_host, errno);
  m_written += m_buffer.size();
  m_buffer.clear();
  return true;
}

bool NewFileWriter::Append(ByteSpan data) {
  while (m_ok && !data.empty()) {
    const size_t n = std::min(data.size(), kWriterBuffer - m_buffer.size());
    m_buffer.insert(m_buffer.end(), data.begin(), data.begin() + std::ptrdiff_t(n));
    data = data.subspan(n);
    if (m_buffer.size() == kWriterBuffer) WriteBuffer();
  }
  return m_ok;
}

bool NewFileWriter::Finish() {
  if (!WriteBuffer()) return false;
  if (!Flush(m_fd, m_host)) return m_ok = ReportWrite(m_path, m_host, errno);
  return true;
}

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path temp = path;
  temp += suffix;
  return temp;
}

bool WriteTemporary(const std::filesystem::path& temp, ByteSpan data, Host& host) {
  if (WriteNewFile(temp, data, host)) return true;
  ::unlink(temp.c_str());
  return false;
}

// Renames `temp` over `path`, keeping the old file's permissions, and flushes the folder.
bool PutTemporary(const std::filesystem::path& temp, const std::filesystem::path& path, Host& host, bool* renamed) {
  if (renamed) *renamed = false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) (void)::chmod(temp.c_str(), st.st_mode & 07777);
  if (!RenameFile(temp, path, host)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (renamed) *renamed = true;
  return SyncFolder(path.parent_path(), host);
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, ByteSpan data, Host& host, bool* renamed) {
  if (renamed) *renamed = false;
  const auto temp = WithSuffix(path, kReplaceSuffix);
  return WriteTemporary(temp, data, host) && PutTemporary(temp, path, host, renamed);
}

std::filesystem::path PendingOf(const std::filesystem::path& path) { return WithSuffix(path, kPendingSuffix); }

bool WritePending(const std::filesystem::path& path, ByteSpan data, Host& host) {
  return WriteTemporary(PendingOf(path), data, host);
}

bool PutPending(const std::filesystem::path& path, Host& host) { return PutTemporary(PendingOf(path), path, host, nullptr); }

bool PatchFile(const std::filesystem::path& path, uint64_t offset, ByteSpan data, Host& host) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (!fd.ok()) return ReportOpen(path, host);
  if (WriteAll(fd.get(), data, offset, host) && Flush(fd.get(), host)) return true;
  return ReportWrite(path, host, errno);
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, Host& host) {
  if (StepFails(host) || ::rename(from.c_str(), to.c_str()) != 0) return ReportWrite(to, host, errno);
  return true;
}

bool RemoveFile(const std::filesystem::path& path, Host& host) {
  if (StepFails(host) || (::unlink(path.c_str()) != 0 && errno != ENOENT)) {
    host.report(MessageKind::Error, "Unable to delete file " + path.string() + "!");
    return false;
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder, Host& host) {
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return ReportOpen(dir, host);
  if (!Flush(fd.get(), host)) return ReportWrite(dir, host, errno);
  return true;
}

}  // namespace kestrane
