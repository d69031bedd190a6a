// Reading and writing view bodies laid out by hand: both written formats round trip byte for
// byte, mirrors read and write as stored, the read-only layouts decode, damaged bodies do not.
#include <gtest/gtest.h>

#include "core/raster/display_bitmap.h"
#include "core/raster/view_codec.h"
#include "support/recording_host.h"
#include "view_bodies.h"

namespace kestrane {
namespace {

using test::Put;

// The default palette's entries, in the form the block stores them.
void DefaultEntries(uint8_t (*entries)[4]) {
  // Fills the 256 rows with the default palette's used, red, green and blue bytes, in the order
  // the classic block stores them.
  const PaletteModel p = DefaultPalette();
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = p.entries[size_t(i)];
    entries[i][0] = e.used, entries[i][1] = e.red, entries[i][2] = e.green, entries[i][3] = e.blue;
  }
}

// Fails the test if encoding reports anything, and turns a refused view into empty bytes so the
// caller's comparison fails too.
Bytes Encode(const ViewModel& view, int format) {
  test::RecordingHost host;
  auto out = EncodeView(view, format, host);
  EXPECT_TRUE(host.reports.empty());
  return out.value_or(Bytes{});
}

TEST(EgaView, DecodesTheCelHeaderAndPixels) {
  // The cel header reads width 3, height 2, x shift 0xFF as -1, y shift 2, transparent 5 and extra
  // 7; the loop sits at offset 10 and its cel at 16.
  auto view = DecodeView(test::EgaOneCelBody(), EgaView);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->loopCount(), 1);
  EXPECT_FALSE(view->palette);
  const ViewCel& cel = view->loops.at(0).cels.at(0);
  EXPECT_EQ(cel.width, 3);
  EXPECT_EQ(cel.height, 2);
  EXPECT_EQ(cel.xShift, -1);
  EXPECT_EQ(cel.yShift, 2);
  EXPECT_EQ(cel.transparent, 5);
  EXPECT_EQ(cel.extra, 7);
  EXPECT_EQ(cel.pixels, (Bytes{1, 1, 2, 3, 3, 3}));
}

TEST(EgaView, EncodesBackByteForByte) {
  const Bytes body = test::EgaOneCelBody();
  EXPECT_EQ(Encode(*DecodeView(body, EgaView), EgaView), body);
}

TEST(EgaView, ReadingIgnoresHeaderByte1Bytes4To7AndLoopRecordBytes2To3) {
  Bytes body = test::EgaOneCelBody();
  body[1] = 0x77;  // the high byte of an old loop count: only the low byte is read
  body[4] = 0x12, body[5] = 0x34, body[6] = 0x56, body[7] = 0x78;
  body[12] = 0x9A, body[13] = 0xBC;
  auto view = DecodeView(body, EgaView);
  ASSERT_TRUE(view);
  // The writer puts zeros where those bytes were altered, so its output matches the unaltered
  // body.
  EXPECT_EQ(Encode(*view, EgaView), test::EgaOneCelBody());
}

// Two loops sharing one record; the second has its mirror bit.
Bytes EgaMirroredPairBody() {
  // The body holds loop count 2, mirror word 0x0002 (bit 1 for loop 1) and two loop offsets that
  // both point at 12. The one record there lists a single 2x1 cel at 18.
  Bytes b;
  Put(b, {0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x0C, 0x00});
  Put(b, {0x01, 0x00, 0x00, 0x00, 0x12, 0x00});
  Put(b, {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x12});
  return b;
}

TEST(EgaView, ALoopSharingAnotherLoopsRecordIsItsMirror) {
  auto view = DecodeView(EgaMirroredPairBody(), EgaView);
  ASSERT_TRUE(view);
  const ViewLoop* loop1 = FindLoop(*view, 1);
  ASSERT_TRUE(loop1);
  EXPECT_EQ(loop1->mirrorOf, 0);
  EXPECT_TRUE(loop1->cels.empty());
  EXPECT_EQ(FindLoop(*view, 0)->cels.at(0).pixels, (Bytes{1, 2}));
  // The mirror's bitmap is drawn from loop 0's cel flipped, so 1 2 becomes 2 1.
  EXPECT_EQ(CelToBitmap(*view, 1, 0, ViewSystemPalette(*view))->pixels, (Bytes{2, 1}));
  EXPECT_EQ(Encode(*view, EgaView), EgaMirroredPairBody());
}

