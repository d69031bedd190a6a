#pragma once
// One walk over one picture command, shared by the renderer, the length rule and the
// listing so that all three agree on which bytes belong to which command. The parser reads
// the arguments and hands what it found to a sink; CommandSink ignores everything, and a
// consumer overrides (by name hiding; the calls are resolved at compile time) what it needs.
#include <cstddef>
#include <cstdint>

#include "core/bytes.h"
#include "core/pictures/pic_format.h"
#include "core/pictures/pic_points.h"
#include "core/raster/ega_palette.h"

namespace kestrane {

// Reads command bytes with bounds checks. Running past the end is sticky: every later read
// fails too, and the walk that saw it stops.
class PicReader {
 public:
  explicit PicReader(ByteSpan data, size_t offset = 0) : m_data(data), m_pos(offset) {}

  size_t offset() const { return m_pos; }
  bool truncated() const { return m_truncated; }
  bool atEnd() const { return m_pos >= m_data.size(); }
  // The byte at the cursor without taking it (0xFF past the end: nothing more to draw).
  uint8_t peek() const { return atEnd() ? PicOp::End : m_data[m_pos]; }
  // True while the next byte starts another argument group (below 0xF0).
  bool groupFollows() const { return !atEnd() && m_data[m_pos] < PicOp::First; }

  bool read(uint8_t& out) {
    if (atEnd()) return fail();
    out = m_data[m_pos++];
    return true;
  }
  // The next n bytes as a span into the stream.
  bool take(size_t n, ByteSpan& out) {
    if (atEnd() || m_data.size() - m_pos < n) return fail();
    out = m_data.subspan(m_pos, n);
    m_pos += n;
    return true;
  }
  bool readAbsolute(PicPoint& p) {
    ByteSpan b;
    if (!take(3, b)) return false;
    p = DecodeAbsolute(b[0], b[1], b[2]);
    return true;
  }
  bool readMedium(PicPoint& p) {
    ByteSpan b;
    if (!take(2, b)) return false;
    p = DecodeMediumRelative(p, b[0], b[1]);
    return true;
  }
  bool readShort(PicPoint& p) {
    uint8_t c;
    if (!read(c)) return false;
    p = DecodeShortRelative(p, c);
    return true;
  }

 private:
  bool fail() {
    m_pos = m_data.size();
    m_truncated = true;
    return false;
  }

