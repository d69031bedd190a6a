#include "core/archive/dcl_tables.h"

namespace kestrane::dcl {

CanonicalCode::CanonicalCode(std::span<const uint8_t> lengths)
    : m_lengths(lengths.begin(), lengths.end()), m_codes(lengths.size()) {
  for (uint8_t l : m_lengths) ++m_count[l];
  m_count[0] = 0;  // length 0: the symbol has no code

  // Symbols ordered by code length, then by value: the order codes are handed out in.
  std::array<uint16_t, kMaxLength + 2> offset{};
  for (int l = 1; l <= kMaxLength; ++l) offset[size_t(l) + 1] = uint16_t(offset[size_t(l)] + m_count[size_t(l)]);
  m_symbols.resize(offset[kMaxLength + 1]);
  std::array<uint32_t, kMaxLength + 1> next{};
  uint32_t code = 0;
  for (int l = 1; l <= kMaxLength; ++l) {
    code = (code + m_count[size_t(l) - 1]) << 1;
    next[size_t(l)] = code;
  }
  for (size_t s = 0; s < m_lengths.size(); ++s) {
    const uint8_t l = m_lengths[s];
    if (l == 0) continue;
    m_symbols[offset[l]++] = uint16_t(s);
    m_codes[s] = next[l]++;
  }
}

int CanonicalCode::decode(BitWindow& bits) const {
  // The first code of each length follows the last code of the length before, doubled;
  // `index` counts the symbols of the shorter lengths already passed.
  uint32_t code = 0;
  uint32_t first = 0;
  uint32_t index = 0;
  for (int l = 1; l <= kMaxLength; ++l) {
    code |= bits.ReadLsb(1) ^ 1u;
    const uint32_t count = m_count[size_t(l)];
    if (code - first < count) return m_symbols[index + code - first];
    index += count;
    first = (first + count) << 1;
    code <<= 1;
  }
  return -1;
}

uint32_t CanonicalCode::kraftSum() const {
  uint32_t sum = 0;
  for (int l = 1; l <= kMaxLength; ++l) sum += uint32_t(m_count[size_t(l)]) << (kMaxLength - l);
  return sum;
}

const CanonicalCode& LiteralCode() {
  static const CanonicalCode code(kLiteralLengths);
  return code;
}
const CanonicalCode& LengthCode() {
  static const CanonicalCode code(kLengthLengths);
  return code;
}
const CanonicalCode& DistanceCode() {
  static const CanonicalCode code(kDistanceLengths);
  return code;
}

}  // namespace kestrane::dcl
