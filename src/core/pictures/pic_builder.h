#pragma once
// Writes picture command streams from drawing calls, with the same encodings the picture
// editor writes. Used to make sample and demo pictures and to state test pictures readably.
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/bytes.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/pic_format.h"
#include "core/pictures/pic_points.h"

namespace kestrane {

class PicStreamBuilder {
 public:
  using Points = std::vector<PicPoint>;  // braced lists of {x, y} read well at call sites

  PicStreamBuilder& visual(uint8_t code) { return op(PicOp::VisualSet, code); }
  PicStreamBuilder& visualOff() { return op(PicOp::VisualOff); }
  PicStreamBuilder& priority(uint8_t colour) { return op(PicOp::PrioritySet, colour); }
  PicStreamBuilder& priorityOff() { return op(PicOp::PriorityOff); }
  PicStreamBuilder& control(uint8_t colour) { return op(PicOp::ControlSet, colour); }
  PicStreamBuilder& controlOff() { return op(PicOp::ControlOff); }
  // 0xF9 with the flags masked to 0x37; later pens write texture bytes while bit 5 is set.
  PicStreamBuilder& pattern(uint8_t flags);

  // 0xF6 (absolute points), 0xF5 (medium steps), 0xF7 (short steps). Relative steps are
  // clamped to what their encoding can hold, and the next step starts from the clamped point.
  PicStreamBuilder& line(const Points& points) { return lineCommand(PicOp::Line, points); }
  PicStreamBuilder& shortLine(const Points& points) { return lineCommand(PicOp::ShortLine, points); }
  PicStreamBuilder& tinyLine(const Points& points) { return lineCommand(PicOp::TinyLine, points); }
  // 0xF6 around a closed polygon (back to the first point).
  PicStreamBuilder& polygon(const Points& points);
  PicStreamBuilder& fill(const Points& points);
  // Pens: 0xFA (absolute), 0xFD (medium steps), 0xF4 (short steps), each point preceded by
  // texture number x 2 while the pattern is textured.
  PicStreamBuilder& absPen(const Points& points, uint8_t texture = 0) { return penCommand(PicOp::AbsPen, points, texture); }
  PicStreamBuilder& mediumPen(const Points& points, uint8_t texture = 0) { return penCommand(PicOp::MediumPen, points, texture); }
  PicStreamBuilder& shortPen(const Points& points, uint8_t texture = 0) { return penCommand(PicOp::ShortPen, points, texture); }
  // 0xFE 0x00 with (entry code, dither code) pairs; 0xFE 0x01 N with 40 codes.
  PicStreamBuilder& paletteEntries(std::initializer_list<std::pair<uint8_t, DitherCode>> pairs);
  PicStreamBuilder& setPalette(uint8_t number, const PicPalette& codes);
  PicStreamBuilder& raw(std::initializer_list<uint8_t> bytes);

  // The stream so far with the final 0xFF.
  Bytes finish() const;
  // The stream so far, without the final 0xFF.
  const Bytes& bytes() const { return m_out; }

 private:
  PicStreamBuilder& op(uint8_t opcode);
  PicStreamBuilder& op(uint8_t opcode, uint8_t arg);
  PicStreamBuilder& lineCommand(uint8_t opcode, const Points& points);
  PicStreamBuilder& penCommand(uint8_t opcode, const Points& points, uint8_t texture);
  // Appends `next` in the encoding of `opcode` after `previous`; returns the point written.
  PicPoint putPoint(uint8_t opcode, PicPoint previous, PicPoint next, bool first);

  Bytes m_out;
  uint8_t m_patternFlags = 0;
};

}  // namespace kestrane