TEST(EgaView, AMirrorBitWithoutPartnerMeansTheLoopIsStoredFlipped) {
  Bytes body = test::EgaOneCelBody();
  // Bit 0 flags loop 0, which shares its record with no other loop.
  body[2] = 0x01;
  auto view = DecodeView(body, EgaView);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->loops[0].mirrorOf);
  // Each row is flipped at read time: 1 1 2 becomes 2 1 1, while 3 3 3 stays as it is.
  EXPECT_EQ(view->loops[0].cels[0].pixels, (Bytes{2, 1, 1, 3, 3, 3}));
  // Written as an ordinary loop holding the flipped pixels, so it reads back the same.
  const Bytes written = Encode(*view, EgaView);
  EXPECT_EQ(Le16(written.data() + 2), 0);
  EXPECT_EQ(DecodeView(written, EgaView)->loops[0].cels[0].pixels, view->loops[0].cels[0].pixels);
}

TEST(EgaView, TwoFlaggedLoopsSharingARecordAreBothStoredFlipped) {
  // Neither owns the cels the other could mirror, so neither may become a mirror.
  Bytes body = EgaMirroredPairBody();
  // Bits 0 and 1 together flag both loops.
  body[2] = 0x03;
  auto view = DecodeView(body, EgaView);
  ASSERT_TRUE(view);
  for (int i = 0; i < 2; ++i) {
    const ViewLoop* loop = FindLoop(*view, i);
    EXPECT_FALSE(loop->mirrorOf);
    EXPECT_EQ(loop->cels.at(0).pixels, (Bytes{2, 1}));
  }
}

TEST(EgaView, AFlaggedLoopMirrorsTheLoopWithoutAFlag) {
  // Loops 0 and 2 carry the bit, loop 1 owns the record: both mirror loop 1.
  Bytes b;
  // Mirror word 5 sets bits 0 and 2, and all three loop offsets point at 14. The single record
  // there lists one cel, at 20.
  Put(b, {0x03, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x0E, 0x00, 0x0E, 0x00});
  Put(b, {0x01, 0x00, 0x00, 0x00, 0x14, 0x00});
  Put(b, {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14});
  auto view = DecodeView(b, EgaView);
  ASSERT_TRUE(view);
  EXPECT_EQ(FindLoop(*view, 0)->mirrorOf, 1);
  EXPECT_EQ(FindLoop(*view, 2)->mirrorOf, 1);
  EXPECT_EQ(view->loops.back().index, 2);  // mirror loops come after the decoded ones
}

TEST(EgaView, ACelOfWidthZeroIsOnlyItsHeader) {
  ViewModel view;
  ViewLoop& loop = InsertLoop(view, -1);
  // AddCel's fourth argument is the colour the new cel is filled with, which the palette test
  // below also finds as its transparent colour; here the cel is 0 wide and 4 high.
  AddCel(view, loop, -1, 0, 0, 4);
  const Bytes body = Encode(view, EgaView);
  // 8 header bytes, 2 for the loop offset, 6 for the loop record and 8 for the cel header make 24
  // bytes with no pixel data, and the height 4 still survives.
  EXPECT_EQ(body.size(), 8u + 2 + 6 + 8);
  EXPECT_EQ(DecodeView(body, EgaView)->loops[0].cels[0].height, 4);
}

TEST(EgaView, PixelsAbove15AreWrittenAsTheirLowNibble) {
  ViewModel view;
  ViewLoop& loop = InsertLoop(view, -1);
  AddCel(view, loop, -1, 0x1A, 1, 1);
  EXPECT_EQ(DecodeView(Encode(view, EgaView), EgaView)->loops[0].cels[0].pixels, Bytes{0x0A});
}

