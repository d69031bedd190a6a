#pragma once
// The fixed code tables of the PKWARE Data Compression Library's compressed format: the
// literal, length and distance codes, and the lengths' bases and extra bits. The codes are
// canonical Huffman codes given by their bit lengths (shorter codes first, then by symbol);
// in the stream every code bit is stored inverted, first bit first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/archive/bit_window.h"

namespace kestrane::dcl {

// The lengths are kept the compact way the library's tables are usually written: each byte
// is (repeat count - 1) * 16 + bit length.
template <size_t N, size_t M>
constexpr std::array<uint8_t, N> ExpandLengths(const uint8_t (&runs)[M]) {
  std::array<uint8_t, N> lengths{};
  size_t k = 0;
  for (uint8_t run : runs)
    for (int i = 0; i <= run >> 4; ++i) lengths[k++] = run & 15;
  return lengths;
}

inline constexpr uint8_t kLiteralRuns[] = {
    11,  124, 8,   7,   28,  7,   188, 13,  76,  4,   10,  8,   12,  10,  12,  10, 8,  23, 8,  9,
    7,   6,   7,   8,   7,   6,   55,  8,   23,  24,  12,  11,  7,   9,   11,  12, 6,  7,  22, 5,
    7,   24,  6,   11,  9,   6,   7,   22,  7,   11,  38,  7,   9,   8,   25,  11, 8,  11, 9,  12,
    8,   12,  5,   38,  5,   38,  5,   11,  7,   5,   6,   21,  6,   10,  53,  8,  7,  24, 10, 27,
    44,  253, 253, 253, 252, 252, 252, 13,  12,  45,  12,  45,  12,  61,  12,  45, 44, 173};
inline constexpr uint8_t kLengthRuns[] = {2, 35, 36, 53, 38, 23};
inline constexpr uint8_t kDistanceRuns[] = {2, 20, 53, 230, 247, 151, 248};

inline constexpr auto kLiteralLengths = ExpandLengths<256>(kLiteralRuns);
inline constexpr auto kLengthLengths = ExpandLengths<16>(kLengthRuns);
inline constexpr auto kDistanceLengths = ExpandLengths<64>(kDistanceRuns);

// Copy lengths: symbol s stands for kLengthBase[s] plus kLengthExtra[s] more bits.
inline constexpr std::array<uint16_t, 16> kLengthBase = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
inline constexpr std::array<uint8_t, 16> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
// The copy length that ends the data.
inline constexpr unsigned kEndLength = 519;

// One canonical code, built from its bit lengths.
class CanonicalCode {
 public:
  explicit CanonicalCode(std::span<const uint8_t> lengths);

  // Reads one symbol bit by bit from `bits` (LSB-first stream, inverted code bits); -1 when
  // no code of up to the longest length matches.
  int decode(BitWindow& bits) const;
  // The code of `symbol` (its first bit is the highest of `length(symbol)` bits), before
  // inversion.
  uint32_t code(int symbol) const { return m_codes[size_t(symbol)]; }
  int length(int symbol) const { return m_lengths[size_t(symbol)]; }

  // Sum of 2^-length over all symbols, times 2^15: 32768 for a complete code.
  uint32_t kraftSum() const;

 private:
  static constexpr int kMaxLength = 15;
  std::vector<uint8_t> m_lengths;
  std::array<uint16_t, kMaxLength + 1> m_count{};
  std::vector<uint16_t> m_symbols;  // by length, then by symbol
  std::vector<uint32_t> m_codes;
};

// The three fixed codes, built once.
const CanonicalCode& LiteralCode();
const CanonicalCode& LengthCode();
const CanonicalCode& DistanceCode();

}  // namespace kestrane::dcl
