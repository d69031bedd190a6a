/*
 * Lookups and edits that keep a view's loop and cel numbering consistent. Loops are found by a
 * linear search on their index field, and a mirror loop resolves to the loop whose cels it shows,
 * so every cel operation acts on that resolved loop. Inserting or deleting a loop rewrites index
 * fields and mirror references instead of reordering the list, so a loop's list position and its
 * index can differ. Renumber restores each cel's loopIndex and celIndex after a change. Returned
 * pointers and references point into the vectors and go stale once a loop or cel is added or
 * removed.
 */
#include "core/raster/view_model.h"

#include <algorithm>
#include <utility>

namespace kestrane {

namespace {

// Renumbers a loop's cels after an insertion or deletion.
void Renumber(ViewLoop& loop) {
  for (size_t i = 0; i < loop.cels.size(); ++i) {
    loop.cels[i].celIndex = uint16_t(i);
    loop.cels[i].loopIndex = loop.index;
  }
}

// Moves every loop index (and mirror reference) at or above `from` by `delta`.
void ShiftLoops(ViewModel& view, int from, int delta) {
  for (ViewLoop& l : view.loops) {
    if (l.index >= from) {
      l.index = uint16_t(l.index + delta);
      for (ViewCel& c : l.cels) c.loopIndex = l.index;
    }
    // Mirror references are shifted separately from the loop's own index, so a loop below `from`
    // still follows a source that moved.
    if (l.mirrorOf && *l.mirrorOf >= from) l.mirrorOf = uint16_t(*l.mirrorOf + delta);
  }
}

// A single template body serves both the const and non-const overloads.
template <typename View, typename Loop>
auto FindLoopIn(View& view, int index) -> Loop* {
  for (Loop& l : view.loops)
    if (l.index == index) return &l;
  return nullptr;
}

template <typename Loop>
auto FindCelIn(Loop* owner, int index) -> decltype(&owner->cels[0]) {
  if (!owner || index < 0 || size_t(index) >= owner->cels.size()) return nullptr;
  return &owner->cels[size_t(index)];
}

}  // namespace

ViewLoop* FindLoop(ViewModel& view, int index) { return FindLoopIn<ViewModel, ViewLoop>(view, index); }
const ViewLoop* FindLoop(const ViewModel& view, int index) {
  return FindLoopIn<const ViewModel, const ViewLoop>(view, index);
}

ViewLoop* ResolveLoop(ViewModel& view, ViewLoop& loop) {
  // Only one level is followed: a mirror's source is returned as found, even if it were a mirror
  // itself.
  return loop.mirrorOf ? FindLoop(view, *loop.mirrorOf) : &loop;
}
const ViewLoop* ResolveLoop(const ViewModel& view, const ViewLoop& loop) {
  return loop.mirrorOf ? FindLoop(view, *loop.mirrorOf) : &loop;
}

ViewCel* FindCel(ViewModel& view, ViewLoop& loop, int index) { return FindCelIn(ResolveLoop(view, loop), index); }
const ViewCel* FindCel(const ViewModel& view, const ViewLoop& loop, int index) {
  return FindCelIn(ResolveLoop(view, loop), index);
}

ViewLoop* LoopAt(ViewModel& view, int position) {
  if (position < 0 || size_t(position) >= view.loops.size()) return nullptr;
  return &view.loops[size_t(position)];
}

ViewCel* CelAt(ViewLoop& loop, int position) { return FindCelIn(&loop, position); }

LoopSize LoopMaxSize(const ViewModel& view, const ViewLoop& loop) {
  LoopSize size;
  if (const ViewLoop* owner = ResolveLoop(view, loop)) {
    for (const ViewCel& c : owner->cels) {
      size.width = std::max<int>(size.width, c.width);
      size.height = std::max<int>(size.height, c.height);
    }
  }
  return size;
}

ViewLoop& InsertLoop(ViewModel& view, int position) {
  const int count = view.loopCount();
  // For example, with loops 0-2 and position 1, the old loops 1 and 2 become 2 and 3, and the new
  // loop takes index 1.
  if (position < 0 || position >= count) position = count;
  else ShiftLoops(view, position, +1);
  // emplace_back may reallocate, invalidating any ViewLoop pointer the caller held, including
  // `loop` arguments taken from this view.
  ViewLoop& loop = view.loops.emplace_back();
  loop.index = uint16_t(position);
  return loop;
}

bool DeleteLoop(ViewModel& view, int index) {
  auto it = std::find_if(view.loops.begin(), view.loops.end(), [&](const ViewLoop& l) { return l.index == index; });
  if (it == view.loops.end()) return false;
  // The mirror check runs before erasing, so a refusal leaves the view unchanged.
  for (const ViewLoop& l : view.loops)
    if (l.mirrorOf == index) return false;
  view.loops.erase(it);
  // After the loop is removed, every index and mirror reference above it moves down by one.
  ShiftLoops(view, index + 1, -1);
  return true;
}

ViewCel* AddCel(ViewModel& view, ViewLoop& loop, int position, uint8_t colour, uint16_t width, uint16_t height) {
  ViewLoop* owner = ResolveLoop(view, loop);
  if (!owner) return nullptr;
  // A negative or out-of-range position is clamped to an append.
  if (position < 0 || size_t(position) >= owner->cels.size()) position = int(owner->cels.size());
  ViewCel cel;
  cel.width = width;
  cel.height = height;
  cel.transparent = colour;
  // The pixel count is width * height, and every pixel is the transparent colour.
  cel.pixels.assign(size_t(width) * height, colour);
  owner->cels.insert(owner->cels.begin() + position, std::move(cel));
  Renumber(*owner);
  return &owner->cels[size_t(position)];
}

bool DeleteCel(ViewModel& view, ViewLoop& loop, int index) {
  ViewLoop* owner = ResolveLoop(view, loop);
  // A null owner, which is a mirror of a missing loop, also fails this lookup, so no erase happens
  // through a null pointer.
  if (!FindCelIn(owner, index)) return false;
  owner->cels.erase(owner->cels.begin() + index);
  Renumber(*owner);
  return true;
}

void UnmirrorLoop(ViewModel& view, ViewLoop& loop) {
  if (!loop.mirrorOf) return;
  const ViewLoop* source = ResolveLoop(view, loop);
  // When the source loop is gone, the loop becomes an ordinary loop with no cels.
  std::vector<ViewCel> copies = source ? source->cels : std::vector<ViewCel>{};
  // Reversing each row flips every copied cel left to right.
  for (ViewCel& c : copies) FlipRows(c.pixels, c.width, c.height);
  loop.cels = std::move(copies);
  loop.mirrorOf.reset();
  // The copies still carry the source loop's index until they are renumbered here.
  Renumber(loop);
}

bool MirrorLoop(ViewModel& view, ViewLoop& loop, int source) {
  const ViewLoop* src = FindLoop(view, source);
  // Refusing a source that is itself a mirror keeps mirroring to a single level.
  if (!src || src == &loop || src->mirrorOf) return false;
  for (const ViewLoop& l : view.loops)
    if (l.mirrorOf == loop.index) return false;
  loop.cels.clear();
  loop.mirrorOf = uint16_t(source);
  return true;
}

void FlipRows(std::span<uint8_t> pixels, int width, int height) {
  // A buffer smaller than width * height is left untouched instead of being partly reversed.
  if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height)) return;
  for (int y = 0; y < height; ++y) {
    auto row = pixels.begin() + ptrdiff_t(y) * width;
    std::reverse(row, row + width);
  }
}

}  // namespace kestrane