// A VGA view: one cel of 4 x 2 (row 0: 5 5 5 t, row 1: 7 8 t t, transparent 0).
Bytes VgaOneCelBody() {
  Bytes b;
  // Header byte 1 is 0x80 and the palette offset at 6 is 0x23 = 35. The cel at 16 takes 8 header
  // bytes and 8 run bytes, ending at 32, and the three 'PAL' bytes bring the block to 35.
  Put(b, {0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x23, 0x00, 0x0A, 0x00});
  Put(b, {0x01, 0x00, 0x00, 0x00, 0x10, 0x00});
  // The shift bytes 0x03 and 0xFD read as 3 and -3.
  Put(b, {0x04, 0x00, 0x02, 0x00, 0x03, 0xFD, 0x00, 0x00});
  Put(b, {0x83, 5, 0xC1, 0x02, 7, 8, 0xC2, 0xC0});  // runs, then the pad to an even offset
  Put(b, {'P', 'A', 'L'});
  uint8_t entries[256][4];
  DefaultEntries(entries);
  // Entry 5 is changed and marked used, so a palette read from the block can be told apart from
  // the default.
  entries[5][0] = 1, entries[5][1] = 0x12, entries[5][2] = 0x34, entries[5][3] = 0x56;
  const Bytes block = test::ClassicBlock(entries, 0);
  b.insert(b.end(), block.begin(), block.end());
  return b;
}

TEST(VgaView, DecodesCelsAndTheEmbeddedPalette) {
  auto view = DecodeView(VgaOneCelBody(), VgaView);
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->palette);
  EXPECT_TRUE(view->palette->embedded);
  EXPECT_EQ(view->palette->entries[5], (PaletteEntry{1, 0x12, 0x34, 0x56}));
  // The packed BGR form of entry 5 puts blue 0x56 in the high byte.
  EXPECT_EQ(view->palette->table.bgr[5], 0x563412u);
  const ViewCel& cel = view->loops[0].cels[0];
  EXPECT_EQ(cel.xShift, 3);
  EXPECT_EQ(cel.yShift, -3);
  EXPECT_EQ(cel.pixels, (Bytes{5, 5, 5, 0, 7, 8, 0, 0}));
}

TEST(VgaView, EncodesBackByteForByteWithThePadAndPaletteBlock) {
  const Bytes body = VgaOneCelBody();
  EXPECT_EQ(Encode(*DecodeView(body, VgaView), VgaView), body);
}

TEST(VgaView, WithoutAPaletteOffsetTheDefaultPaletteIsUsedAndOneIsWritten) {
  Bytes body = VgaOneCelBody();
  // With the palette offset zeroed, the 'PAL' bytes and the block stay in the body but are not
  // read.
  body[6] = 0, body[7] = 0;
  auto view = DecodeView(body, VgaView);
  ASSERT_TRUE(view && view->palette);
  EXPECT_FALSE(view->palette->embedded);
  EXPECT_EQ(view->palette->entries[5], DefaultPalette().entries[5]);
  const Bytes written = Encode(*view, VgaView);
  // The writer still lays a block at 35, so the body ends kClassicPaletteSize bytes after that
  // point.
  EXPECT_EQ(Le16(written.data() + 6), 35);
  EXPECT_EQ(written.size(), 35u + kClassicPaletteSize);
}

TEST(VgaView, ThePaletteBlockCarriesTheFirstCelsTransparentColour) {
  ViewModel view;
  view.palette = DefaultPalette();
  ViewLoop& loop = InsertLoop(view, -1);
  AddCel(view, loop, -1, 0x42, 2, 2);
  const Bytes body = Encode(view, VgaView);
  // Bytes 256 to 259 of the block are the header that follows the mapping bytes, and its last byte
  // takes the first cel's transparent 0x42.
  const size_t block = Le16(body.data() + 6);
  EXPECT_EQ(body[block + 256], 0x00);
  EXPECT_EQ(body[block + 257], 0xFE);
  EXPECT_EQ(body[block + 258], 0x00);
  EXPECT_EQ(body[block + 259], 0x42);
}

