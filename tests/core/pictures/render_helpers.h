#pragma once
// Rendering test pictures and showing their screens as rows of characters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pictures/pic_builder.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"

namespace kestrane::testing {

// The picture of a stream, its position at the final byte.
inline Picture Make(const Bytes& stream, PicFormat format = PicFormat::Sci0, PicEditMode editMode = PicEditMode::Preview) {
  SilentHost host;
  auto picture = CreatePicture(stream, editMode, format, host);
  EXPECT_TRUE(picture.has_value());
  return picture ? std::move(*picture) : Picture();
}

// A fresh render of the whole stream.
inline PictureRender Render(const Bytes& stream, PicFormat format = PicFormat::Sci0, int palette = 0) {
  return renderPicture(Make(stream, format), palette);
}

// The area's rows: '.' where the screen holds `background`, else the value as a hex digit
// (values above 15 as '#').
inline std::vector<std::string> Rows(const PictureRender& p, PicScreen screen, int x0, int y0, int w, int h,
                                     uint8_t background) {
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + h; ++y) {
    std::string row;
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t v = p.pixel(screen, x, y);
      row += v == background ? '.' : v < 16 ? "0123456789ABCDEF"[v] : '#';
    }
    rows.push_back(row);
  }
  return rows;
}

inline int Count(const PictureRender& p, PicScreen screen, uint8_t value) {
  int n = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) n += p.pixel(screen, x, y) == value;
  return n;
}

// The points of a screen that differ from `background`, in row order.
inline std::vector<PicPoint> Drawn(const PictureRender& p, PicScreen screen, uint8_t background) {
  std::vector<PicPoint> points;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (p.pixel(screen, x, y) != background) points.push_back({x, y});
  return points;
}

}  // namespace kestrane::testing
