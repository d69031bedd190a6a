#pragma once
// The decoded view: loops (one per direction or action) of cels (animation frames), each cel
// an indexed bitmap with a displacement and a transparent colour, and the view's palette.
// Loops and cels are looked up by their index, never by their position in the lists.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "core/raster/palette.h"

namespace kestrane {

enum ViewFormat : int { EgaView = 1, VgaView = 2, AmigaView = 3, Vga11View = 5 };

struct ViewCel {
  uint16_t loopIndex = 0;  // kept equal to the owning loop's index
  uint16_t celIndex = 0;   // kept equal to the cel's position in its loop
  uint16_t width = 0;
  uint16_t height = 0;
  int16_t xShift = 0;
  int16_t yShift = 0;
  uint8_t transparent = 0;
  uint8_t extra = 0;  // carried through from the cel header and written back unchanged
  Bytes pixels;       // width * height colour indices, rows from the top
};

struct ViewLoop {
  uint16_t index = 0;
  std::vector<ViewCel> cels;        // in index order; empty for a mirror loop
  std::optional<uint16_t> mirrorOf; // index of the loop this one shows flipped
  uint16_t celCount() const { return uint16_t(cels.size()); }
};

struct ViewModel {
  int16_t nativeWidth = 0;   // set by the extended-layout reader only
  int16_t nativeHeight = 0;
  // In list order: decoded loops first, then mirror loops, then inserted loops.
  std::vector<ViewLoop> loops;
  std::optional<PaletteModel> palette;  // none for EGA views
  uint16_t loopCount() const { return uint16_t(loops.size()); }
};

struct LoopSize {
  int width = 0;
  int height = 0;
};

// The loop with that index, or null.
ViewLoop* FindLoop(ViewModel& view, int index);
const ViewLoop* FindLoop(const ViewModel& view, int index);
// The loop that owns the cels this one shows: the loop it mirrors, or itself. A mirror of a
// loop that no longer exists resolves to null.
ViewLoop* ResolveLoop(ViewModel& view, ViewLoop& loop);
const ViewLoop* ResolveLoop(const ViewModel& view, const ViewLoop& loop);
// The cel with that index in the resolved loop, or null.
ViewCel* FindCel(ViewModel& view, ViewLoop& loop, int index);
const ViewCel* FindCel(const ViewModel& view, const ViewLoop& loop, int index);
// The loop at a list position, or null; the cel at a position of the loop's own list, or null.
ViewLoop* LoopAt(ViewModel& view, int position);
ViewCel* CelAt(ViewLoop& loop, int position);

// The largest cel width and height of the loop's resolved cels (0, 0 for none).
LoopSize LoopMaxSize(const ViewModel& view, const ViewLoop& loop);

// Inserts an empty loop. Position -1 or >= loopCount appends; otherwise loops from the
// position up (with their cels and the mirror references to them) move up one. The record is
// appended to the list. Returns the new loop (valid until the view changes again).
ViewLoop& InsertLoop(ViewModel& view, int position);

// Deletes the loop with that index; false, changing nothing, when another loop mirrors it or
// it does not exist. Loops above it move down one.
bool DeleteLoop(ViewModel& view, int index);

// Adds a cel to the resolved loop: position -1 or >= celCount appends, otherwise cels from the
// position up move up one. The cel has the size, displacement 0, transparent = colour, extra 0
// and every pixel = colour. Null when the loop resolves to nothing.
ViewCel* AddCel(ViewModel& view, ViewLoop& loop, int position, uint8_t colour, uint16_t width, uint16_t height);

// Deletes the cel with that index from the resolved loop; cels above it move down one. False
// when there is no such cel.
bool DeleteCel(ViewModel& view, ViewLoop& loop, int index);

// Gives a mirror loop flipped copies of its source's cels and makes it an ordinary loop.
// Nothing happens for a loop that mirrors nothing.
void UnmirrorLoop(ViewModel& view, ViewLoop& loop);

// Makes `loop` a mirror of the loop with index `source`, releasing its own cels. Refused
// (false, nothing changed) when the source does not exist, is the loop itself or a mirror, or
// when another loop mirrors `loop`: one level of mirroring is all a view can store.
bool MirrorLoop(ViewModel& view, ViewLoop& loop, int source);

// Reverses every row of a width * height pixel buffer in place.
void FlipRows(std::span<uint8_t> pixels, int width, int height);

}  // namespace kestrane
