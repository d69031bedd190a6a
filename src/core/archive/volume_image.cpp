/*
 * Keeps the volume's bytes from m_start onward in memory and reads anything below m_start from the
 * file on disk when needed. Write moves m_start down, so m_bytes always stays one contiguous run
 * up to the new length.
 */
#include "core/archive/volume_image.h"

#include <fstream>

namespace kestrane {

namespace {

std::optional<Bytes> ReadRange(const std::filesystem::path& path, uint64_t from, uint64_t to) {
  Bytes out(size_t(to - from));
  std::ifstream in(path, std::ios::binary);
  if (!in.seekg(std::streamoff(from)) || !in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size())))
    return std::nullopt;
  return out;
}

}  // namespace

std::optional<uint16_t> VolumeImage::Le16At(uint64_t position) const {
  if (position + 2 > length()) return std::nullopt;
  uint8_t b[2];
  for (uint64_t i = 0; i < 2; ++i) {
    const uint64_t at = position + i;
    // A value can straddle m_start, with one byte coming from disk and the other from memory.
    if (at >= m_start) {
      b[i] = m_bytes[size_t(at - m_start)];
    } else {
      auto byte = ReadRange(m_path, at, at + 1);
      if (!byte) return std::nullopt;
      b[i] = (*byte)[0];
    }
  }
  return Le16(b);
}

bool VolumeImage::Write(uint64_t position, ByteSpan data) {
  if (position > length()) return false;
  if (position < m_start) {
    // With m_start 1000, a write at 990 loads bytes 990 to 999 first, then m_start becomes 990.
    auto old = ReadRange(m_path, position, m_start);
    if (!old) return false;
    m_bytes.insert(m_bytes.begin(), old->begin(), old->end());
    m_start = position;
  }
  const size_t at = size_t(position - m_start);
  if (m_bytes.size() < at + data.size()) m_bytes.resize(at + data.size());
  std::copy(data.begin(), data.end(), m_bytes.begin() + std::ptrdiff_t(at));
  return true;
}

}  // namespace kestrane
