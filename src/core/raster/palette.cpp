/*
 * Builds and converts VGA palette models. It makes the default palette from a built-in table of 64
 * shades plus white, reads palettes from the classic and extended block layouts or from the Amiga
 * colour file, and writes classic blocks back. Every path ends in BuildTable, which derives the
 * ColourTable from the 256 entries with a count of 256, or of 32 for Amiga colours. After entries
 * change, the table matches them only once FinishPalette or FinishAmigaPalette runs again.
 */
#include "core/raster/palette.h"

#include "core/raster/colour_words.h"

namespace kestrane {

namespace {

// Rows of the default palette's first 64 entries, eight shades each, as 0xRRGGBB.
constexpr uint32_t kDefaultShades[64] = {
    0x000000, 0x1F1F1F, 0x3F3F3F, 0x5F5F5F, 0x7F7F7F, 0x9F9F9F, 0xBFBFBF, 0xDFDFDF,
    0x560F0F, 0x771515, 0x971A1A, 0xB82020, 0xD82626, 0xDE4646, 0xE46767, 0xE98787,
    0x56330F, 0x774615, 0x97591A, 0xB86C20, 0xD87F26, 0xDE9246, 0xE4A567, 0xE9B887,
    0x56560F, 0x777715, 0x97971A, 0xB8B820, 0xD8D826, 0xDEDE46, 0xE4E467, 0xE9E987,
    0x0F560F, 0x157715, 0x1A971A, 0x20B820, 0x26D826, 0x46DE46, 0x67E467, 0x87E987,
    0x0F5656, 0x157777, 0x1A9797, 0x20B8B8, 0x26D8D8, 0x46DEDE, 0x67E4E4, 0x87E9E9,
    0x0F0F56, 0x151577, 0x1A1A97, 0x2020B8, 0x2626D8, 0x4646DE, 0x6767E4, 0x8787E9,
    0x560F56, 0x771577, 0x971A97, 0xB820B8, 0xD826D8, 0xDE46DE, 0xE467E4, 0xE987E9,
};

// 256 mapping bytes plus 4 header bytes put the first entry at offset 260.
constexpr size_t kClassicEntries = 260;  // where the 256 entries of a classic block start

std::array<PaletteEntry, 256> DefaultEntries() {
  // Value-initialised, so entries 64 to 254 stay black with used flag 0.
  std::array<PaletteEntry, 256> e{};
  for (size_t i = 0; i < 64; ++i) {
    const uint32_t c = kDefaultShades[i];
    e[i] = {0, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
  }
  e[255] = {0, 0xFF, 0xFF, 0xFF};
  return e;
}

void BuildTable(PaletteModel& palette, uint16_t count) {
  palette.table.count = count;
  // All 256 table slots are written even when the count is 32.
  for (size_t i = 0; i < 256; ++i) {
    const PaletteEntry& e = palette.entries[i];
    SetTableColour(palette.table, int(i), e.red, e.green, e.blue);
  }
}

}  // namespace

PaletteModel DefaultPalette() {
  PaletteModel p;
  p.entries = DefaultEntries();
  FinishPalette(p);
  return p;
}

void FinishPalette(PaletteModel& palette) {
  palette.amigaColours = false;
  BuildTable(palette, 256);
}

void FinishAmigaPalette(PaletteModel& palette, const std::optional<Bytes>& spal, const std::string& fileName,
                        Host& host) {
  if (!spal) {
    // The entries keep their colours, yet the count still becomes 32 and the palette is still
    // marked as Amiga colours.
    host.report(MessageKind::Error, "Unable to open file " + fileName + "!");
  } else {
    // The bound needs both bytes of a word: a 5-byte file sets words 0 and 1 only, since for i = 2
    // the index 5 is not below 5.
    for (size_t i = 0; i < 32 && 2 * i + 1 < spal->size(); ++i) {
      // Big-endian 0x0RGB; each 4-bit channel v becomes v * 16 + 15.
      const unsigned word = (unsigned((*spal)[2 * i]) << 8) | (*spal)[2 * i + 1];
      // Nibble 0 becomes 15 and nibble 15 becomes 255, so no channel falls below 15.
      auto expand = [](unsigned v) { return uint8_t((v & 0x0F) * 16 + 15); };
      palette.entries[i] = {1, expand(word >> 8), expand(word >> 4), expand(word)};
    }
  }
  BuildTable(palette, 32);
  palette.amigaColours = true;
}

std::optional<PaletteModel> ReadClassicPalette(ByteSpan block, bool keepUnused) {
  if (block.size() < kClassicPaletteSize) return std::nullopt;
  PaletteModel p;
  p.entries = DefaultEntries();
  for (size_t i = 0; i < 256; ++i) {
    const uint8_t* e = block.data() + kClassicEntries + 4 * i;
    p.entries[i].used = e[0];
    // The used flag is stored first, so a skipped entry still records 0.
    if (keepUnused && e[0] == 0) continue;
    p.entries[i].red = e[1];
    p.entries[i].green = e[2];
    p.entries[i].blue = e[3];
  }
  FinishPalette(p);
  return p;
}

std::optional<PaletteModel> ReadExtendedPalette(ByteSpan block) {
  PaletteModel p;
  p.entries = DefaultEntries();
  if (block.size() < 11) return std::nullopt;
  // A zero at offset 10 gives the default palette without reading further.
  if (block[10] == 0) {
    FinishPalette(p);
    return p;
  }
  if (block.size() < 37) return std::nullopt;
  const unsigned first = block[25];
  const unsigned skip = block[26];
  const unsigned count = Le16(block.data() + 29);
  const uint8_t sharedUsed = block[31];
  const uint8_t layout = block[32];
  // This keeps first + i within the 256 entries: first 250 with count 10 would reach 259 and is
  // refused.
  if (first + count > 256 || layout > 1) return std::nullopt;
  // Layout 0 gives each entry its own used byte; layout 1 packs three colour bytes and shares the
  // header's used value.
  const size_t entrySize = layout == 0 ? 4 : 3;
  // `skip` counts 4-byte units past the 37-byte header.
  const size_t start = 37 + 4 * size_t(skip);
  // Dividing the remaining bytes avoids multiplying count by the entry size. With 100 bytes, a
  // start of 37 and 3-byte entries, at most 21 entries fit.
  if (start > block.size() || (block.size() - start) / entrySize < count) return std::nullopt;
  for (unsigned i = 0; i < count; ++i) {
    const uint8_t* e = block.data() + start + entrySize * i;
    const PaletteEntry read = layout == 0 ? PaletteEntry{e[0], e[1], e[2], e[3]}
                                          : PaletteEntry{sharedUsed, e[0], e[1], e[2]};
    // Entries read with used 0 keep the default, so layout 1 with a shared used value of 0 changes
    // nothing.
    if (read.used != 0) p.entries[first + i] = read;
  }
  FinishPalette(p);
  return p;
}

void WriteClassicPalette(Bytes& out, const PaletteModel& palette, uint8_t transparent) {
  for (int i = 0; i < 256; ++i) out.push_back(uint8_t(i));
  out.insert(out.end(), {0x00, 0xFE, 0x00, transparent});
  for (const PaletteEntry& e : palette.entries) out.insert(out.end(), {e.used, e.red, e.green, e.blue});
}

Bytes ClassicPaletteBlock(const PaletteModel& palette) {
  Bytes out;
  for (int i = 0; i < 256; ++i) out.push_back(uint8_t(i));
  // These four zero bytes take the place of WriteClassicPalette's header bytes.
  out.insert(out.end(), 4, 0);
  for (const PaletteEntry& e : palette.entries) out.insert(out.end(), {e.used, e.red, e.green, e.blue});
  return out;
}

Bytes DefaultPaletteBlock() { return ClassicPaletteBlock(DefaultPalette()); }

}  // namespace kestrane
