#pragma once
// Small geometry helpers of the editors: compass bearings, strict containment, resizing a
// pixel buffer and undoing a zoom.
#include <cstdint>

#include "core/bytes.h"

namespace kestrane {

// The compass bearing from the first point to the second in whole degrees, clockwise from
// screen-up: right 90, down 180, left 270, up 360; 0 only when the points are equal.
int Bearing(int x1, int y1, int x2, int y2);

// True when left < x < right and top < y < bottom.
bool InsideRect(int left, int top, int right, int bottom, int x, int y);

// A newWidth x newHeight buffer filled with `fill`, with the top-left part the old and new
// sizes share copied from `pixels` (oldWidth x oldHeight, missing bytes taken as `fill`).
Bytes ResizePixels(ByteSpan pixels, int oldWidth, int oldHeight, int newWidth, int newHeight, uint8_t fill);

// a / zoom truncated toward zero; 0 when a or zoom is 0.
int ScaledCoordinate(int a, int zoom);

}  // namespace kestrane
