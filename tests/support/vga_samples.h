#pragma once
// VGA views and pictures in the layouts the SCI1 view and picture readers expect, for the
// tests and benchmarks of the regrouping decoders (methods 3 and 4).
#include <array>
#include <optional>
#include <vector>

#include "core/bytes.h"

namespace kestrane::test {

using CelHeader = std::array<uint8_t, 7>;

struct CelSpec {
  CelHeader header;
  Bytes runs;  // the cel's run-length bytes: controls and the bytes that follow them
};
struct LoopSpec {
  bool mirror = false;  // a mirrored loop owns no cels
  std::vector<CelSpec> cels;
};

// A VGA view: loop count | 0x8000, mirror mask, `word`, palette offset, the loop table, then
// per loop with cels its cel table and cels (7 header bytes, a zero byte, the runs); with
// `paletteColours`, "PAL", the identity bytes 0..255 and the colours last. A mirrored loop's
// table word repeats the word in front of it.
Bytes BuildVgaView(const std::vector<LoopSpec>& loops, uint16_t word, const std::optional<Bytes>& paletteColours);

// A VGA picture: the palette command (0xFE 0x02, the identity mapping, four zero bytes, 1024
// bytes of colours), `before`, the cel command (0xFE 0x01, three zero bytes, size + 8, the
// cel header, a zero byte) with the cel's runs, and `after`.
Bytes BuildVgaPicture(const Bytes& before, const CelHeader& header, const Bytes& celRuns, const Bytes& after);

}  // namespace kestrane::test
