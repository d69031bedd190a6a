#pragma once
// Deterministic sample inputs for compression round trips.
#include <cstdint>
#include <string>

#include "core/bytes.h"

namespace kestrane::test {

// Bytes from a fixed-seed generator, drawn from the first `alphabet` byte values (a small
// alphabet repeats, a full one barely compresses).
inline Bytes NoiseBytes(size_t size, uint32_t seed, int alphabet = 256) {
  Bytes out(size);
  uint32_t x = seed * 2654435761u + 1;
  for (auto& b : out) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    b = uint8_t((x >> 8) % uint32_t(alphabet));
  }
  return out;
}

// Repeated English-like text of the given size.
inline Bytes SampleText(size_t size) {
  static const std::string kText =
      "You are standing in a small room. There is a door to the north and a window to the "
      "east. A brass lamp lies on the table, next to a dusty old book. ";
  Bytes out(size);
  for (size_t i = 0; i < size; ++i) out[i] = uint8_t(kText[(i * 7 / 5) % kText.size()]);
  return out;
}

inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace kestrane::test
