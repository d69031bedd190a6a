#pragma once
// The interpreter generations. The chosen row fixes how every resource kind is decoded.
#include <array>
#include <cstdint>

namespace kestrane {

inline constexpr uint16_t kUnused = 0xFFFF;  // the generation does not use the kind

struct SciVersion {
  const char* name;
  uint16_t id;
  uint16_t scriptFormat;
  uint16_t viewFormat;
  uint16_t picFormat;
  uint16_t cursorFormat;
  uint16_t fontFormat;
  uint16_t vocabFormat;    // 1: words in vocab.000; 2: words in vocab.900
  uint16_t paletteFormat;
  uint16_t mapFormat;      // 0, 1: SCI0 identifier words in volume headers; 2+: map byte and number
  uint16_t maxMethod;      // highest compression method the generation uses
  uint16_t volumeFormat;   // 0 SCI0, 1 and 2 SCI1, 3 SCI1.1, 4 SCI32, 5 on-line
  uint32_t typeMask;       // bit t set when type t is listed
};

inline constexpr int kSciVersionCount = 11;
extern const std::array<SciVersion, kSciVersionCount> kSciVersions;

// Rows with a fixed role.
inline constexpr int kRowStartup = 1;
inline constexpr int kRowSci1Vga2 = 7;   // SCI1 layout, 6-byte entries
inline constexpr int kRowSci11 = 8;      // SCI1 layout, 5-byte entries
inline constexpr int kRowSci32 = 9;

}  // namespace kestrane
