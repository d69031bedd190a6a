#pragma once
// VGA palettes: 256 entries of (used flag, red, green, blue), the colour table derived from
// them, the default palette, and the two palette block layouts views and pictures carry.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/host.h"
#include "core/raster/ega_palette.h"

namespace kestrane {

struct PaletteEntry {
  uint8_t used = 0;  // 0 = not used
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const PaletteEntry&) const = default;
};

struct PaletteModel {
  std::array<PaletteEntry, 256> entries{};
  bool embedded = false;      // the colours came from the resource itself
  bool amigaColours = false;  // the colours came from the Amiga colour file
  ColourTable table;          // derived by FinishPalette; 256 colours, or 32 with Amiga colours
};

// Size of the classic palette block: 256 mapping bytes, 4 header bytes, 256 four-byte entries.
inline constexpr size_t kClassicPaletteSize = 1284;

// The default VGA palette, finished: eight rows of eight shades in entries 0-63, black up to
// 254, white at 255, every used flag 0, not embedded.
PaletteModel DefaultPalette();

// Rebuilds the colour table from the entries (256 colours, Amiga colours cleared).
void FinishPalette(PaletteModel& palette);

// Finishes a palette of a game whose palettes come from the Amiga colour file: `spal` is the
// file's bytes, or nothing when it could not be opened, which reports "Unable to open file %s!"
// with `fileName` and keeps the entries' colours. Entries 0-31 take the file's 32 big-endian
// 0x0RGB words (each channel v becomes v * 16 + 15, used); a file shorter than 64 bytes sets
// only the words it holds. The colour count becomes 32 either way.
void FinishAmigaPalette(PaletteModel& palette, const std::optional<Bytes>& spal, const std::string& fileName,
                        Host& host);

// Reads a classic 1284-byte block; nothing when the block is shorter. With `keepUnused`, an
// entry whose used flag is 0 keeps the default colour (the flag itself is stored).
std::optional<PaletteModel> ReadClassicPalette(ByteSpan block, bool keepUnused);

// Reads an extended block (its first byte at block[0]); nothing when first colour + count
// passes 256, when the layout code is neither 0 nor 1, or when the block is too short for the
// header or the entries it announces.
std::optional<PaletteModel> ReadExtendedPalette(ByteSpan block);

// Appends the classic block: the bytes 0..255, then 0x00 0xFE 0x00 and `transparent`, then
// the 256 entries as they are.
void WriteClassicPalette(Bytes& out, const PaletteModel& palette, uint8_t transparent);

// A palette as a stand-alone 1284-byte block (a palette resource): the bytes 0..255, four
// zero bytes, then the 256 entries.
Bytes ClassicPaletteBlock(const PaletteModel& palette);

// The block used where a block is needed and none exists: ClassicPaletteBlock of the default.
Bytes DefaultPaletteBlock();

}  // namespace kestrane
