/*
 * Exercises the function that measures one picture command. Given the stream, the command's offset
 * and a walk state holding the format and pattern flags, it returns the offset of the next
 * command, and it updates the pattern flags as it passes a change-pattern command. Each table row
 * pairs a command with the byte after it, so the expected value shows where the arguments stop;
 * extended 0xFE commands depend on the format. A walk over the new-picture stream shows the
 * intended call order: each result is fed back as the next start until 0xFF. The command-name
 * tables are checked here too.
 */
#include "core/pictures/command_length.h"

#include <gtest/gtest.h>

#include "core/pictures/command_names.h"
#include "core/pictures/new_picture.h"

namespace kestrane {
namespace {

// One row of a table: format and patternFlags seed the walk state, and length is the offset
// expected back when measuring from 0.
struct LengthCase {
  const char* what;
  PicFormat format;
  uint8_t patternFlags;
  Bytes stream;  // the command followed by the next opcode
  size_t length;
};

// A record made of three fixed bytes, a 16-bit little-endian count n and n filler bytes, so it is
// 5 + n bytes long; Record(7) is 12 bytes.
Bytes Record(uint16_t n, uint8_t fillByte = 0x00) {
  Bytes r = {0x00, 0x05, 0x06, uint8_t(n), uint8_t(n >> 8)};
  r.insert(r.end(), n, fillByte);
  return r;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// n copies of one byte followed by a tail, by default the end opcode, used to fill fixed-size
// argument blocks.
Bytes Repeat(size_t n, uint8_t byte, Bytes tail = {0xFF}) {
  Bytes b(n, byte);
  return Concat(b, tail);
}

// Lines, tiny lines and short pens always take a whole first point, while fill and absolute pen
// stop at once when an opcode follows. Later groups are taken while their first byte is below
// 0xF0: three bytes for a full point, two for a medium-pen point and one for a tiny-line step or
// short-pen point. Flag 0x20 adds one texture byte to each, so the textured abs pen is 1 + 4 + 4 =
// 9.
TEST(CommandLength, FollowsTheRuleOfEveryOpcode) {
  const PicFormat S0 = PicFormat::Sci0;
  const LengthCase cases[] = {
      {"visual set", S0, 0, {0xF0, 0x05, 0xFF}, 2},
      {"visual off", S0, 0, {0xF1, 0xFF}, 1},
      {"priority set", S0, 0, {0xF2, 0xF7, 0xFF}, 2},  // a fixed argument is never tested
      {"priority off", S0, 0, {0xF3, 0xFF}, 1},
      {"control set", S0, 0, {0xFB, 0x0F, 0xFF}, 2},
      {"control off", S0, 0, {0xFC, 0xFF}, 1},
      {"change pattern", S0, 0, {0xF9, 0x37, 0xFF}, 2},
      {"end of pic", S0, 0, {0xFF, 0x00}, 1},
      {"line, one point", S0, 0, {0xF6, 0x00, 0x0A, 0x0A, 0xFF}, 4},
      {"line, three points", S0, 0, {0xF6, 0x00, 1, 2, 0x10, 3, 4, 0x00, 5, 6, 0xF0}, 10},
      {"line point bytes after the first are not tested", S0, 0, {0xF6, 0x00, 0xF5, 0xFF, 0x00, 0xFF, 0xFE, 0xF1}, 7},
      {"line with 0xFF as its only point", S0, 0, {0xF6, 0xFF, 0x00, 0x00, 0xF1}, 4},
      {"short line", S0, 0, {0xF5, 0x00, 1, 2, 0x05, 0x05, 0xEF, 0x80, 0xF1}, 8},
      {"tiny line", S0, 0, {0xF7, 0x00, 1, 2, 0x11, 0xEF, 0x00, 0xFC}, 7},
      {"fill, no points", S0, 0, {0xF8, 0xF1}, 1},
      {"fill, two points", S0, 0, {0xF8, 0x00, 1, 2, 0x10, 3, 4, 0xFF}, 7},
      {"abs pen solid", S0, 0, {0xFA, 0x00, 1, 2, 0x00, 3, 4, 0xFF}, 7},
      {"abs pen textured", S0, 0x20, {0xFA, 0x02, 0x00, 1, 2, 0x04, 0x00, 3, 4, 0xFF}, 9},
      {"abs pen textured, no points", S0, 0x20, {0xFA, 0xF4}, 1},
      {"short pen solid", S0, 0, {0xF4, 0x00, 1, 2, 0x11, 0x22, 0xFF}, 6},
      {"short pen textured", S0, 0x20, {0xF4, 0x08, 0x00, 1, 2, 0x08, 0x11, 0xFF}, 7},
      {"short pen's first group is not tested", S0, 0x20, {0xF4, 0xFE, 0xFF, 1, 2, 0xFF}, 5},
      {"medium pen solid", S0, 0, {0xFD, 0x00, 1, 2, 0x01, 0x02, 0xFF}, 6},
      {"medium pen textured", S0, 0x20, {0xFD, 0x00, 0x00, 1, 2, 0x06, 0x01, 0x02, 0xFF}, 8},
      {"rectangle flag alone adds no bytes", S0, 0x10, {0xFA, 0x00, 1, 2, 0xFF}, 4},
      {"stray argument byte", S0, 0, {0x42, 0xFF}, 1},
  };
  for (const LengthCase& c : cases) {
    // A fresh state per row keeps pattern flags from leaking between rows.
    PicWalkState state{c.format, c.patternFlags};
    EXPECT_EQ(commandLength(c.stream, 0, state), c.length) << c.what;
  }
}

// Fixed blocks are skipped whole whatever they hold: 41 palette bytes, 1284 VGA palette bytes, 14
// bars. Bitmap and embedded-view records are skipped by their count, e.g. Record(7) gives 2 + 12 =
// 14. Palette entries run in two-byte pairs until an opcode. A sub-opcode with no data in a format
// takes just its two bytes.
TEST(CommandLength, FollowsTheExtendedCommandOfEachFormat) {
  const PicFormat S0 = PicFormat::Sci0, EGA = PicFormat::Sci1Ega, VGA = PicFormat::Sci1Vga,
                  AMI = PicFormat::Amiga;
  const LengthCase cases[] = {
      {"palette entries", S0, 0, {0xFE, 0x00, 5, 0x11, 45, 0x22, 0xF0}, 6},
      {"palette entries, none", VGA, 0, {0xFE, 0x00, 0xFF}, 2},
      {"set palette in Sci0", S0, 0, Concat({0xFE, 0x01}, Repeat(41, 0xFE)), 43},
      {"set palette in Sci1Ega", EGA, 0, Concat({0xFE, 0x01}, Repeat(41, 0x00)), 43},
      {"bitmap record in Amiga", AMI, 0, Concat({0xFE, 0x01}, Concat(Record(20, 0xFF), {0xFF})), 27},
      {"bitmap record in Sci1Vga", VGA, 0, Concat({0xFE, 0x01}, Concat(Record(7), {0xFF})), 14},
      {"VGA palette block", VGA, 0, Concat({0xFE, 0x02}, Repeat(1284, 0xFF)), 1286},
      {"mono 0 elsewhere", S0, 0, Concat({0xFE, 0x02}, Repeat(41, 0xFF)), 43},
      {"mono 0 in Amiga", AMI, 0, Concat({0xFE, 0x02}, Repeat(41, 0xFF)), 43},
      {"mono 1", S0, 0, {0xFE, 0x03, 0xFF, 0xFF}, 3},
      {"priority bars in Sci1Vga", VGA, 0, Concat({0xFE, 0x04}, Repeat(14, 0xF0)), 16},
      {"mono 2 elsewhere", EGA, 0, {0xFE, 0x04, 0x42, 0xFF}, 3},
      {"mono 3", VGA, 0, {0xFE, 0x05, 0x42, 0xFF}, 3},
      {"mono 4", S0, 0, {0xFE, 0x06, 0xFF}, 2},
      {"embedded view in Sci0", S0, 0, Concat({0xFE, 0x07}, Record(3)), 2},
      {"embedded view in Sci1Ega", EGA, 0, Concat({0xFE, 0x07}, Concat(Record(3), {0xFF})), 10},
      {"priority bars in Sci1Ega", EGA, 0, Concat({0xFE, 0x08}, Repeat(14, 0xF1)), 16},
      {"0x08 elsewhere", VGA, 0, {0xFE, 0x08, 0x00, 0xFF}, 2},
      {"0x09 and up", S0, 0, {0xFE, 0x42, 0x00, 0xFF}, 2},
  };
  for (const LengthCase& c : cases) {
    PicWalkState state{c.format, c.patternFlags};
    EXPECT_EQ(commandLength(c.stream, 0, state), c.length) << c.what;
  }
}

TEST(CommandLength, CarriesThePatternFlagsOfEveryChangeItStepsOver) {
  // After 0xF9 0x20 pens carry texture bytes (4 bytes a point); after 0xF9 0x00, 3.
  const Bytes s = {0xF9, 0x25, 0xFA, 0x00, 0x00, 1, 2, 0x02, 0x00, 3, 4,
                   0xF9, 0x05, 0xFA, 0x00, 1, 2, 0x00, 3, 4, 0xFF};
  // On 0xF9 each call stores the argument's flags. The first abs pen, at 2, sees 0x25 and takes
  // 4-byte points (2 + 1 + 4 + 4 = 11). The second, at 13, sees 0x05 and takes 3-byte points (13 +
  // 1 + 3 + 3 = 20).
  PicWalkState state;
  size_t at = commandLength(s, 0, state);
  EXPECT_EQ(at, 2u);
  EXPECT_EQ(state.patternFlags, 0x25);
  at = commandLength(s, at, state);
  EXPECT_EQ(at, 11u);
  at = commandLength(s, at, state);
  EXPECT_EQ(state.patternFlags, 0x05);
  EXPECT_EQ(commandLength(s, at, state), 20u);
}

// Only bits 0x37 of the argument are kept, the texture bit 0x20, the rectangle bit 0x10 and the
// low three bits, so 0xFF is stored as 0x37.
TEST(CommandLength, MasksTheStoredPatternFlags) {
  PicWalkState state;
  const Bytes s = {0xF9, 0xFF, 0xFF};
  commandLength(s, 0, state);
  EXPECT_EQ(state.patternFlags, 0x37);
}

// A command whose arguments would run past the end is cut at the stream's size. A start at or past
// the end returns the size itself: 1 or 7 on a one-byte stream both give 1.
TEST(CommandLength, EndsACommandCutShortAtTheEndOfTheStream) {
  const Bytes cases[] = {
      {0xF6, 0x00, 0x0A},
      {0xF0},
      {0xFE},
      {0xFE, 0x01, 0x00, 0x11},
      {0xFE, 0x07, 0x00, 0x01, 0x02, 0xFF, 0xFF},
  };
  for (const Bytes& s : cases) {
    PicWalkState state{PicFormat::Sci1Ega, 0};
    EXPECT_EQ(commandLength(s, 0, state), s.size());
  }
  PicWalkState state;
  const Bytes s = {0xF1};
  EXPECT_EQ(commandLength(s, 1, state), 1u);
  EXPECT_EQ(commandLength(s, 7, state), 1u);
}

// Four 43-byte set-palette commands (0xFE 0x01, the palette number, 40 palette bytes), then six
// bytes: change pattern 0, visual off, priority off, control off and the end, for 4 x 43 + 6 = 178
// bytes.
TEST(NewPicture, IsThe178ByteStreamWithFourPalettes) {
  const Bytes s = NewPictureStream();
  ASSERT_EQ(s.size(), 178u);
  for (uint8_t n = 0; n < 4; ++n) {
    const size_t at = size_t(n) * 43;
    EXPECT_EQ(s[at], 0xFE);
    EXPECT_EQ(s[at + 1], 0x01);
    EXPECT_EQ(s[at + 2], n);
    EXPECT_TRUE(std::equal(kNewPicturePalettes[n].begin(), kNewPicturePalettes[n].end(), s.begin() + ptrdiff_t(at) + 3));
  }
  EXPECT_EQ(Bytes(s.end() - 6, s.end()), (Bytes{0xF9, 0x00, 0xF1, 0xF3, 0xFC, 0xFF}));
  EXPECT_EQ(kNewPicturePalettes[0][25], 0xF9);
  EXPECT_EQ(kNewPicturePalettes[1][14], 0xE6);
  EXPECT_EQ(kNewPicturePalettes[2][39], 0x88);
  EXPECT_EQ(kNewPicturePalettes[3][35], 0x0B);

  // Walking it command by command lands on the final 0xFF after eight commands.
  PicWalkState state;
  // Eight commands, the four palettes, the pattern change and the three off commands, end on the
  // 0xFF at offset 177.
  size_t at = 0;
  int commands = 0;
  while (s[at] != 0xFF) {
    at = commandLength(s, at, state);
    ++commands;
  }
  EXPECT_EQ(at, 177u);
  EXPECT_EQ(commands, 8);
}

TEST(CommandNames, NameEveryOpcodeAndSubOpcode) {
  const char* expected[16] = {"Visual Set", "Visual Off", "Priority Set", "Priority Off", "Short Pen",
                              "Short Line", "Line", "Tiny Line", "Fill", "Change Pattern", "Abs Pen",
                              "Control Set", "Control Off", "Short Pen", "Ext", "End of Pic"};
  // Masking with 0x0F maps opcodes 0xF0..0xFF onto the sixteen expected names; extended names
  // depend on sub-opcode and format, and unknown sub-opcodes give an empty name.
  for (int op = 0xF0; op <= 0xFF; ++op) EXPECT_STREQ(CommandName(uint8_t(op)), expected[op & 0x0F]);

  struct Ext {
    uint8_t sub;
    PicFormat format;
    const char* name;
  };
  const Ext ext[] = {
      {0x00, PicFormat::Sci0, "Set Palette Entries:"},  {0x01, PicFormat::Sci0, "Set Palette ("},
      {0x01, PicFormat::Sci1Ega, "Set Palette ("},      {0x01, PicFormat::Sci1Vga, "Draw Visual Bitmap"},
      {0x01, PicFormat::Amiga, "Draw Visual Bitmap"},   {0x02, PicFormat::Sci0, "Mono #0"},
      {0x02, PicFormat::Sci1Vga, "Set Palette"},        {0x02, PicFormat::Amiga, "Mono #0"},
      {0x03, PicFormat::Sci1Vga, "Mono #1"},            {0x04, PicFormat::Sci1Ega, "Mono #2"},
      {0x04, PicFormat::Sci1Vga, "Set Priority Bars"},  {0x05, PicFormat::Sci0, "Mono #3"},
      {0x06, PicFormat::Sci0, "Mono #4"},               {0x07, PicFormat::Sci0, "Embedded View"},
      {0x08, PicFormat::Sci1Ega, "Set Priority Bars"},  {0x09, PicFormat::Sci0, ""},
      {0xFF, PicFormat::Sci1Vga, ""},
  };
  // Sub-opcode and format are printed as numbers to identify a failing row.
  for (const Ext& e : ext) EXPECT_EQ(ExtensionName(e.sub, e.format), e.name) << int(e.sub) << "/" << int(e.format);
}

}  // namespace
}  // namespace kestrane
