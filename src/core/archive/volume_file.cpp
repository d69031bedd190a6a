/*
 * Opens a file read-only and gives bounds-checked reads of its bytes. A non-empty regular file is
 * mapped with mmap and its descriptor kept. Anything else (an empty file, a pipe, a failed
 * mapping) is read whole into m_copy and the descriptor is closed. Both readAt forms copy from
 * what view returns, so view is the one check every read passes.
 */
#include "core/archive/volume_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace kestrane {

namespace {

FileStamp Stamp(const struct stat& st) {
  // Modification time in nanoseconds: 3 s and 7 ns give 3'000'000'007.
  return FileStamp{uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                   int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Reads the whole file from `fd` (a file that cannot be mapped, such as a pipe or a special
// file system's); false when a read fails.
bool ReadAll(int fd, Bytes& out) {
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    out.insert(out.end(), buffer, buffer + n);
  }
}

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return Stamp(st);
}

VolumeFile::VolumeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    m_stamp = Stamp(st);
    m_size = uint64_t(st.st_size);
    // mmap rejects a length of zero, so an empty file counts as open with no data.
    if (m_size == 0) {
      m_open = true;
    } else if (void* p = ::mmap(nullptr, size_t(m_size), PROT_READ, MAP_PRIVATE, fd, 0); p != MAP_FAILED) {
      m_data = static_cast<const uint8_t*>(p);
      m_mapped = m_open = true;
    }
  }
  // Reached for files that are not regular or could not be mapped; m_size is replaced by what was
  // actually read.
  if (!m_open && ReadAll(fd, m_copy)) {
    m_data = m_copy.data();
    m_size = m_copy.size();
    m_open = true;
  }
  if (m_mapped) {
    m_fd = fd;
  } else {
    ::close(fd);
  }
}

VolumeFile::~VolumeFile() {
  if (m_mapped) ::munmap(const_cast<uint8_t*>(m_data), size_t(m_size));
  if (m_fd >= 0) ::close(m_fd);
}

std::optional<ByteSpan> VolumeFile::view(uint64_t offset, size_t n) const {
  // Testing offset first keeps m_size - offset from wrapping: size 100, offset 90, n 20 gives 20 >
  // 10, so nothing.
  if (offset > m_size || n > m_size - offset) return std::nullopt;
  if (m_mapped) {
    struct stat st;
    if (::fstat(m_fd, &st) != 0 || offset + n > uint64_t(st.st_size)) return std::nullopt;
  }
  return ByteSpan(m_data + offset, n);
}

bool VolumeFile::readAt(uint64_t offset, uint8_t* out, size_t n) const {
  const auto bytes = view(offset, n);
  if (!bytes) return false;
  std::copy(bytes->begin(), bytes->end(), out);
  return true;
}

std::optional<Bytes> VolumeFile::readAt(uint64_t offset, size_t n) const {
  const auto bytes = view(offset, n);
  if (!bytes) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

}  // namespace kestrane
