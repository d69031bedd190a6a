#pragma once
// Generated SCI0 pictures with the costly commands in them: closed shapes filled in dithered
// colours on all three screens, palette changes that lock entries, and textured pens of every
// size and shape over the lot.
#include <random>

#include "core/bytes.h"
#include "core/pictures/pic_builder.h"

namespace kestrane::test {

// `shapes` filled rectangles and `pens` pen commands of twelve points each, from `seed`.
inline Bytes BusyPicture(unsigned seed, int shapes = 24, int pens = 16) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(0, 319), y(0, 189), code(0, 39), texture(0, 127), dither(0, 255);
  PicStreamBuilder b;
  for (int shape = 0; shape < shapes; ++shape) {
    const PicPoint a{x(random), y(random)}, c{x(random), y(random)};
    if (shape % 7 == 3) b.paletteEntries({{uint8_t(code(random)), uint8_t(dither(random))}});
    b.visual(uint8_t(code(random))).priority(uint8_t(shape % 16)).control(uint8_t(shape % 16));
    b.polygon({a, {c.x, a.y}, c, {a.x, c.y}});
    b.visual(uint8_t(code(random))).fill({{(a.x + c.x) / 2, (a.y + c.y) / 2}});
  }
  b.controlOff().priorityOff();
  for (int pen = 0; pen < pens; ++pen) {
    b.visual(uint8_t(code(random))).pattern(uint8_t(PatternFlags::Textured | (pen % 2 ? PatternFlags::Rectangle : 0) | (pen % 8)));
    PicStreamBuilder::Points points;
    for (int i = 0; i < 12; ++i) points.push_back({x(random), y(random)});
    b.absPen(points, uint8_t(texture(random)));
  }
  return b.finish();
}

}  // namespace kestrane::test
