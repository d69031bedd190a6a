// VGA palettes: the default palette, the classic and extended blocks, the Amiga colour file.
#include <gtest/gtest.h>

#include "core/raster/palette.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

TEST(DefaultPalette, ShadesBlackAndWhite) {
  const PaletteModel p = DefaultPalette();
  // Entries hold used, red, green and blue in that order, and none of the checked default entries
  // is marked used.
  EXPECT_EQ(p.entries[0], (PaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(p.entries[7], (PaletteEntry{0, 0xDF, 0xDF, 0xDF}));
  EXPECT_EQ(p.entries[17], (PaletteEntry{0, 0x77, 0x46, 0x15}));
  EXPECT_EQ(p.entries[63], (PaletteEntry{0, 0xE9, 0x87, 0xE9}));
  // From entry 64 the default is black, up to 254, with white in the last slot.
  EXPECT_EQ(p.entries[64], (PaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(p.entries[254], (PaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(p.entries[255], (PaletteEntry{0, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(p.table.count, 256);
  // The two packed tables order the same entry differently: entry 17 (red 0x77, green 0x46, blue
  // 0x15) packs as 0x154677 with blue in the high byte, and as 0x774615 with red there.
  EXPECT_EQ(p.table.bgr[17], 0x154677u);
  EXPECT_EQ(p.table.rgb[17], 0x774615u);
  EXPECT_FALSE(p.embedded);
}

TEST(DefaultPalette, BlockIsTheMappingFourZerosAndTheEntries) {
  const Bytes block = DefaultPaletteBlock();
  // The block is 256 mapping bytes (byte i holds i), a four-byte header, then 256 four-byte
  // entries, so its size works out to 256 + 4 + 1024 = 1284 bytes.
  ASSERT_EQ(block.size(), kClassicPaletteSize);
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[255], 255);
  EXPECT_EQ(Bytes(block.begin() + 256, block.begin() + 260), Bytes(4, 0));
  // Entry 255 starts at 260 + 4 * 255 = 1280 and fills the block's last four bytes.
  EXPECT_EQ(Bytes(block.begin() + 260 + 4 * 255, block.end()), (Bytes{0, 0xFF, 0xFF, 0xFF}));
  // With the second argument false every stored entry is taken as it is, so the block reads back
  // to exactly the default entries.
  auto p = ReadClassicPalette(block, false);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->entries, DefaultPalette().entries);
}

Bytes BlockWithEntry(int index, PaletteEntry e) {
  Bytes block = DefaultPaletteBlock();
  // Entries start after the mapping and the header, at offset 260, four bytes each; index 3 lands
  // on bytes 272 to 275.
  uint8_t* at = block.data() + 260 + 4 * index;
  at[0] = e.used, at[1] = e.red, at[2] = e.green, at[3] = e.blue;
  return block;
}

TEST(ClassicPalette, KeepUnusedLeavesTheDefaultColourButStoresTheFlag) {
  const Bytes block = BlockWithEntry(3, {0, 0x11, 0x22, 0x33});
  // With true, entry 3 stays at the default because its used byte is 0; with false, the reader
  // takes the stored colour anyway.
  EXPECT_EQ(ReadClassicPalette(block, true)->entries[3], DefaultPalette().entries[3]);
  EXPECT_EQ(ReadClassicPalette(block, false)->entries[3], (PaletteEntry{0, 0x11, 0x22, 0x33}));
  const Bytes used = BlockWithEntry(3, {1, 0x11, 0x22, 0x33});
  EXPECT_EQ(ReadClassicPalette(used, true)->entries[3], (PaletteEntry{1, 0x11, 0x22, 0x33}));
}

TEST(ClassicPalette, WriterPutsTheMappingHeaderAndEntries) {
  PaletteModel p = DefaultPalette();
  p.entries[9] = {1, 1, 2, 3};
  Bytes out;
  // The third argument becomes the header's last byte, after the fixed 0x00, 0xFE, 0x00.
  WriteClassicPalette(out, p, 0x77);
  ASSERT_EQ(out.size(), kClassicPaletteSize);
  EXPECT_EQ(Bytes(out.begin() + 256, out.begin() + 260), (Bytes{0x00, 0xFE, 0x00, 0x77}));
  // Reading back with true returns all of p's entries, because p's unused entries already hold the
  // default colours.
  EXPECT_EQ(ReadClassicPalette(out, true)->entries, p.entries);
}

TEST(ClassicPalette, AShortBlockIsRefused) {
  const Bytes block = DefaultPaletteBlock();
  // A block one byte short of kClassicPaletteSize is enough for the reader to return nothing.
  EXPECT_FALSE(ReadClassicPalette(ByteSpan(block).first(kClassicPaletteSize - 1), true));
}

// An extended block: first colour, k, count, shared used flag, layout code, then entries.
Bytes ExtendedBlock(uint8_t first, uint8_t k, uint16_t count, uint8_t sharedUsed, uint8_t layout, const Bytes& entries) {
  // The header takes 37 bytes plus 4 for each k, with fields at 25 (first colour), 26 (k), 29 to
  // 30 (little-endian count), 31 (shared used flag) and 32 (layout); the entries follow it.
  Bytes b(37 + 4 * size_t(k), 0);
  b[10] = 1;
  b[25] = first;
  b[26] = k;
  SetLe16(b.data() + 29, count);
  b[31] = sharedUsed;
  b[32] = layout;
  b.insert(b.end(), entries.begin(), entries.end());
  return b;
}

TEST(ExtendedPalette, FourByteEntriesLeaveUnusedOnesAtTheDefault) {
  // Layout 0 with count 2 reads two four-byte entries into slots 10 and 11. Slot 11's used byte is
  // 0, so it keeps the default colour.
  auto p = ReadExtendedPalette(ExtendedBlock(10, 1, 2, 0, 0, {1, 0xA, 0xB, 0xC, 0, 0xD, 0xE, 0xF}));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->entries[10], (PaletteEntry{1, 0xA, 0xB, 0xC}));
  EXPECT_EQ(p->entries[11], DefaultPalette().entries[11]);
}

TEST(ExtendedPalette, ThreeByteEntriesTakeTheSharedFlag) {
  // Layout 1 entries are three colour bytes each, so six bytes fill slots 254 and 255, the last
  // two, and byte 31 flags both as used.
  auto p = ReadExtendedPalette(ExtendedBlock(254, 0, 2, 1, 1, {1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->entries[254], (PaletteEntry{1, 1, 2, 3}));
  EXPECT_EQ(p->entries[255], (PaletteEntry{1, 4, 5, 6}));
  auto unused = ReadExtendedPalette(ExtendedBlock(0, 0, 1, 0, 1, {1, 2, 3}));
  ASSERT_TRUE(unused);
  EXPECT_EQ(unused->entries[0], DefaultPalette().entries[0]);
}

TEST(ExtendedPalette, AnEmptyBlockKeepsTheDefault) {
  // An 11-byte zero block has a count of 0, so no entry changes; a 10-byte block is refused below.
  Bytes b(11, 0);
  auto p = ReadExtendedPalette(b);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->entries, DefaultPalette().entries);
}

TEST(ExtendedPalette, RefusedBlocks) {
  // First colour 250 plus count 7 would reach index 256, one past the table.
  EXPECT_FALSE(ReadExtendedPalette(ExtendedBlock(250, 0, 7, 1, 1, Bytes(21, 0))));  // 257 colours
  EXPECT_FALSE(ReadExtendedPalette(ExtendedBlock(0, 0, 1, 1, 2, Bytes(4, 0))));     // layout 2
  // Three four-byte entries need 12 bytes, one more than given.
  EXPECT_FALSE(ReadExtendedPalette(ExtendedBlock(0, 0, 3, 1, 0, Bytes(11, 0))));    // short entries
  EXPECT_FALSE(ReadExtendedPalette(Bytes(10, 0)));
}

// The colour file is 32 big-endian words of four-bit red, green and blue levels. Each level v
// becomes v * 16 + 15, so 15, 8 and 0 give 255, 143 and 15.
TEST(AmigaPalette, ColourFileWordsBecome32UsedColours) {
  PaletteModel p = DefaultPalette();
  Bytes spal(64, 0);
  spal[0] = 0x0F, spal[1] = 0x80;  // 0x0F80: red 15, green 8, blue 0
  test::RecordingHost host;
  FinishAmigaPalette(p, spal, "spal", host);
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(p.entries[0], (PaletteEntry{1, 255, 143, 15}));
  // A zero word gives 15 in each channel and still counts as used.
  EXPECT_EQ(p.entries[31], (PaletteEntry{1, 15, 15, 15}));
  EXPECT_EQ(p.entries[32], DefaultPalette().entries[32]);
  // The packed table shrinks to the 32 colours the file supplies, while entries from 32 up keep
  // the default.
  EXPECT_EQ(p.table.count, 32);
  EXPECT_TRUE(p.amigaColours);
  EXPECT_EQ(p.table.rgb[0], 0xFF8F0Fu);
}

TEST(AmigaPalette, AMissingColourFileIsReportedAndTheColoursStay) {
  PaletteModel p = DefaultPalette();
  test::RecordingHost host;
  FinishAmigaPalette(p, std::nullopt, "/games/kq/spal", host);
  // Without the file, the host gets one report naming the path. The entries stay at the default,
  // but the table is still cut to 32.
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to open file /games/kq/spal!"});
  EXPECT_EQ(p.entries, DefaultPalette().entries);
  EXPECT_EQ(p.table.count, 32);
  EXPECT_TRUE(p.amigaColours);
  // FinishPalette undoes the Amiga state: the table goes back to 256 colours and the flag clears.
  FinishPalette(p);
  EXPECT_EQ(p.table.count, 256);
  EXPECT_FALSE(p.amigaColours);
}

}  // namespace
}  // namespace kestrane
