/*
 * Reads single pixels from a render's screens, giving 0 instead of indexing out of range.
 */
#include "core/pictures/picture_render.h"

namespace kestrane {

uint8_t PictureRender::pixel(PicScreen screen, int x, int y) const {
  const Bytes& s = screens[size_t(screen)];
  // The unsigned casts make negative coordinates huge, so one compare rejects both sides; a screen
  // of the wrong size, such as an unrendered one, also gives 0.
  if (unsigned(x) >= unsigned(kScreenWidth) || unsigned(y) >= unsigned(kScreenHeight) || s.size() != size_t(kScreenSize))
    return 0;
  return s[size_t(y) * kScreenWidth + size_t(x)];
}

}  // namespace kestrane
