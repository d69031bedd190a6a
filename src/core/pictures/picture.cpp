#include "core/pictures/picture.h"

#include <algorithm>
#include <string>

#include "core/pictures/bitmap_picture.h"
#include "core/pictures/renderer.h"

namespace kestrane {

uint8_t Picture::pixel(PicScreen screen, int x, int y) const {
  const Bytes& s = screens[size_t(screen)];
  if (unsigned(x) >= unsigned(kScreenWidth) || unsigned(y) >= unsigned(kScreenHeight) || s.size() != size_t(kScreenSize))
    return 0;
  return s[screenOffset(x, y)];
}

Bytes Picture::topDown(PicScreen screen) const {
  const Bytes& s = screens[size_t(screen)];
  if (s.size() != size_t(kScreenSize)) return Bytes();
  if (editMode != kEditModeEditor) return s;
  Bytes out(kScreenSize);
  for (int y = 0; y < kScreenHeight; ++y)
    std::copy_n(s.begin() + ptrdiff_t(screenOffset(0, y)), kScreenWidth, out.begin() + ptrdiff_t(y) * kScreenWidth);
  return out;
}

std::optional<Picture> CreatePicture(ByteSpan data, uint8_t editMode, int defaultPalette, PicFormat format,
                                     Host& host) {
  if (IsBitmapFormat(format)) return ReadBitmapPicture(data, format, editMode, host);
  const size_t limit = editMode == kEditModeEditor ? kMaxEditedPicture : 0xFFFF;
  if (data.size() > limit) {
    host.report(MessageKind::Error, "The picture is " + std::to_string(data.size()) +
                                        " bytes long; at most " + std::to_string(limit) +
                                        (editMode == kEditModeEditor ? " bytes can be edited." : " bytes can be read."));
    return std::nullopt;
  }
  Picture picture;
  picture.format = format;
  picture.editMode = editMode;
  picture.data.assign(data.begin(), data.end());
  if (editMode == kEditModeEditor) picture.data.reserve(kMaxEditedPicture);
  picture.length = uint16_t(data.size());
  // An empty body has nothing to draw; its position stays at 0 rather than wrapping.
  picture.position = picture.length == 0 ? 0 : uint16_t(picture.length - 1);
  renderPicture(picture, defaultPalette, format);
  return picture;
}

}  // namespace kestrane
