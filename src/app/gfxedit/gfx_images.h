#pragma once
// The raster editor's windows show and save the core's indexed bitmaps as Qt images.
#include <QImage>
#include <QString>

#include "core/raster/display_bitmap.h"
#include "core/raster/raster_layouts.h"

namespace kestrane {

// An 8-bit image with the bitmap's 256 colours (an empty image for an empty bitmap).
QImage IndexedImage(const DisplayBitmap& bitmap);
// A true-colour image of the core's RGB pixels.
QImage RgbQImage(const RgbImage& image);

// Writes the bitmap to `path` as an 8-bit image with its colour table: PNG when the name ends
// in ".png" (any case), else a Windows bitmap. False when it could not be written.
bool SaveIndexedImage(const DisplayBitmap& bitmap, const QString& path);

}  // namespace kestrane
