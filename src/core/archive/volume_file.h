#pragma once
// A read-only volume (or map) file opened once and read at offsets; every read is checked.
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

class VolumeFile {
 public:
  explicit VolumeFile(const std::filesystem::path& path) : m_file(std::fopen(path.c_str(), "rb")) {}
  ~VolumeFile() {
    if (m_file) std::fclose(m_file);
  }
  VolumeFile(const VolumeFile&) = delete;
  VolumeFile& operator=(const VolumeFile&) = delete;

  bool isOpen() const { return m_file != nullptr; }
  // The file's length in bytes (0 when it is not open).
  uint64_t size() {
    if (!m_file || std::fseek(m_file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(m_file);
    return end < 0 ? 0 : uint64_t(end);
  }
  // Reads exactly n bytes at offset into out; false when the file ends first.
  bool readAt(uint64_t offset, uint8_t* out, size_t n) {
    if (!m_file || std::fseek(m_file, long(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, n, m_file) == n;
  }
  std::optional<Bytes> readAt(uint64_t offset, size_t n) {
    Bytes b(n);
    if (!readAt(offset, b.data(), n)) return std::nullopt;
    return b;
  }

 private:
  std::FILE* m_file;
};

}  // namespace kestrane
