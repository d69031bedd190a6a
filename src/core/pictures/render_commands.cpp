/*
 * Turns parsed picture commands into drawing on a render context. StartRender resets the context.
 * Each RunCommand then parses one command and hands its pieces to a RenderSink, which changes
 * colours, flags and palettes or calls the line, pattern, fill and bitmap primitives. FinishRender
 * copies the screens and drawing state into a PictureRender, merging any embedded-bitmap layer
 * over the vector drawing, and leaves the context able to go on.
 */
#include "core/pictures/render_commands.h"

#include <algorithm>

namespace kestrane {
namespace {

// Runs each command's effect on the render context.
class RenderSink : public CommandSink {
 public:
  explicit RenderSink(RenderContext& c) : m_c(c) {}

  void setting(uint8_t op, uint8_t arg) {
    switch (op) {
      case PicOp::VisualSet: setVisual(arg); break;
      case PicOp::PrioritySet:
        // Only the low nibble is kept, and choosing a colour also switches that screen's drawing
        // on.
        m_c.priorityColour = arg & 0x0F;
        m_c.drawingFlags |= DrawingFlags::Priority;
        break;
      case PicOp::ControlSet:
        m_c.controlColour = arg & 0x0F;
        m_c.drawingFlags |= DrawingFlags::Control;
        break;
      default: break;  // 0xF9: the parser keeps the pattern flags
    }
  }
  void opcode(uint8_t op) {
    if (op == PicOp::VisualOff) m_c.drawingFlags &= uint8_t(~DrawingFlags::Visual);
    else if (op == PicOp::PriorityOff) m_c.drawingFlags &= uint8_t(~DrawingFlags::Priority);
    else if (op == PicOp::ControlOff) m_c.drawingFlags &= uint8_t(~DrawingFlags::Control);
  }
  void lineStart(PicPoint p) { m_last = p; }
  void lineTo(PicPoint p) {
    DrawLine(m_c, m_last, p);
    m_last = p;
  }
  void fill(PicPoint p) { FloodFill(m_c, p); }
  void pen(int textureByte, PicPoint p) {
    // A negative byte means the command carried no texture; otherwise bits 1 to 7 become the
    // number, so 0x25 gives 0x12.
    if (textureByte >= 0) m_c.textureNumber = uint8_t((textureByte >> 1) & 0x7F);
    StampPattern(m_c, p);
  }
  void paletteEntry(uint8_t entryCode, DitherCode code) {
    const int palette = entryCode / kPaletteEntries;
    const int entry = entryCode % kPaletteEntries;
    if (palette >= kPaletteCount) return;  // no such palette: the pair is only stepped over
    m_c.palettes[palette][entry] = code;
    // Locking a palette-0 entry makes later visual codes for it read palette 0 itself rather than
    // the default palette.
    if (palette == 0) m_c.locked[entry] = true;
  }
  void setPalette(uint8_t number, ByteSpan codes) {
    if (number >= kPaletteCount) return;
    std::copy(codes.begin(), codes.end(), m_c.palettes[number].begin());
  }
  void bitmap(ByteSpan record) { DrawEmbeddedBitmap(m_c, record); }
  void vgaPalette(ByteSpan block) { m_c.vgaPalette = ReadClassicPalette(block, false); }

 private:
  void setVisual(uint8_t code) {
    const int palette = code / kPaletteEntries;
    const int entry = code % kPaletteEntries;
    if (palette >= kPaletteCount) {
      // An out-of-range code only turns visual drawing off; the previous colour and visual code
      // stay.
      m_c.drawingFlags &= uint8_t(~DrawingFlags::Visual);
      return;
    }
    m_c.visualCode = code;
    const int used = (palette == 0 && !m_c.locked[entry]) ? m_c.defaultPalette : palette;
    const DitherCode pair = m_c.palettes[used][entry];
    if (m_c.format == PicFormat::Sci1Vga) m_c.visualPixel = {code, code};
    else m_c.visualPixel = {uint8_t(pair & 0x0F), uint8_t(pair >> 4)};
    m_c.drawingFlags |= DrawingFlags::Visual;
  }

  RenderContext& m_c;
  PicPoint m_last;  // a line's previous point; every line command starts its own
};

// Embedded bitmaps cover the vector drawing where they were drawn.
void MergeBitmapLayer(const RenderContext& c, Bytes& visual) {
  uint8_t* out = visual.data();
  const uint8_t* drawn = c.drawn.data();
  const uint8_t* bitmaps = c.bitmaps.data();
  const uint8_t* mask = c.mask.data();
  // Where the mask is 0 the bitmap's pixel wins, and where it is 0xFF the drawing's: drawn 0x0F,
  // bitmap 0x05 and mask 0 give 0x05.
  for (size_t i = 0; i < size_t(kScreenSize); ++i) out[i] = uint8_t((drawn[i] & mask[i]) | (bitmaps[i] & ~mask[i]));
}

}  // namespace

void StartRender(RenderContext& c, PicFormat format, int defaultPalette) {
  // Resets only the drawing-state base; the limits and fill scratch stay from render to render.
  static_cast<PicDrawState&>(c) = PicDrawState();
  c.format = format;
  // Only the low two bits count, so 5 gives 1.
  c.defaultPalette = uint8_t(defaultPalette & 3);
  c.palettes.fill(DefaultPicPalette());
  c.drawn.assign(kScreenSize, kWhite);
  c.priority.assign(kScreenSize, 0);
  c.control.assign(kScreenSize, 0);
  c.coverage.assign(kScreenSize, 0);
  // Cleared so that the bitmap layer is made again only when a bitmap is drawn, and FinishRender
  // can tell that none was.
  c.bitmaps.clear();
  c.mask.clear();
}

bool RunCommand(RenderContext& c, PicReader& reader) {
  // Each command gets a fresh sink, so a line's previous point never carries over from one command
  // to the next.
  RenderSink sink(c);
  return ParseCommand(reader, c.format, c.patternFlags, sink);
}

void FinishRender(const RenderContext& c, PictureRender& out) {
  Bytes& visual = out.screens[size_t(PicScreen::Visual)];
  if (c.mask.empty()) {
    visual = c.drawn;
  } else {
    visual.resize(kScreenSize);
    MergeBitmapLayer(c, visual);
  }
  out.screens[size_t(PicScreen::Priority)] = c.priority;
  out.screens[size_t(PicScreen::Control)] = c.control;
  out.screens[size_t(PicScreen::Coverage)] = c.coverage;
  // Copies just the PicDrawState part of the context.
  out.state = c;
  // The default is set in the result only, so the context keeps no VGA palette and a later command
  // can still set one.
  if ((c.format == PicFormat::Sci1Vga || c.format == PicFormat::Amiga) && !out.state.vgaPalette)
    out.state.vgaPalette = DefaultPalette();
}

}  // namespace kestrane
