/*
 * Turns a render's screen bytes into Qt images and builds the small colour swatches the editor
 * shows. ScreenImage looks each byte up in the 256-entry table from ScreenColours. When a tracing
 * image is given, it lets pixels still at the screen's background show that image instead. The
 * swatch functions return a checkerboard of two EGA colours, a solid fill, or a white square
 * crossed out in red.
 */
#include "app/picedit/pic_display.h"

#include <QPainter>

#include "core/raster/ega_palette.h"

namespace kestrane {

std::array<QRgb, 256> ScreenColours(const PictureRender& render, PicScreen screen) {
  const auto& vga = render.state.vgaPalette;
  const ColourTable& table = screen == PicScreen::Visual && vga ? vga->table : EgaPalette();
  std::array<QRgb, 256> colours{};
  // The index wraps at the table's count, so with 16 colours the value 17 takes colour 1. The max
  // with 1 keeps an empty table from dividing by zero, and the top byte forces every colour
  // opaque.
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | table.rgb[i % std::max<size_t>(table.count, 1)];
  return colours;
}

QImage ScreenImage(const PictureRender& render, PicScreen screen, const QImage* tracing) {
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  const Bytes& values = render.screen(screen);
  // A buffer shorter than a full screen gives a plain white image rather than reading past its
  // end.
  if (values.size() < size_t(kScreenSize)) {
    image.fill(Qt::white);
    return image;
  }
  const std::array<QRgb, 256> colours = ScreenColours(render, screen);
  const uint8_t background = screen == PicScreen::Visual ? kWhite : 0;
  const bool traced = tracing && !tracing->isNull();
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uint8_t* row = values.data() + size_t(y) * kScreenWidth;
    const auto* under = traced ? reinterpret_cast<const QRgb*>(tracing->constScanLine(y)) : nullptr;
    for (int x = 0; x < kScreenWidth; ++x) line[x] = under && row[x] == background ? under[x] : colours[row[x]];
  }
  return image;
}

QImage DitherSwatch(uint8_t code, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  const ColourTable& ega = EgaPalette();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // For code 0x4A, pixels where x + y is even take colour 0xA and odd ones take colour 0x4.
      const int colour = ((x + y) & 1) ? code >> 4 : code & 0x0F;
      image.setPixel(x, y, 0xFF000000u | ega.rgb[size_t(colour)]);
    }
  return image;
}

QImage SolidSwatch(const QColor& colour, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage NoColourSwatch(int width, int height) {
  QImage image = SolidSwatch(Qt::white, width, height);
  QPainter p(&image);
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(0, 0, width - 1, height - 1);
  p.drawLine(0, height - 1, width - 1, 0);
  return image;
}

}  // namespace kestrane
