#include <string>

#include "core/raster/cel_codecs.h"
#include "core/raster/view_codec.h"

namespace kestrane {

namespace {

constexpr int kMirrorBits = 16;
constexpr size_t kCelHeaderSize = 8;

// Checks what the layout can hold; the text says why a view cannot be written.
std::string Unwritable(const ViewModel& view, int format) {
  if (format != EgaView && format != VgaView)
    return "Views of format " + std::to_string(format) + " can be read but not saved.";
  if (view.loopCount() > 255) return "A view can hold at most 255 loops.";
  std::vector<bool> seen(view.loops.size(), false);
  for (const ViewLoop& l : view.loops) {
    if (l.index >= seen.size() || seen[l.index]) return "The view's loops are not numbered 0 to n - 1.";
    seen[l.index] = true;
  }
  for (const ViewLoop& l : view.loops) {
    if (!l.mirrorOf) continue;
    const ViewLoop* source = FindLoop(view, *l.mirrorOf);
    if (!source || source->mirrorOf || source == &l) return "Loop " + std::to_string(l.index) + " mirrors no loop with cels.";
  }
  for (const ViewLoop& l : view.loops)
    for (const ViewCel& c : l.cels)
      if (c.pixels.size() != size_t(c.width) * c.height)
        return "A cel of loop " + std::to_string(l.index) + " has the wrong number of pixels.";
  return {};
}

// A mirror loop is stored as a shared offset plus a mask bit; loops 16 and up have no bit, so
// they are written as ordinary loops holding flipped copies of their source's cels.
bool StoredAsMirror(const ViewLoop& loop) { return loop.mirrorOf && loop.index < kMirrorBits; }

void WriteCel(Bytes& out, const ViewCel& cel, int format) {
  PutLe16(out, cel.width);
  PutLe16(out, cel.height);
  out.insert(out.end(), {uint8_t(cel.xShift), uint8_t(cel.yShift), cel.transparent, cel.extra});
  if (format == EgaView) {
    EncodeEgaCel(cel.pixels, cel.width, cel.height, out);
    return;
  }
  EncodeVgaCel(cel.pixels, out, cel.width, cel.height, cel.transparent);
  // A transparent run of length 0 keeps the next record on an even offset.
  if (out.size() % 2) out.push_back(0xC0);
}

void WriteLoop(Bytes& out, const std::vector<ViewCel>& cels, int format) {
  const size_t table = out.size() + 4;
  PutLe16(out, uint32_t(cels.size()));
  out.resize(table + 2 * cels.size(), 0);
  for (size_t j = 0; j < cels.size(); ++j) {
    SetLe16(out.data() + table + 2 * j, uint32_t(out.size()));
    WriteCel(out, cels[j], format);
  }
}

// The cels a loop is written with: its own, or flipped copies for a mirror stored in full.
std::vector<ViewCel> CelsToWrite(const ViewModel& view, const ViewLoop& loop) {
  if (!loop.mirrorOf) return loop.cels;
  std::vector<ViewCel> copies = FindLoop(view, *loop.mirrorOf)->cels;
  for (ViewCel& c : copies) FlipRows(c.pixels, c.width, c.height);
  return copies;
}

}  // namespace

std::optional<Bytes> EncodeView(const ViewModel& view, int format, Host& host) {
  if (const std::string why = Unwritable(view, format); !why.empty()) {
    host.report(MessageKind::Error, why);
    return std::nullopt;
  }
  const int n = view.loopCount();
  Bytes out(8 + 2 * size_t(n), 0);
  out[0] = uint8_t(n);
  out[1] = format == EgaView ? 0x00 : 0x80;
  std::vector<uint16_t> offsets(static_cast<size_t>(n), 0);
  // Offsets are 16-bit; a body that outgrows the staging area is refused below, before any
  // offset past it could matter.
  for (int i = 0; i < n && out.size() <= kMaxEncodedBody; ++i) {
    const ViewLoop& loop = *FindLoop(view, i);
    if (StoredAsMirror(loop)) continue;
    offsets[size_t(i)] = uint16_t(out.size());
    WriteLoop(out, CelsToWrite(view, loop), format);
  }
  uint16_t mask = 0;
  for (int i = 0; i < n; ++i) {
    const ViewLoop& loop = *FindLoop(view, i);
    if (!StoredAsMirror(loop)) continue;
    offsets[size_t(i)] = offsets[*loop.mirrorOf];
    mask = uint16_t(mask | (1u << i));
  }
  for (int i = 0; i < n; ++i) SetLe16(out.data() + 8 + 2 * size_t(i), offsets[size_t(i)]);
  SetLe16(out.data() + 2, mask);

  if (format == VgaView) {
    out.insert(out.end(), {'P', 'A', 'L'});
    SetLe16(out.data() + 6, uint32_t(out.size()));
    const ViewLoop* first = FindLoop(view, 0);
    const ViewCel* cel0 = first ? FindCel(view, *first, 0) : nullptr;
    WriteClassicPalette(out, view.palette ? *view.palette : DefaultPalette(), cel0 ? cel0->transparent : 0);
  }
  if (out.size() > kMaxEncodedBody) {
    host.report(MessageKind::Error, "The view is too large to be saved: its data would take more than 64000 bytes.");
    return std::nullopt;
  }
  return out;
}

}  // namespace kestrane
