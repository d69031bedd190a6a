#pragma once
// The bytes a save will leave in one volume, worked out in memory before anything is written:
// the file's old length, and its final bytes from the first position the save changes. The
// bytes below the old length are rewritten in place; those past it are appended.
#include <filesystem>
#include <optional>

#include "core/bytes.h"

namespace kestrane {

class VolumeImage {
 public:
  VolumeImage(std::filesystem::path path, uint64_t oldLength)
      : m_path(std::move(path)), m_oldLength(oldLength), m_start(oldLength) {}

  const std::filesystem::path& path() const { return m_path; }
  uint64_t oldLength() const { return m_oldLength; }
  // The length the volume will have.
  uint64_t length() const { return m_start + m_bytes.size(); }

  // The 16-bit value at `position` as the volume will hold it; nothing past its end.
  std::optional<uint16_t> Le16At(uint64_t position) const;
  // Puts `data` at `position` (at most the current length); false when the file cannot be read.
  bool Write(uint64_t position, ByteSpan data);

  // The bytes written over the old content (from `patchStart()`), and those appended after it.
  uint64_t patchStart() const { return m_start; }
  ByteSpan patch() const { return ByteSpan(m_bytes).first(size_t(m_oldLength - m_start)); }
  ByteSpan appended() const { return ByteSpan(m_bytes).subspan(size_t(m_oldLength - m_start)); }

 private:
  std::filesystem::path m_path;
  uint64_t m_oldLength;
  uint64_t m_start;  // the position of m_bytes[0]
  Bytes m_bytes;
};

}  // namespace kestrane
