#pragma once
// The raster editor's windows show the core's indexed bitmaps as Qt images.
#include <QImage>
#include <QString>

#include "core/raster/display_bitmap.h"
#include "core/raster/raster_layouts.h"

namespace kestrane {

// An 8-bit image with the bitmap's 256 colours (an empty image for an empty bitmap).
QImage IndexedImage(const DisplayBitmap& bitmap);
// A true-colour image of the core's RGB pixels.
QImage RgbQImage(const RgbImage& image);

}  // namespace kestrane
