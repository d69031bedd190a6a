#pragma once
// The in-memory picture that the explorer's preview and each picture editor hold: the
// command data, the four screens it renders to, and the drawing state at its position.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/host.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_format.h"
#include "core/raster/palette.h"

namespace kestrane {

enum class PicScreen : uint8_t { Visual = 0, Priority = 1, Control = 2, Coverage = 3 };

inline constexpr uint8_t kEditModeEditor = 1;
inline constexpr uint8_t kEditModePreview = 2;
// The editor's command buffer; longer bodies cannot be edited.
inline constexpr size_t kMaxEditedPicture = 64000;

inline constexpr std::array<uint16_t, kPriorityBarCount> kDefaultPriorityBars = {
    42, 53, 64, 74, 85, 96, 106, 117, 127, 138, 149, 159, 170, 180};

struct Picture {
  PicFormat format = PicFormat::Sci0;
  uint16_t length = 0;    // command bytes including the final 0xFF
  uint16_t position = 0;  // commands that start before this offset are drawn
  uint8_t editMode = kEditModePreview;
  Bytes data;             // the command bytes (length of them); empty for bitmap pictures

  // 320 x 190 each; bottom-up in the editor (row y at (189 - y) * 320), top-down otherwise.
  // Empty for bitmap pictures.
  std::array<Bytes, 4> screens;

  std::array<PicPalette, kPaletteCount> palettes{};
  std::array<bool, kPaletteEntries> locked{};  // palette-0 entries set by 0xFE 0x00
  uint8_t drawingFlags = 0;
  uint8_t visualCode = 0;
  uint8_t priorityColour = 0;
  uint8_t controlColour = 0;
  uint8_t defaultPalette = 0;
  uint8_t patternFlags = 0;
  uint8_t textureNumber = 0;

  std::optional<PaletteModel> vgaPalette;  // Sci1Vga, Amiga and the bitmap formats
  std::array<uint16_t, kPriorityBarCount> priorityBars = kDefaultPriorityBars;
  uint16_t width = kScreenWidth;
  uint16_t height = kScreenHeight;
  int16_t xDisplacement = 0;
  int16_t yDisplacement = 0;
  uint8_t clearColour = kWhite;

  Bytes bitmap;  // bitmap pictures: width x height colour indices, rows from the top

  bool isBitmap() const { return IsBitmapFormat(format); }
  // Byte offset of (x, y) in a screen under this picture's addressing; x, y must be inside.
  size_t screenOffset(int x, int y) const {
    const int row = editMode == kEditModeEditor ? kScreenHeight - 1 - y : y;
    return size_t(row) * kScreenWidth + size_t(x);
  }
  // The screen value at (x, y); 0 outside the screen or for a bitmap picture.
  uint8_t pixel(PicScreen screen, int x, int y) const;
  // A copy of a screen with its rows top-down (what exports and raw dumps write).
  Bytes topDown(PicScreen screen) const;
};

// Builds a picture from a resource body. Command formats copy the data, set position to
// length - 1 and render once; Sci11 and Sci32 decode their bitmap and palette. In the editor
// (`editMode` 1) bodies over 64000 bytes are refused; elsewhere bodies over 65535 bytes
// (lengths are 16-bit). A bitmap picture whose header or cel points outside the body is
// refused. Every refusal is reported through `host` and gives nothing.
std::optional<Picture> CreatePicture(ByteSpan data, uint8_t editMode, int defaultPalette, PicFormat format,
                                     Host& host);

}  // namespace kestrane
