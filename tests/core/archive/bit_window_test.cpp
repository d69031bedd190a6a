/*
 * Checks BitWindow, which reads codes of any width from a byte span either LSB-first or MSB-first,
 * from a chosen start byte. Once a read needs bits beyond the data, the missing bits read as zero
 * and `exhausted()` latches true. Reading exactly up to the last bit does not count as running
 * out. `AlignToByte` skips the rest of a partly read byte, and `bitPosition`/`bytePosition` report
 * how far reading has got.
 */
#include "core/archive/bit_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrane {
namespace {

struct Read {
  int width;
  uint32_t value;
};

// LSB-first: codes are taken from the low bits of the little-endian bit string upwards.
TEST(BitWindowTest, ReadsLsbFirstCodesOfChangingWidth) {
  const Bytes data{0xB5, 0x6C, 0x3A, 0xF0, 0x0F};
  BitWindow in(data);
  // Trace of the 10-bit code: bits 1..7 of 0x6C give 0x36, then the low three bits of 0x3A (010)
  // land above them, giving 0x136. The 12-bit code takes the top five bits of 0x3A (7) below the
  // low seven bits of 0xF0 (0x70 << 5), giving 0xE07.
  for (const Read& r : std::vector<Read>{{9, 0x0B5}, {10, 0x136}, {12, 0xE07}, {3, 0x7}}) {
    EXPECT_EQ(in.ReadLsb(r.width), r.value) << "width " << r.width;
  }
  // 9 + 10 + 12 + 3 = 34 of the 40 available bits are used, so no read has gone past the end.
  EXPECT_EQ(in.bitPosition(), 34u);
  EXPECT_FALSE(in.exhausted());
}

TEST(BitWindowTest, ReadsSixteenBitLsbCodeAcrossThreeBytes) {
  const Bytes data{0xFF, 0x34, 0x12, 0x00};
  BitWindow in(data);
  EXPECT_EQ(in.ReadLsb(4), 0xFu);
  // Bits 4..19: the high nibble of 0xFF, then 0x34, then the low nibble of 0x12.
  EXPECT_EQ(in.ReadLsb(16), 0x234Fu);
}

// MSB-first: the first bit read is the top bit of the first byte.
TEST(BitWindowTest, ReadsMsbFirstBitsAcrossByteBoundaries) {
  const Bytes data{0xA5, 0x3C};  // 1010 0101 0011 1100
  BitWindow in(data);
  // Reading 1010 0101 0011 1100 from the top: 1, then 010, then 0101 0011 across the byte
  // boundary, then the last 1100.
  for (const Read& r : std::vector<Read>{{1, 1}, {3, 0b010}, {8, 0b01010011}, {4, 0b1100}}) {
    EXPECT_EQ(in.ReadMsb(r.width), r.value) << "width " << r.width;
  }
  // Exactly 16 bits are consumed, so the byte position is the data length.
  EXPECT_EQ(in.bytePosition(), 2u);
  EXPECT_FALSE(in.exhausted()) << "reading exactly to the end is not running out";
}

TEST(BitWindowTest, StartsAtTheGivenByte) {
  const Bytes data{0x00, 0x00, 0x81, 0x01};
  BitWindow msb(data, 2);
  EXPECT_EQ(msb.ReadMsb(8), 0x81u);
  BitWindow lsb(data, 2);
  // From byte 2 in LSB order, 0x81 fills bits 0..7 and bit 0 of 0x01 becomes bit 8: 0x181.
  EXPECT_EQ(lsb.ReadLsb(9), 0x181u);
}

TEST(BitWindowTest, ReadsPastTheEndGiveZeroBitsAndStayExhausted) {
  const Bytes data{0xFF};
  BitWindow lsb(data);
  // Only 8 real bits exist, so this read runs past the end and sets the exhausted flag.
  EXPECT_EQ(lsb.ReadLsb(9), 0xFFu) << "the missing ninth bit reads as 0";
  EXPECT_TRUE(lsb.exhausted());

  BitWindow msb(data);
  // Six bits of 0xFF leave two real bits unread, so the window is not exhausted yet.
  EXPECT_EQ(msb.ReadMsb(6), 0x3Fu);
  EXPECT_FALSE(msb.exhausted());
  EXPECT_EQ(msb.ReadMsb(4), 0xCu) << "two real 1 bits, then two zero bits";
  EXPECT_TRUE(msb.exhausted());
  // Once exhausted, every further read yields zeros and the flag stays set.
  EXPECT_EQ(msb.ReadMsb(8), 0u);
  EXPECT_TRUE(msb.exhausted());

  // An empty span reads zeros and becomes exhausted on its first read.
  BitWindow empty(ByteSpan{});
  EXPECT_EQ(empty.ReadLsb(12), 0u);
  EXPECT_TRUE(empty.exhausted());
}

TEST(BitWindowTest, StartBeyondTheDataIsExhaustedOnFirstRead) {
  const Bytes data{0xFF, 0xFF};
  // A start offset beyond the data is accepted without error; the first read yields zero and marks
  // the window exhausted.
  BitWindow in(data, 5);
  EXPECT_EQ(in.ReadMsb(1), 0u);
  EXPECT_TRUE(in.exhausted());
}

TEST(BitWindowTest, AlignsToTheNextByte) {
  const Bytes data{0xFF, 0x5A};
  BitWindow in(data);
  in.AlignToByte();
  EXPECT_EQ(in.bitPosition(), 0u) << "already on a boundary";
  in.ReadMsb(3);
  // After 3 bits the window sits inside byte 0, so aligning moves it to bit 8, the start of 0x5A.
  in.AlignToByte();
  EXPECT_EQ(in.bitPosition(), 8u);
  EXPECT_EQ(in.ReadMsb(8), 0x5Au);
}

}  // namespace
}  // namespace kestrane
