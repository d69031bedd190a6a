#pragma once
// What the picture editor shows of a render: one screen in its colours, laid over the tracing
// image when one is shown, and the colours of single values for the swatches.
#include <QColor>
#include <QImage>

#include "core/pictures/picture_render.h"

namespace kestrane {

// The colours a screen's values are shown in: the render's VGA palette for the visual screen
// of a picture that has one, else the EGA colours.
std::array<QRgb, 256> ScreenColours(const PictureRender& render, PicScreen screen);

// The screen as a 320 x 190 image. With a tracing image, pixels still at the screen's
// background (white on the visual screen, 0 on the others) show the tracing image instead.
QImage ScreenImage(const PictureRender& render, PicScreen screen, const QImage* tracing = nullptr);

// A w x h swatch of a dither code: the high nibble where x + y is odd, the low one where even.
QImage DitherSwatch(uint8_t code, int width, int height);
// A solid swatch.
QImage SolidSwatch(const QColor& colour, int width, int height);
// The swatch of a screen whose drawing is off: white, crossed out.
QImage NoColourSwatch(int width, int height);

}  // namespace kestrane
