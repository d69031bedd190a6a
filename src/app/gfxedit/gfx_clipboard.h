#pragma once
// Raster pixels on the clipboard: our own format (the colour values themselves, so a copy
// pastes back exactly into a window with the same colours) beside a PNG image for other
// programs; and the image operations of placing a pasted image.
#include <QImage>
#include <QMimeData>
#include <optional>

#include "core/raster/ega_palette.h"
#include "core/raster/paint_image.h"

namespace kestrane {

// The clipboard type of our own format: width and height as 16-bit little-endian words, then
// the pixel values, rows from the top.
inline constexpr const char* kRasterMimeType = "application/x-kestrane-raster";

// Clipboard data holding the image in both forms (the colours give the PNG image).
QMimeData* RasterMimeData(const PaintImage& image, const ColourTable& colours);

// The clipboard's image: our own format when present (values past the table's count become
// the nearest colour's), else any image reduced to the nearest table colours; nothing when the
// clipboard holds neither or its data are damaged.
std::optional<PaintImage> ClipboardRaster(const QMimeData* data, const ColourTable& colours);

// An image reduced to the nearest table colours, pixel by pixel; nothing for an empty image.
std::optional<PaintImage> ImageRaster(const QImage& picture, const ColourTable& colours);

// The image stretched over width x height (each target pixel takes the source pixel it falls
// on).
PaintImage ScaledRaster(const PaintImage& image, int width, int height);
// The top-left width x height part of the image.
PaintImage CroppedRaster(const PaintImage& image, int width, int height);

}  // namespace kestrane