  ByteSpan m_data;
  size_t m_pos;
  bool m_truncated = false;
};

// What a command walk can report. Every member does nothing here.
struct CommandSink {
  void opcode(uint8_t /*op*/) {}
  void setting(uint8_t /*op*/, uint8_t /*arg*/) {}       // 0xF0, 0xF2, 0xF9, 0xFB
  void lineStart(PicPoint) {}                              // 0xF5, 0xF6, 0xF7
  void lineTo(PicPoint) {}
  void fill(PicPoint) {}
  void pen(int /*textureByte, -1 when untextured*/, PicPoint) {}
  void extension(uint8_t /*sub*/) {}
  void paletteEntry(uint8_t /*entryCode*/, DitherCode) {}  // 0xFE 0x00
  void setPalette(uint8_t /*number*/, ByteSpan /*40 codes*/) {}
  void bitmap(ByteSpan /*whole record*/) {}
  void vgaPalette(ByteSpan /*1284-byte block*/) {}
  void priorityBars(ByteSpan /*14 bytes*/) {}
};

namespace detail {

// An embedded bitmap record: n at offsets 3-4 counts the bytes after offset 4.
inline bool TakeBitmapRecord(PicReader& r, ByteSpan& record) {
  ByteSpan head;
  if (!r.take(5, head)) return false;
  const size_t n = Le16(head.data() + 3);
  ByteSpan rest;
  if (!r.take(n, rest)) return false;
  record = ByteSpan(head.data(), n + 5);  // head and rest are adjacent in the stream
  return true;
}

template <class Sink>
bool ParseExtension(PicReader& r, PicFormat format, Sink& sink) {
  uint8_t sub;
  if (!r.read(sub)) return false;
  sink.extension(sub);
  const bool vga = format == PicFormat::Sci1Vga;
  const bool bitmapBySetPalette = vga || format == PicFormat::Amiga;
  ByteSpan data;
  size_t skip = 0;
  switch (sub) {
    case PicExt::SetPaletteEntries:
      while (r.groupFollows()) {
        ByteSpan pair;
        if (!r.take(2, pair)) return false;
        sink.paletteEntry(pair[0], pair[1]);
      }
      return true;
    case PicExt::SetPalette:
      if (bitmapBySetPalette) {
        if (!detail::TakeBitmapRecord(r, data)) return false;
        sink.bitmap(data);
        return true;
      }
      if (!r.take(41, data)) return false;
      sink.setPalette(data[0], data.subspan(1));
      return true;
    case PicExt::Mono0:
      if (vga) {
        if (!r.take(1284, data)) return false;
        sink.vgaPalette(data);
        return true;
      }
      skip = 41;
      break;
    case PicExt::Mono2:
      if (vga) {
        if (!r.take(kPriorityBarCount, data)) return false;
        sink.priorityBars(data);
        return true;
      }
      skip = 1;
      break;
    case PicExt::Mono1:
    case PicExt::Mono3:
      skip = 1;
      break;
    case PicExt::EmbeddedView:
      if (format == PicFormat::Sci1Ega) {
        if (!detail::TakeBitmapRecord(r, data)) return false;
        sink.bitmap(data);
        return true;
      }
      break;
    case PicExt::PriorityBars:
      if (format == PicFormat::Sci1Ega) skip = 14;
      break;
    default:
      break;
  }
  return r.take(skip, data);
}

// Pens: 0xFA tests every group; 0xF4 and 0xFD read their first group unconditionally.
template <class Sink>
bool ParsePen(PicReader& r, uint8_t op, uint8_t patternFlags, Sink& sink) {
  const bool textured = patternFlags & PatternFlags::Textured;
  PicPoint p;
  bool first = true;
  while (true) {
    if (op == PicOp::AbsPen || !first) {
      if (!r.groupFollows()) return true;
    }
    uint8_t texture = 0;
    if (textured && !r.read(texture)) return false;
    bool ok;
    if (first || op == PicOp::AbsPen) ok = r.readAbsolute(p);
    else if (op == PicOp::ShortPen) ok = r.readShort(p);
    else ok = r.readMedium(p);
    if (!ok) return false;
    sink.pen(textured ? int(texture) : -1, p);
    first = false;
  }
}

template <class Sink>
bool ParseLine(PicReader& r, uint8_t op, Sink& sink) {
  PicPoint p;
  if (!r.readAbsolute(p)) return false;
  sink.lineStart(p);
  while (r.groupFollows()) {
    bool ok;
    if (op == PicOp::Line) ok = r.readAbsolute(p);
    else if (op == PicOp::ShortLine) ok = r.readMedium(p);
    else ok = r.readShort(p);
    if (!ok) return false;
    sink.lineTo(p);
  }
  return true;
}

}  // namespace detail

// Walks the command at the reader's cursor and leaves the cursor after it. A 0xF9 updates
// `patternFlags` (masked with 0x37), which decides whether pens carry texture bytes.
// A byte below 0xF0 where an opcode belongs is taken as a one-byte command that does nothing.
// Returns false when the stream ended inside the command (what came before was reported).
template <class Sink>
bool ParseCommand(PicReader& r, PicFormat format, uint8_t& patternFlags, Sink& sink) {
  uint8_t op;
  if (!r.read(op)) return false;
  sink.opcode(op);
  switch (op) {
    case PicOp::VisualSet:
    case PicOp::PrioritySet:
    case PicOp::ControlSet:
    case PicOp::ChangePattern: {
      uint8_t arg;
      if (!r.read(arg)) return false;
      if (op == PicOp::ChangePattern) patternFlags = arg & PatternFlags::StoredMask;
      sink.setting(op, arg);
      return true;
    }
    case PicOp::ShortLine:
    case PicOp::Line:
    case PicOp::TinyLine:
      return detail::ParseLine(r, op, sink);
    case PicOp::Fill:
      while (r.groupFollows()) {
        PicPoint p;
        if (!r.readAbsolute(p)) return false;
        sink.fill(p);
      }
      return true;
    case PicOp::ShortPen:
    case PicOp::AbsPen:
    case PicOp::MediumPen:
      return detail::ParsePen(r, op, patternFlags, sink);
    case PicOp::Ext:
      return detail::ParseExtension(r, format, sink);
    default:  // 0xF1, 0xF3, 0xFC, 0xFF and stray argument bytes carry nothing
      return true;
  }
}

}  // namespace kestrane
