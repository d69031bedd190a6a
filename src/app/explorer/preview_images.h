#pragma once
// Turning the core's indexed pixels into images the previews show: cels, pictures, palettes,
// font tables and cursors.
#include <QColor>
#include <QImage>

#include "core/raster/display_bitmap.h"

namespace kestrane {

struct Picture;
struct PictureRender;
enum class PicScreen : uint8_t;

// An 8-bit image with the bitmap's palette, scaled by an integer factor.
QImage ToImage(const DisplayBitmap& bitmap, int scale = 1);
// A screen of a picture's render drawn as the picture page shows it: the visual screen with
// the render's VGA palette when it has one, every other screen with the EGA colours. Bitmap
// pictures draw their bitmap with their own palette (their render is not used).
QImage PictureImage(const Picture& picture, const PictureRender& render, PicScreen screen);
// The palette's colours as a grid of columns x rows cells over a width x height image on `background`.
QImage PaletteGrid(const ColourTable& table, int columns, int rows, int width, int height, const QColor& background);
// Every character of the font in a grid that fits `width` pixels.
QImage FontTableImage(const FontModel& font, int width);
// The 0x00RRGGBB colour of a palette slot.
QColor TableColour(const ColourTable& table, int index);

}  // namespace kestrane
