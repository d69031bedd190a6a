#pragma once
// Rendering a picture's command stream up to its position into a PictureRender.
#include <vector>

#include "core/pictures/command_parser.h"
#include "core/pictures/picture.h"
#include "core/pictures/picture_render.h"
#include "core/pictures/render_context.h"

namespace kestrane {

// Renders pictures again and again cheaply, as an editor does after every click. It keeps its
// render context (screens and fill memory) from one render to the next, the state where the
// last render stopped, and checkpoints of the state at command starts along the stream: a
// render goes on from the latest of these that lies at or before the position and whose
// bytes the stream still holds, so moving the position forward draws only the new commands,
// adding points to the last command draws only that command, and moving back draws from the
// nearest checkpoint (one is always kept before the last command drawn). The result is always exactly what a fresh
// render from offset 0 gives.
class PictureRenderer {
 public:
  explicit PictureRenderer(const RenderLimits& limits = {});

  // Draws the commands of `picture` that start before its position and returns the screens
  // and the drawing state reached there; valid until the next render. `defaultPalette` (taken
  // modulo 4) is the palette that palette-0 colour codes use where the entry is not locked.
  // A stream cut short ends the render where it ends. A bitmap picture has nothing to render:
  // its result has no screens.
  const PictureRender& render(const Picture& picture, int defaultPalette);
  const PictureRender& result() const { return m_result; }

 private:
  struct Checkpoint {
    size_t offset = 0;
    bool resume = false;  // before the last command a render ran, not one of the spaced ones
    PicDrawState state;
    RenderScreens screens;
  };

  void forgetWhatDiffers(ByteSpan stream, PicFormat format, int defaultPalette);
  size_t resumeBefore(size_t position);
  bool drawUpTo(PicReader& reader, ByteSpan stream, size_t position);
  bool isLastCommand(ByteSpan stream, size_t start, size_t position) const;
  const Checkpoint* latestAtOrBefore(size_t offset) const;
  void saveCheckpoint(size_t offset, bool resume);
  template <class Pred>
  void dropCheckpoints(Pred drop);

  RenderContext m_context;
  size_t m_contextOffset = 0;   // a command start the context has drawn up to
  bool m_contextValid = false;  // false before a render and after one that ended in a cut command
  std::vector<Checkpoint> m_checkpoints;  // by offset
  std::vector<RenderScreens> m_spare;     // the memory of dropped checkpoints
  Bytes m_stream;  // the bytes the context and the checkpoints were drawn from
  PicFormat m_format = PicFormat::Sci0;
  int m_defaultPalette = -1;
  PictureRender m_result;
};

// A fresh render of `picture` up to its position (see PictureRenderer::render), in a render
// context of its own that keeps nothing.
PictureRender renderPicture(const Picture& picture, int defaultPalette, const RenderLimits& limits = {});

}  // namespace kestrane
