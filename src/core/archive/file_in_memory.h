#pragma once
// A file read whole into memory of its own, with one read, for copying pieces of it elsewhere
// (the rebuild). The memory is asked for in 2 MiB pages: touching a file's bytes through a
// mapping of it costs a page fault per 64 KiB or less, dear on virtual machines, where a copy
// into huge pages costs one per 2 MiB.
#include <cstddef>
#include <filesystem>
#include <memory>

#include "core/bytes.h"

namespace kestrane {

class FileInMemory {
 public:
  // Reads the file at `path`; null when it cannot be opened or read.
  static std::unique_ptr<FileInMemory> Read(const std::filesystem::path& path);
  ~FileInMemory();
  FileInMemory(const FileInMemory&) = delete;
  FileInMemory& operator=(const FileInMemory&) = delete;

  ByteSpan bytes() const { return ByteSpan(m_data, m_size); }

 private:
  FileInMemory(void* region, size_t regionSize, uint8_t* data) : m_region(region), m_regionSize(regionSize), m_data(data) {}

  void* m_region;
  size_t m_regionSize;
  uint8_t* m_data;
  size_t m_size = 0;
};

}  // namespace kestrane
