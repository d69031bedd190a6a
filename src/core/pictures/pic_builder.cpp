/*
 * Appends picture commands to a byte buffer one call at a time, and each call returns the builder
 * so calls chain; finish copies the buffer with the end opcode added. Line and pen commands write
 * their opcode and then their points through putPoint, which picks the absolute, medium or short
 * encoding from the opcode. pattern records the masked flags, and later pen calls read them to
 * decide whether a texture byte goes before each point. So a pattern call must come before the
 * pens it should affect.
 */
#include "core/pictures/pic_builder.h"

#include <vector>

namespace kestrane {

PicStreamBuilder& PicStreamBuilder::op(uint8_t opcode) {
  m_out.push_back(opcode);
  return *this;
}

PicStreamBuilder& PicStreamBuilder::op(uint8_t opcode, uint8_t arg) {
  m_out.push_back(opcode);
  m_out.push_back(arg);
  return *this;
}

PicStreamBuilder& PicStreamBuilder::pattern(uint8_t flags) {
  // Only the stored bits are kept, so the flags written and the flags later pens test agree; e.g.
  // 0xFF becomes 0x37, which counts as textured.
  m_patternFlags = flags & PatternFlags::StoredMask;
  return op(PicOp::ChangePattern, m_patternFlags);
}

PicPoint PicStreamBuilder::putPoint(uint8_t opcode, PicPoint previous, PicPoint next, bool first) {
  // ShortLine and MediumPen use medium steps and TinyLine and ShortPen use short steps; any other
  // opcode, such as Line or AbsPen, writes every point absolute.
  const bool medium = opcode == PicOp::ShortLine || opcode == PicOp::MediumPen;
  const bool small = opcode == PicOp::TinyLine || opcode == PicOp::ShortPen;
  // The first point of every command is absolute, even for relative opcodes, because a step needs
  // a previous point.
  if (first || !(medium || small)) {
    EncodeAbsolute(m_out, next);
    return next;
  }
  // The clamped point is returned instead of next, so the following step is measured from where
  // this one really ends; e.g. a medium step from (0,0) to (200,0) lands at (127,0), and the next
  // step starts there.
  const PicPoint clamped = medium ? ClampMediumStep(previous, next) : ClampShortStep(previous, next);
  if (medium) EncodeMediumRelative(m_out, previous, clamped);
  else EncodeShortRelative(m_out, previous, clamped);
  return clamped;
}

PicStreamBuilder& PicStreamBuilder::lineCommand(uint8_t opcode, const Points& points) {
  // An empty list writes nothing, not even the opcode.
  if (points.empty()) return *this;
  m_out.push_back(opcode);
  // This starts at its default and is only read for i > 0, after the first absolute point has
  // replaced it.
  PicPoint last;
  for (size_t i = 0; i < points.size(); ++i) last = putPoint(opcode, last, points[i], i == 0);
  return *this;
}

PicStreamBuilder& PicStreamBuilder::polygon(const Points& points) {
  if (points.empty()) return *this;
  // Repeats the first point to close the outline, then writes it all as one absolute Line.
  Points closed = points;
  closed.push_back(points.front());
  return line(closed);
}

PicStreamBuilder& PicStreamBuilder::fill(const Points& points) {
  if (points.empty()) return *this;
  m_out.push_back(PicOp::Fill);
  for (const PicPoint& p : points) EncodeAbsolute(m_out, p);
  return *this;
}

PicStreamBuilder& PicStreamBuilder::penCommand(uint8_t opcode, const Points& points, uint8_t texture) {
  if (points.empty()) return *this;
  m_out.push_back(opcode);
  PicPoint last;
  for (size_t i = 0; i < points.size(); ++i) {
    // The texture byte is the number times two, with bit 7 dropped first so the shift stays in a
    // byte; e.g. texture 5 and texture 0x85 both write 10.
    if (m_patternFlags & PatternFlags::Textured) m_out.push_back(uint8_t((texture & 0x7F) << 1));
    last = putPoint(opcode, last, points[i], i == 0);
  }
  return *this;
}

PicStreamBuilder& PicStreamBuilder::paletteEntries(std::initializer_list<std::pair<uint8_t, DitherCode>> pairs) {
  m_out.insert(m_out.end(), {PicOp::Ext, PicExt::SetPaletteEntries});
  // Each pair is one entry byte then one dither code, with no count byte before them.
  for (const auto& [entry, code] : pairs) m_out.insert(m_out.end(), {entry, code});
  return *this;
}

PicStreamBuilder& PicStreamBuilder::setPalette(uint8_t number, const PicPalette& codes) {
  m_out.insert(m_out.end(), {PicOp::Ext, PicExt::SetPalette, number});
  m_out.insert(m_out.end(), codes.begin(), codes.end());
  return *this;
}

PicStreamBuilder& PicStreamBuilder::raw(std::initializer_list<uint8_t> bytes) {
  m_out.insert(m_out.end(), bytes);
  return *this;
}

Bytes PicStreamBuilder::finish() const {
  // Copies the buffer, so finish can be called more than once and the builder can keep growing.
  Bytes out = m_out;
  out.push_back(PicOp::End);
  return out;
}

}  // namespace kestrane