TEST(AmigaView, DecodesAmigaRunsWithAnEmbeddedDefaultPalette) {
  Bytes b;
  Put(b, {0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00});
  Put(b, {0x01, 0x00, 0x00, 0x00, 0x10, 0x00});
  // The header offsets match the VGA layout, with a 3x1 cel at 16 whose eight-byte cel header is
  // followed by two data bytes.
  Put(b, {0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x12, 0x08});
  auto view = DecodeView(b, AmigaView);
  ASSERT_TRUE(view && view->palette);
  EXPECT_TRUE(view->palette->embedded);
  EXPECT_EQ(view->loops[0].cels[0].pixels, (Bytes{2, 2, 4}));
}

TEST(ViewFormats, OtherFormatNumbersGiveNoView) {
  // Even a valid EGA body gives nothing under format numbers 0, 4, 6 and 255.
  for (int format : {0, 4, 6, 255}) EXPECT_FALSE(DecodeView(test::EgaOneCelBody(), format)) << format;
}

TEST(ViewFormats, ReadOnlyFormatsAreRefusedByTheWriter) {
  auto view = DecodeView(test::EgaOneCelBody(), EgaView);
  // The Amiga and extended layouts, and format 4, each get the same message built from the format
  // number.
  for (int format : {int(AmigaView), int(Vga11View), 4}) {
    test::RecordingHost host;
    EXPECT_FALSE(EncodeView(*view, format, host));
    EXPECT_EQ(host.texts(), std::vector<std::string>{"Views of format " + std::to_string(format) +
                                                     " can be read but not saved."});
  }
}

// An extended-layout view: loop 0 with one two-stream cel of 2 x 3, loop 1 mirroring it.
Bytes ExtendedBody(uint16_t paletteAt = 0) {
  // Loop records sit at 18 and 34, and the cel record at 50 (loop 0's word at 12). The code bytes
  // are at 82 and the literal bytes at 86, so the body ends at 88. Loop 1's first byte names loop
  // 0 as its source.
  Bytes b(18, 0);
  b[0] = 16;  // loop records from 18
  b[2] = 2;
  b[5] = 1;   // 640 x 480
  SetLe16(b.data() + 8, paletteAt);
  b[12] = 16, b[13] = 32;
  Bytes loop0(16, 0), loop1(16, 0);
  loop0[0] = 0xFF, loop0[2] = 1;
  SetLe16(loop0.data() + 12, 50);
  loop1[0] = 0, loop1[1] = 1;
  b.insert(b.end(), loop0.begin(), loop0.end());
  b.insert(b.end(), loop1.begin(), loop1.end());
  Bytes cel(32, 0);
  SetLe16(cel.data(), 2), SetLe16(cel.data() + 2, 3);
  // -300 is stored as its 16-bit two's complement.
  SetLe16(cel.data() + 4, uint16_t(-300)), SetLe16(cel.data() + 6, 10);
  cel[8] = 9, cel[9] = 1;
  // The word at 24 points at the code stream and the one at 28 at the literal bytes, and the
  // 127-pixel test below lays them out that way.
  SetLe16(cel.data() + 24, 82), SetLe16(cel.data() + 28, 86);
  b.insert(b.end(), cel.begin(), cel.end());
  Put(b, {0x01, 0xC2, 0x83, 0x00, 4, 6});
  return b;
}

TEST(Vga11View, DecodesTwoStreamCelsAndMirrorLoops) {
  auto view = DecodeView(ExtendedBody(), Vga11View);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->nativeWidth, 640);
  EXPECT_EQ(view->nativeHeight, 480);
  ASSERT_TRUE(view->palette);
  EXPECT_FALSE(view->palette->embedded);
  const ViewCel& cel = FindLoop(*view, 0)->cels.at(0);
  EXPECT_EQ(cel.xShift, -300);
  EXPECT_EQ(cel.yShift, 10);
  EXPECT_EQ(cel.transparent, 9);
  EXPECT_EQ(cel.pixels, (Bytes{4, 9, 9, 6, 6, 6}));
  EXPECT_EQ(FindLoop(*view, 1)->mirrorOf, 0);
}

