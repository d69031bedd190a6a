#pragma once
// Picture format numbers, the command opcodes and the flag bytes that the command stream,
// the renderer and the editor share.
#include <cstdint>
#include <optional>

namespace kestrane {

// The picture layouts by generation (the `picFormat` column of the generation table).
// Formats 1-4 are command streams that differ only in the extended command 0xFE;
// 5 and 6 are bitmap pictures.
enum class PicFormat : uint8_t {
  Sci0 = 1,
  Sci1Ega = 2,
  Sci1Vga = 3,
  Amiga = 4,
  Sci11 = 5,
  Sci32 = 6,
};

// The format with that number, or nothing for a number outside 1-6.
std::optional<PicFormat> PicFormatFromNumber(int number);

inline constexpr bool IsBitmapFormat(PicFormat f) {
  return f == PicFormat::Sci11 || f == PicFormat::Sci32;
}

// The pattern byte of 0xF9: size in bits 0-2, rectangle in bit 4, textured in bit 5.
// It is stored masked with 0x37.
namespace PatternFlags {
inline constexpr uint8_t SizeMask = 0x07;
inline constexpr uint8_t Rectangle = 0x10;
inline constexpr uint8_t Textured = 0x20;
inline constexpr uint8_t StoredMask = 0x37;
}  // namespace PatternFlags

// Which screens drawing goes to; the same bits are ORed into the coverage screen.
namespace DrawingFlags {
inline constexpr uint8_t Visual = 0x02;
inline constexpr uint8_t Priority = 0x04;
inline constexpr uint8_t Control = 0x10;
}  // namespace DrawingFlags

namespace PicOp {
inline constexpr uint8_t VisualSet = 0xF0;
inline constexpr uint8_t VisualOff = 0xF1;
inline constexpr uint8_t PrioritySet = 0xF2;
inline constexpr uint8_t PriorityOff = 0xF3;
inline constexpr uint8_t ShortPen = 0xF4;      // short relative steps
inline constexpr uint8_t ShortLine = 0xF5;     // medium relative steps
inline constexpr uint8_t Line = 0xF6;          // absolute points
inline constexpr uint8_t TinyLine = 0xF7;      // short relative steps
inline constexpr uint8_t Fill = 0xF8;
inline constexpr uint8_t ChangePattern = 0xF9;
inline constexpr uint8_t AbsPen = 0xFA;
inline constexpr uint8_t ControlSet = 0xFB;
inline constexpr uint8_t ControlOff = 0xFC;
inline constexpr uint8_t MediumPen = 0xFD;     // medium relative steps; listed as "Short Pen"
inline constexpr uint8_t Ext = 0xFE;
inline constexpr uint8_t End = 0xFF;
// The first byte value that is an opcode rather than an argument.
inline constexpr uint8_t First = 0xF0;
}  // namespace PicOp

// Sub-opcodes of 0xFE.
namespace PicExt {
inline constexpr uint8_t SetPaletteEntries = 0x00;
inline constexpr uint8_t SetPalette = 0x01;     // a bitmap record in Sci1Vga and Amiga
inline constexpr uint8_t Mono0 = 0x02;          // a VGA palette block in Sci1Vga
inline constexpr uint8_t Mono1 = 0x03;
inline constexpr uint8_t Mono2 = 0x04;          // the priority bars in Sci1Vga
inline constexpr uint8_t Mono3 = 0x05;
inline constexpr uint8_t Mono4 = 0x06;
inline constexpr uint8_t EmbeddedView = 0x07;   // a bitmap record in Sci1Ega
inline constexpr uint8_t PriorityBars = 0x08;   // 14 skipped bytes in Sci1Ega
}  // namespace PicExt

// Screens and palettes.
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 190;
inline constexpr int kScreenSize = kScreenWidth * kScreenHeight;
inline constexpr int kPaletteCount = 4;
inline constexpr int kPaletteEntries = 40;
inline constexpr int kPriorityBarCount = 14;
inline constexpr uint8_t kWhite = 15;

}  // namespace kestrane
