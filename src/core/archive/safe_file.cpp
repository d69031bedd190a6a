#include "core/archive/safe_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/uio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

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

// `error` is the errno of the step that failed; errno holds it again while the host hears of
// it (a host may keep the reason).
bool ReportWrite(const std::filesystem::path& path, Host& host, int error) {
  errno = error;
  host.report(MessageKind::Error, "Unable to write file " + path.string() + "! " + std::strerror(error) + ".");
  return false;
}

// Writes all of `pieces`, one after the other, from `offset` (short writes are continued),
// counted as one step.
bool WriteAll(int fd, std::vector<ByteSpan> pieces, uint64_t offset, const Host& host) {
  if (StepFails(host)) return false;
  std::vector<iovec> vectors;
  for (ByteSpan piece : pieces)
    if (!piece.empty()) vectors.push_back(iovec{const_cast<uint8_t*>(piece.data()), piece.size()});
  for (size_t first = 0; first < vectors.size();) {
    const int count = int(std::min<size_t>(vectors.size() - first, IOV_MAX));
    const ssize_t n = ::pwritev(fd, &vectors[first], count, off_t(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that takes nothing: the disk is full
    if (n <= 0) return false;
    offset += uint64_t(n);
    for (size_t done = size_t(n); done > 0;) {
      const size_t step = std::min(done, vectors[first].iov_len);
      vectors[first].iov_base = static_cast<uint8_t*>(vectors[first].iov_base) + step;
      vectors[first].iov_len -= step;
      done -= step;
      if (vectors[first].iov_len == 0) ++first;
    }
  }
  return true;
}

// Creates (or empties) a file for writing.
FileDescriptor CreateFile(const std::filesystem::path& path) {
  return FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

// Cuts an open file back to `size` and flushes it; best effort, not counted.
void CutBackOpen(int fd, uint64_t size) {
  if (::ftruncate(fd, off_t(size)) == 0) (void)::fsync(fd);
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

FileDescriptor::~FileDescriptor() {
  if (m_fd >= 0) ::close(m_fd);
}

bool FlushTogether(const std::vector<WrittenFile*>& files, Host& host) {
  // Every step is counted before any flush starts, so that a planned failure always falls on
  // the same file.
  for (WrittenFile* file : files) file->flushError = StepFails(host) ? EIO : 0;
  auto flush = [&](size_t i) {
    if (files[i]->flushError == 0 && ::fsync(files[i]->fd.get()) != 0) files[i]->flushError = errno;
  };
  std::vector<std::thread> others;
  for (size_t i = 1; i < files.size(); ++i) {
    try {
      others.emplace_back(flush, i);
    } catch (const std::system_error&) {
      flush(i);  // no thread to spare: this one waits its turn
    }
  }
  if (!files.empty()) flush(0);
  for (auto& thread : others) thread.join();
  for (const WrittenFile* file : files)
    if (file->flushError != 0) return ReportWrite(file->path, host, file->flushError);
  return true;
}

std::optional<WrittenFile> AppendUnflushed(const std::filesystem::path& path, ByteSpan data, uint64_t& offset,
                                           Host& host) {
  WrittenFile file{path, FileDescriptor(::open(path.c_str(), O_RDWR | O_CLOEXEC))};
  struct stat st {};
  if (!file.fd.ok() || ::fstat(file.fd.get(), &st) != 0) {
    ReportOpen(path, host);
    return std::nullopt;
  }
  offset = uint64_t(st.st_size);
  if (WriteAll(file.fd.get(), {data}, offset, host)) return file;
  const int error = errno;
  // Nothing names the partial tail yet; cutting it off keeps the file as it was.
  CutBackOpen(file.fd.get(), offset);
  ReportWrite(path, host, error);
  return std::nullopt;
}

bool AppendToFile(const std::filesystem::path& path, ByteSpan data, uint64_t& offset, Host& host) {
  auto file = AppendUnflushed(path, data, offset, host);
  if (!file) return false;
  if (FlushTogether({&*file}, host)) return true;
  CutBackOpen(file->fd.get(), offset);
  return false;
}

void CutBack(const std::filesystem::path& path, uint64_t size) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.ok()) CutBackOpen(fd.get(), size);
}

std::optional<WrittenFile> WriteUnflushed(const std::filesystem::path& path, ByteSpan data, Host& host) {
  WrittenFile file{path, CreateFile(path)};
  if (!file.fd.ok()) {
    ReportOpen(path, host);
    return std::nullopt;
  }
  if (WriteAll(file.fd.get(), {data}, 0, host)) return file;
  ReportWrite(path, host, errno);
  return std::nullopt;
}

bool WriteNewFile(const std::filesystem::path& path, ByteSpan data, Host& host) {
  auto file = WriteUnflushed(path, data, host);
  return file && FlushTogether({&*file}, host);
}

namespace {

// Writes of 2 MiB at multiples of 2 MiB let the kernel cache the file in pages it can map
// whole: reading the new file through a mapping afterwards (the reload after a rebuild) then
// costs a fault per 2 MiB, not one per 64 KiB (page faults are dear on virtual machines).
constexpr uint64_t kWriterBatch = uint64_t(2) << 20;

}  // namespace

NewFileWriter::NewFileWriter(std::filesystem::path path, Host& host)
    : m_file{path, CreateFile(path)}, m_host(host), m_ok(m_file.fd.ok()) {
  if (!m_ok) ReportOpen(m_file.path, host);
}

// Writes the first `bytes` of the gathered pieces (the last one written may be split) and
// starts their write-back, which is not a step: it changes nothing the file holds, and the
// flush reports its errors.
bool NewFileWriter::Write(uint64_t bytes) {
  if (bytes == 0) return true;
  std::vector<ByteSpan> batch;
  size_t whole = 0;  // pieces written to their end
  for (uint64_t left = bytes; left > 0;) {
    ByteSpan& piece = m_gathered[whole];
    if (piece.size() > left) {
      batch.push_back(piece.first(size_t(left)));
      piece = piece.subspan(size_t(left));
      break;
    }
    batch.push_back(piece);
    left -= piece.size();
    ++whole;
  }
  m_gathered.erase(m_gathered.begin(), m_gathered.begin() + std::ptrdiff_t(whole));
  m_gatheredBytes -= bytes;
  if (!WriteAll(m_file.fd.get(), std::move(batch), m_written, m_host)) {
    m_ok = false;
    return ReportWrite(m_file.path, m_host, errno);
  }
  (void)::sync_file_range(m_file.fd.get(), off_t(m_written), off_t(bytes), SYNC_FILE_RANGE_WRITE);
  m_written += bytes;
  return true;
}

bool NewFileWriter::Append(ByteSpan data) {
  if (!m_ok) return false;
  if (data.empty()) return true;
  m_gathered.push_back(data);
  m_gatheredBytes += data.size();
  // Batches end at multiples of 2 MiB.
  const uint64_t end = (m_written + m_gatheredBytes) / kWriterBatch * kWriterBatch;
  return end <= m_written || Write(end - m_written);
}

bool NewFileWriter::Finish(const std::vector<WrittenFile*>& alongside) {
  if (!m_ok || !Write(m_gatheredBytes)) return false;
  std::vector<WrittenFile*> files{&m_file};
  files.insert(files.end(), alongside.begin(), alongside.end());
  return m_ok = FlushTogether(files, m_host);
}

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path temp = path;
  temp += suffix;
  return temp;
}

std::optional<WrittenFile> WriteTemporary(const std::filesystem::path& temp, ByteSpan data, Host& host) {
  auto file = WriteUnflushed(temp, data, host);
  if (!file) ::unlink(temp.c_str());
  return file;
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

std::optional<WrittenFile> WriteReplacement(const std::filesystem::path& path, ByteSpan data, Host& host) {
  return WriteTemporary(WithSuffix(path, kReplaceSuffix), data, host);
}

bool PutReplacement(const std::filesystem::path& path, Host& host, bool* renamed) {
  return PutTemporary(WithSuffix(path, kReplaceSuffix), path, host, renamed);
}

bool ReplaceFile(const std::filesystem::path& path, ByteSpan data, Host& host, bool* renamed) {
  if (renamed) *renamed = false;
  auto temp = WriteReplacement(path, data, host);
  if (!temp) return false;
  if (!FlushTogether({&*temp}, host)) {
    ::unlink(temp->path.c_str());
    return false;
  }
  return PutReplacement(path, host, renamed);
}

std::filesystem::path PendingOf(const std::filesystem::path& path) { return WithSuffix(path, kPendingSuffix); }

std::optional<WrittenFile> WritePending(const std::filesystem::path& path, ByteSpan data, Host& host) {
  return WriteTemporary(PendingOf(path), data, host);
}

bool PutPending(const std::filesystem::path& path, Host& host) { return PutTemporary(PendingOf(path), path, host, nullptr); }

bool PatchFile(const std::filesystem::path& path, uint64_t offset, ByteSpan data, Host& host) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (!fd.ok()) return ReportOpen(path, host);
  if (WriteAll(fd.get(), {data}, offset, host) && Flush(fd.get(), host)) return true;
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
  FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return ReportOpen(dir, host);
  if (!Flush(fd.get(), host)) return ReportWrite(dir, host, errno);
  return true;
}

}  // namespace kestrane