// A code byte below 0x80 copies up to 127 literal pixels: two codes fill a 127 x 2 cel, also
// when the code stream is the last thing in the body.
TEST(Vga11View, LiteralRunsOf127PixelsPerCodeAreRead) {
  Bytes body = ExtendedBody();
  // Cutting the body at 82 drops the old streams. The 254 literals then fill 82 to 335, and the
  // two codes sit at 336.
  body.resize(82);  // the cel record at 50 keeps; its streams are laid anew
  SetLe16(body.data() + 50, 127), SetLe16(body.data() + 52, 2);
  SetLe16(body.data() + 50 + 24, 82 + 254), SetLe16(body.data() + 50 + 28, 82);
  Bytes literals(254);
  for (size_t i = 0; i < literals.size(); ++i) literals[i] = uint8_t(i);
  body.insert(body.end(), literals.begin(), literals.end());
  // Each 0x7F copies 127 literals, one code per row of the 127x2 cel, and nothing follows the
  // codes.
  Put(body, {0x7F, 0x7F});
  auto view = DecodeView(body, Vga11View);
  ASSERT_TRUE(view);
  EXPECT_EQ(FindLoop(*view, 0)->cels.at(0).pixels, literals);
}

TEST(Vga11View, ResolutionCodesAbove2TakeTheHeaderWords) {
  Bytes body = ExtendedBody();
  // A resolution code of 7 makes the reader take the size from the little-endian words at 14 and
  // 16.
  body[5] = 7;
  SetLe16(body.data() + 14, 1024), SetLe16(body.data() + 16, 768);
  auto view = DecodeView(body, Vga11View);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->nativeWidth, 1024);
  EXPECT_EQ(view->nativeHeight, 768);
}

TEST(Vga11View, ReadsAnExtendedPaletteAndKeepsTheViewWhenTheBlockIsRefused) {
  // Palette offset 88 points just past the body's end, where the block is appended. The block has
  // first colour 7, count 1, layout 0 and one four-byte entry after its 37-byte header.
  Bytes body = ExtendedBody(88);
  Bytes block(37, 0);
  block[10] = 1, block[25] = 7;
  SetLe16(block.data() + 29, 1);
  Put(block, {1, 0xAA, 0xBB, 0xCC});
  body.insert(body.end(), block.begin(), block.end());
  auto view = DecodeView(body, Vga11View);
  ASSERT_TRUE(view && view->palette);
  EXPECT_TRUE(view->palette->embedded);
  EXPECT_EQ(view->palette->entries[7], (PaletteEntry{1, 0xAA, 0xBB, 0xCC}));

  body[88 + 25] = 250;  // 250 + 1 colours pass 256 only with a count of 7
  SetLe16(body.data() + 88 + 29, 7);
  view = DecodeView(body, Vga11View);
  ASSERT_TRUE(view);
  // The refused block drops only the palette; the cels still decode.
  EXPECT_FALSE(view->palette);
}

TEST(Vga11View, AMirrorOfAMirrorOrOfAMissingLoopIsUndecodable) {
  Bytes body = ExtendedBody();
  // Byte 34 is the first byte of loop 1's record, which names the loop it mirrors.
  body[34] = 5;  // loop 1 mirrors loop 5 of 2
  EXPECT_FALSE(DecodeView(body, Vga11View));
  body[34] = 1;  // itself
  EXPECT_FALSE(DecodeView(body, Vga11View));
}

// Every prefix of a good body is damaged somewhere; none may decode into garbage or read past
// its end (the sanitizer build catches the latter).
TEST(DamagedViews, TruncatedBodiesGiveNoView) {
  const struct {
    Bytes body;
    int format;
  } cases[] = {{test::EgaOneCelBody(), EgaView}, {VgaOneCelBody(), VgaView}, {ExtendedBody(), Vga11View}};
  for (const auto& c : cases) {
    // Every length from 0 up to one byte short of the full body is tried.
    for (size_t n = 0; n < c.body.size(); ++n) {
      const Bytes cut(c.body.begin(), c.body.begin() + ptrdiff_t(n));
      EXPECT_FALSE(DecodeView(cut, c.format)) << "format " << c.format << " cut at " << n;
    }
  }
}

