#include "core/archive/file_in_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "core/archive/safe_file.h"

namespace kestrane {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

size_t RoundUp(size_t n, size_t unit) { return (n + unit - 1) / unit * unit; }

}  // namespace

std::unique_ptr<FileInMemory> FileInMemory::Read(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!fd.ok() || ::fstat(fd.get(), &st) != 0) return nullptr;
  const size_t size = size_t(st.st_size);
  // Huge pages need 2 MiB alignment: the region has room to align the start.
  const size_t regionSize = RoundUp(size, kHugePage) + kHugePage;
  void* region = ::mmap(nullptr, regionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return nullptr;
  auto* data = reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(region), kHugePage));
  std::unique_ptr<FileInMemory> file(new FileInMemory(region, regionSize, data));
  (void)::madvise(data, RoundUp(size, kHugePage), MADV_HUGEPAGE);  // a wish; small pages work too
  while (file->m_size < size) {
    const ssize_t n = ::pread(fd.get(), data + file->m_size, size - file->m_size, off_t(file->m_size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return nullptr;
    if (n == 0) break;  // cut short since it was measured: what is left is the file
    file->m_size += size_t(n);
  }
  return file;
}

FileInMemory::~FileInMemory() { ::munmap(m_region, m_regionSize); }

}  // namespace kestrane
