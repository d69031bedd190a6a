// A checkpoint at offset k holds the state after every command that starts before k. It can
// stand in for a fresh render's state at k while the stream's first k bytes are unchanged and
// the byte at k still starts a command (or the stream ends there): a command's arguments run
// until the next byte of 0xF0 or more, so the byte at k decided where the command before ended.
#include "core/pictures/renderer.h"

#include <algorithm>

#include "core/pictures/command_length.h"
#include "core/pictures/render_commands.h"

namespace kestrane {
namespace {

// Spaced checkpoints are kept about this far apart, in bytes of the stream...
constexpr size_t kMinCheckpointSpacing = 512;
// ...or further, so that a stream holds about this many of them.
constexpr size_t kSpacedCheckpoints = 16;

size_t CheckpointSpacing(size_t streamSize) { return std::max(kMinCheckpointSpacing, streamSize / kSpacedCheckpoints); }

// Whether a state drawn up to command start `offset` of a stream whose first `agreed` bytes
// `stream` shares is also `stream`'s state there.
bool AgreesAt(ByteSpan stream, size_t agreed, size_t offset) {
  return offset <= agreed && (offset >= stream.size() || stream[offset] >= PicOp::First);
}

}  // namespace

PictureRenderer::PictureRenderer(const RenderLimits& limits) { m_context.limits = limits; }

// Checkpoints that go keep their screens' memory for the next ones.
template <class Pred>
void PictureRenderer::dropCheckpoints(Pred drop) {
  size_t kept = 0;
  for (size_t i = 0; i < m_checkpoints.size(); ++i) {
    if (drop(m_checkpoints[i])) {
      m_spare.push_back(std::move(m_checkpoints[i].screens));
      continue;
    }
    if (kept != i) m_checkpoints[kept] = std::move(m_checkpoints[i]);
    ++kept;
  }
  m_checkpoints.resize(kept);
}

const PictureRender& PictureRenderer::render(const Picture& picture, int defaultPalette) {
  if (picture.isBitmap()) {
    m_result = PictureRender();
    return m_result;
  }
  const ByteSpan stream(picture.data);
  forgetWhatDiffers(stream, picture.format, defaultPalette & 3);
  m_stream.assign(stream.begin(), stream.end());
  PicReader reader(stream, resumeBefore(picture.position));
  m_contextValid = drawUpTo(reader, stream, picture.position);
  m_contextOffset = reader.offset();
  FinishRender(m_context, m_result);
  return m_result;
}

// Runs the commands from the reader's cursor that start before `position`, keeping spaced
// checkpoints and one before the last command; false when a command was cut short.
bool PictureRenderer::drawUpTo(PicReader& reader, ByteSpan stream, size_t position) {
  const size_t spacing = CheckpointSpacing(stream.size());
  size_t lastSpaced = reader.offset();
  while (reader.peek() != PicOp::End && reader.offset() < position) {
    // The state before the last command is where the next render most likely goes on from:
    // a command the editor is adding points to, or the step back from the position.
    const size_t start = reader.offset();
    if (start > 0 && isLastCommand(stream, start, position)) saveCheckpoint(start, true);
    if (!RunCommand(m_context, reader)) return false;
    if (reader.offset() - lastSpaced < spacing) continue;
    // The walk may pass checkpoints an earlier render left; spacing counts from them too.
    const Checkpoint* passed = latestAtOrBefore(reader.offset());
    lastSpaced = passed ? std::max(lastSpaced, passed->offset) : lastSpaced;
    if (reader.offset() - lastSpaced < spacing) continue;
    lastSpaced = reader.offset();
    saveCheckpoint(lastSpaced, false);
  }
  return true;
}

bool PictureRenderer::isLastCommand(ByteSpan stream, size_t start, size_t position) const {
  PicWalkState walk{m_format, m_context.patternFlags};
  const size_t end = commandLength(stream, start, walk);
  return end >= position || end >= stream.size() || stream[end] == PicOp::End;
}

// Drops the checkpoints (and the context's state) that `stream` no longer agrees with, and all
// of them when the format or the palette changed.
void PictureRenderer::forgetWhatDiffers(ByteSpan stream, PicFormat format, int defaultPalette) {
  if (format != m_format || defaultPalette != m_defaultPalette) {
    m_format = format;
    m_defaultPalette = defaultPalette;
    dropCheckpoints([](const Checkpoint&) { return true; });
    m_contextValid = false;
    return;
  }
  const size_t common = std::min(stream.size(), m_stream.size());
  const size_t agreed = size_t(std::mismatch(stream.begin(), stream.begin() + ptrdiff_t(common), m_stream.begin()).first -
                               stream.begin());
  dropCheckpoints([&](const Checkpoint& c) { return !AgreesAt(stream, agreed, c.offset); });
  m_contextValid = m_contextValid && AgreesAt(stream, agreed, m_contextOffset);
}

// Puts the context at the latest usable state at or before `position` (or at the start) and
// returns its offset. Going on from a checkpoint copies it; going on from where the context
// stands copies nothing.
size_t PictureRenderer::resumeBefore(size_t position) {
  const Checkpoint* nearest = latestAtOrBefore(position);
  if (m_contextValid && m_contextOffset <= position && (!nearest || nearest->offset <= m_contextOffset))
    return m_contextOffset;
  if (!nearest) {
    StartRender(m_context, m_format, m_defaultPalette);
    return 0;
  }
  static_cast<PicDrawState&>(m_context) = nearest->state;
  static_cast<RenderScreens&>(m_context) = nearest->screens;
  return nearest->offset;
}

const PictureRenderer::Checkpoint* PictureRenderer::latestAtOrBefore(size_t offset) const {
  const auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), offset,
                                      [](size_t o, const Checkpoint& c) { return o < c.offset; });
  return after == m_checkpoints.begin() ? nullptr : &*(after - 1);
}

void PictureRenderer::saveCheckpoint(size_t offset, bool resume) {
  const auto at = std::lower_bound(m_checkpoints.begin(), m_checkpoints.end(), offset,
                                   [](const Checkpoint& c, size_t o) { return c.offset < o; });
  if (at != m_checkpoints.end() && at->offset == offset) return;
  if (resume) dropCheckpoints([](const Checkpoint& c) { return c.resume; });
  // A stream that grew long since its first checkpoints were spaced keeps every other one.
  if (!resume && m_checkpoints.size() >= 2 * kSpacedCheckpoints) {
    size_t spaced = 0;
    dropCheckpoints([&](const Checkpoint& c) { return !c.resume && ++spaced % 2 == 0; });
  }
  Checkpoint checkpoint{offset, resume, m_context, {}};
  if (!m_spare.empty()) {
    checkpoint.screens = std::move(m_spare.back());
    m_spare.pop_back();
  }
  checkpoint.screens = m_context;  // into the spare's memory: no new pages
  const auto place = std::lower_bound(m_checkpoints.begin(), m_checkpoints.end(), offset,
                                      [](const Checkpoint& c, size_t o) { return c.offset < o; });
  m_checkpoints.insert(place, std::move(checkpoint));
}

PictureRender renderPicture(const Picture& picture, int defaultPalette, const RenderLimits& limits) {
  PictureRender out;
  if (picture.isBitmap()) return out;
  RenderContext c;
  c.limits = limits;
  StartRender(c, picture.format, defaultPalette);
  PicReader reader(picture.data);
  while (reader.peek() != PicOp::End && reader.offset() < picture.position && RunCommand(c, reader)) {
  }
  FinishRender(c, out);
  return out;
}

}  // namespace kestrane