TEST(DamagedViews, OffsetsOutsideTheBodyGiveNoView) {
  Bytes body = test::EgaOneCelBody();
  // Byte 8 is the low byte of loop 0's offset, byte 14 the low byte of the loop record's cel
  // offset, and bytes 6 to 7 the palette offset. Each altered value points past the end of its
  // body.
  body[8] = 0xF0;  // loop offset
  EXPECT_FALSE(DecodeView(body, EgaView));
  body = test::EgaOneCelBody();
  body[14] = 0xF0;  // cel offset
  EXPECT_FALSE(DecodeView(body, EgaView));
  body = VgaOneCelBody();
  body[6] = 0xFF, body[7] = 0xFF;  // palette offset
  EXPECT_FALSE(DecodeView(body, VgaView));
}

TEST(DamagedViews, AHugeCelWithTooLittleDataIsRefusedBeforeAllocating) {
  Bytes body = test::EgaOneCelBody();
  // Width and height become 65535 each, about 4.29 billion pixels, against three bytes of pixel
  // data.
  body[16] = 0xFF, body[17] = 0xFF, body[18] = 0xFF, body[19] = 0xFF;
  EXPECT_FALSE(DecodeView(body, EgaView));
}

TEST(ViewWriter, RefusesViewsTheLayoutCannotHold) {
  ViewModel view;
  // 256 loops is one more than the writer accepts.
  for (int i = 0; i < 256; ++i) InsertLoop(view, -1);
  test::RecordingHost host;
  EXPECT_FALSE(EncodeView(view, EgaView, host));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"A view can hold at most 255 loops."});

  ViewModel big;
  ViewLoop& loop = InsertLoop(big, -1);
  AddCel(big, loop, -1, 0, 250, 250);
  // The values cycle through 1 to 11, so neighbouring pixels seldom repeat, and the encoded 62500
  // pixels pass the 64000-byte limit.
  for (size_t i = 0; i < big.loops[0].cels[0].pixels.size(); ++i) big.loops[0].cels[0].pixels[i] = uint8_t(i * 7 % 11 + 1);
  host.reports.clear();
  EXPECT_FALSE(EncodeView(big, VgaView, host));
  EXPECT_EQ(host.texts(),
            std::vector<std::string>{"The view is too large to be saved: its data would take more than 64000 bytes."});

  ViewModel broken;
  AddCel(broken, InsertLoop(broken, -1), -1, 0, 2, 2);
  // Dropping one pixel leaves 3 pixels for a 2x2 cel.
  broken.loops[0].cels[0].pixels.pop_back();
  host.reports.clear();
  EXPECT_FALSE(EncodeView(broken, EgaView, host));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"A cel of loop 0 has the wrong number of pixels."});
}

TEST(ViewWriter, MirrorLoopsFrom16UpAreWrittenAsFlippedCopies) {
  ViewModel view;
  // Seventeen loops each get an empty 0x0 cel; loop 0's cel is then replaced by a 2x1 cel holding
  // 3, 4.
  for (int i = 0; i < 17; ++i) AddCel(view, InsertLoop(view, -1), -1, 0, 0, 0);
  ViewLoop& source = *FindLoop(view, 0);
  DeleteCel(view, source, 0);
  ViewCel& cel = *AddCel(view, source, -1, 0, 2, 1);
  cel.pixels = {3, 4};
  // Loop 16 has no bit in the 16-bit mirror word, so it is written as a flipped copy, while loop
  // 15 stays a mirror through bit 15, 0x8000.
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 16), 0));
  ASSERT_TRUE(MirrorLoop(view, *FindLoop(view, 15), 0));
  auto back = DecodeView(Encode(view, EgaView), EgaView);
  ASSERT_TRUE(back);
  EXPECT_EQ(FindLoop(*back, 15)->mirrorOf, 0);
  EXPECT_EQ(Le16(Encode(view, EgaView).data() + 2), 0x8000);
  const ViewLoop* loop16 = FindLoop(*back, 16);
  EXPECT_FALSE(loop16->mirrorOf);
  EXPECT_EQ(loop16->cels.at(0).pixels, (Bytes{4, 3}));
}

}  // namespace
}  // namespace kestrane
