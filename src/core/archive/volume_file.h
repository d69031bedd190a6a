#pragma once
// A read-only volume (or map) file, mapped into memory once when it is opened: reads at
// offsets copy from (or look at) the mapping, with no system call per read. Every read is
// checked against the file's size.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

// What tells one state of a file on disk from another: a rename over it changes the inode, an
// append the size, a write in place the modification time.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` now; nothing when it cannot be read.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

class VolumeFile {
 public:
  explicit VolumeFile(const std::filesystem::path& path);
  ~VolumeFile();
  VolumeFile(const VolumeFile&) = delete;
  VolumeFile& operator=(const VolumeFile&) = delete;

  bool isOpen() const { return m_open; }
  // The file's length in bytes (0 when it is not open).
  uint64_t size() const { return m_size; }
  // The file as it was when opened.
  const FileStamp& stamp() const { return m_stamp; }
  // The n bytes at offset, without copying; nothing when the file ends first. A mapped file
  // is measured again on its open descriptor first: pages past the end of a file another
  // program truncated would raise SIGBUS when touched.
  std::optional<ByteSpan> view(uint64_t offset, size_t n) const;
  // Reads exactly n bytes at offset into out; false when the file ends first.
  bool readAt(uint64_t offset, uint8_t* out, size_t n) const;
  std::optional<Bytes> readAt(uint64_t offset, size_t n) const;

 private:
  bool m_open = false;
  const uint8_t* m_data = nullptr;
  uint64_t m_size = 0;
  FileStamp m_stamp;
  bool m_mapped = false;
  int m_fd = -1;  // kept open while mapped, to measure the file before each read
  Bytes m_copy;  // the bytes, where the file could not be mapped
};

}  // namespace kestrane
