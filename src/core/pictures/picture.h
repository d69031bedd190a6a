#pragma once
// The picture document that the explorer's preview and each picture editor hold: its format,
// its command bytes and the position commands are drawn up to, or, for the bitmap formats, the
// decoded bitmap. What a render makes of it (the screens and the drawing state at the
// position) lives beside it in a PictureRender.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/bytes.h"
#include "core/host.h"
#include "core/pictures/pic_format.h"
#include "core/raster/palette.h"

namespace kestrane {

// Who holds the picture: an editor window (which can hold at most kMaxEditedPicture bytes) or
// the explorer's preview.
enum class PicEditMode : uint8_t { Editor = 1, Preview = 2 };

// The editor's command buffer; longer bodies cannot be edited.
inline constexpr size_t kMaxEditedPicture = 64000;

inline constexpr std::array<uint16_t, kPriorityBarCount> kDefaultPriorityBars = {
    42, 53, 64, 74, 85, 96, 106, 117, 127, 138, 149, 159, 170, 180};

// The decoded image of a bitmap picture (Sci11, Sci32).
struct PictureBitmap {
  uint16_t width = 0;
  uint16_t height = 0;
  int16_t xDisplacement = 0;
  int16_t yDisplacement = 0;
  uint8_t clearColour = kWhite;
  Bytes pixels;  // width x height colour indices, rows from the top
  PaletteModel palette;
};

struct Picture {
  PicFormat format = PicFormat::Sci0;
  PicEditMode editMode = PicEditMode::Preview;
  uint16_t position = 0;  // commands that start before this offset are drawn
  Bytes data;             // the command bytes, the final 0xFF included; empty for bitmap pictures
  // The y values where the priority bands change: a bitmap picture's priority table, or what
  // the editor's listing found in a Sci1Vga stream.
  std::array<uint16_t, kPriorityBarCount> priorityBars = kDefaultPriorityBars;
  PictureBitmap bitmap;  // bitmap pictures only

  bool isBitmap() const { return IsBitmapFormat(format); }
  uint16_t length() const { return uint16_t(data.size()); }
};

// Builds a picture from a resource body. Command formats copy the data and set the position
// to length - 1 (nothing is rendered: a PictureRenderer draws it); Sci11 and Sci32 decode their
// bitmap and palette. In the editor bodies over 64000 bytes are refused; elsewhere bodies over
// 65535 bytes (lengths are 16-bit). A bitmap picture whose header or cel points outside the
// body is refused. Every refusal is reported through `host` and gives nothing.
std::optional<Picture> CreatePicture(ByteSpan data, PicEditMode editMode, PicFormat format, Host& host);

}  // namespace kestrane
