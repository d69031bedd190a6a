#include "core/pictures/renderer.h"

#include <algorithm>
#include <utility>

#include "core/pictures/command_parser.h"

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
    if (textureByte >= 0) m_c.textureNumber = uint8_t((textureByte >> 1) & 0x7F);
    StampPattern(m_c, p);
  }
  void paletteEntry(uint8_t entryCode, DitherCode code) {
    const int palette = entryCode / kPaletteEntries;
    const int entry = entryCode % kPaletteEntries;
    if (palette >= kPaletteCount) return;  // no such palette: the pair is only stepped over
    m_c.palettes[palette][entry] = code;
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
  PicPoint m_last;
};

// Takes the picture's screen buffer for the context when the addressing matches (no copy),
// else a fresh one; either way sized and set to `value`.
Bytes TakeScreen(Picture& picture, PicScreen screen, bool reuse, uint8_t value) {
  Bytes b = reuse ? std::move(picture.screens[size_t(screen)]) : Bytes();
  b.assign(kScreenSize, value);
  return b;
}

void StoreScreen(Picture& picture, PicScreen screen, Bytes&& topDown) {
  Bytes& out = picture.screens[size_t(screen)];
  if (picture.editMode != kEditModeEditor) {
    out = std::move(topDown);
    return;
  }
  out.resize(kScreenSize);
  for (int y = 0; y < kScreenHeight; ++y)
    std::copy_n(topDown.begin() + ptrdiff_t(y) * kScreenWidth, kScreenWidth,
                out.begin() + ptrdiff_t(picture.screenOffset(0, y)));
}

// Embedded bitmaps cover the vector drawing where they were drawn.
void MergeBitmapLayer(RenderContext& c) {
  if (c.mask.empty()) return;
  uint8_t* drawn = c.drawn.data();
  const uint8_t* bitmaps = c.bitmaps.data();
  const uint8_t* mask = c.mask.data();
  for (size_t i = 0; i < size_t(kScreenSize); ++i)
    drawn[i] = uint8_t((drawn[i] & mask[i]) | (bitmaps[i] & ~mask[i]));
}

}  // namespace

void renderPicture(Picture& picture, int defaultPalette, PicFormat format, const RenderLimits& limits) {
  if (IsBitmapFormat(format) || picture.isBitmap()) return;
  RenderContext c;
  c.format = format;
  c.limits = limits;
  c.defaultPalette = uint8_t(defaultPalette & 3);
  c.palettes.fill(DefaultPicPalette());

  const bool reuse = picture.editMode != kEditModeEditor;
  c.drawn = TakeScreen(picture, PicScreen::Visual, reuse, kWhite);
  c.priority = TakeScreen(picture, PicScreen::Priority, reuse, 0);
  c.control = TakeScreen(picture, PicScreen::Control, reuse, 0);
  c.coverage = TakeScreen(picture, PicScreen::Coverage, reuse, 0);

  const size_t length = std::min<size_t>(picture.length, picture.data.size());
  PicReader reader(ByteSpan(picture.data.data(), length));
  RenderSink sink(c);
  while (reader.peek() != PicOp::End && reader.offset() < picture.position) {
    if (!ParseCommand(reader, format, c.patternFlags, sink)) break;
  }

  if ((format == PicFormat::Sci1Vga || format == PicFormat::Amiga) && !c.vgaPalette) c.vgaPalette = DefaultPalette();
  MergeBitmapLayer(c);

  StoreScreen(picture, PicScreen::Visual, std::move(c.drawn));
  StoreScreen(picture, PicScreen::Priority, std::move(c.priority));
  StoreScreen(picture, PicScreen::Control, std::move(c.control));
  StoreScreen(picture, PicScreen::Coverage, std::move(c.coverage));
  picture.format = format;
  picture.defaultPalette = c.defaultPalette;
  picture.palettes = c.palettes;
  picture.locked = c.locked;
  picture.drawingFlags = c.drawingFlags;
  picture.visualCode = c.visualCode;
  picture.priorityColour = c.priorityColour;
  picture.controlColour = c.controlColour;
  picture.textureNumber = c.textureNumber;
  picture.patternFlags = c.patternFlags;
  picture.vgaPalette = std::move(c.vgaPalette);
}

}  // namespace kestrane
