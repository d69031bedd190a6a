#pragma once
// A true-colour screen image made into a VGA picture's embedded bitmap: its colours reduced to
// the 191 palette entries 64-254, then the bitmap command and the palette command that shows it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane {

inline constexpr int kImportColours = 191;
inline constexpr int kImportFirstEntry = 64;

struct ReducedImage {
  std::vector<uint32_t> colours;  // 0x00RRGGBB, in order of first appearance; at most 191
  Bytes indexes;                  // one a pixel: 64 + the colour's place in `colours`
  int mergeTolerance = 0;         // the last tolerance merged with; 0 when no merge was needed
};

// Reduces 320 x 190 (or any count of) 0x00RRGGBB pixels to at most 191 colours. While more
// remain, passes with tolerance 1, 2, 3 ... give each pixel the first colour met so far whose
// red, green and blue each lie within the tolerance of its own; passes build on each other.
// `status` hears each stage and the colour count after it ("Depth=192...").
ReducedImage ReduceColours(std::vector<uint32_t> pixels,
                           const std::function<void(const std::string&)>& status = {});

// 0xFE 0x01 with a 320 x 190 bitmap record at (0, 0) (transparent value 255, which no pixel
// has), then 0xFE 0x02 with a palette block whose entries 64 on hold the image's colours.
Bytes BitmapImportCommands(const ReducedImage& image);

}  // namespace kestrane
