#pragma once
// Little-endian reading and writing of game-file integers. Every integer in game files and
// object files is little-endian. Readers check bounds; callers decide what a short read means.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrane {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Le24(const uint8_t* p) { return uint32_t(p[0] | (p[1] << 8) | (p[2] << 16)); }
inline uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Bounds-checked reads: nothing when [pos, pos + width) is not inside the data.
inline std::optional<uint16_t> ReadLe16(ByteSpan data, size_t pos) {
  if (pos > data.size() || data.size() - pos < 2) return std::nullopt;
  return Le16(data.data() + pos);
}
inline std::optional<uint32_t> ReadLe32(ByteSpan data, size_t pos) {
  if (pos > data.size() || data.size() - pos < 4) return std::nullopt;
  return Le32(data.data() + pos);
}

inline void PutLe16(Bytes& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void PutLe32(Bytes& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}
inline void SetLe16(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

}  // namespace kestrane
