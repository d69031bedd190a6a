#include "core/archive/version_detect.h"

#include <functional>

#include "core/archive/map_loader.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

uint32_t At16(ByteSpan d, size_t pos) { return ReadLe16(d, pos).value_or(0xFFFFFFFF); }

// Scans `rows` rows of run-length cel data from `pos`; each row must add up to exactly
// `width`. `run` returns a byte's pixel count and how many bytes it occupies.
bool RowsExact(ByteSpan d, size_t pos, uint32_t width, uint32_t rows,
               const std::function<uint32_t(uint8_t, size_t&)>& run) {
  for (uint32_t r = 0; r < rows; ++r) {
    uint32_t count = 0;
    while (count < width) {
      if (pos >= d.size()) return false;
      size_t used = 1;
      count += run(d[pos], used);
      pos += used;
    }
    if (count != width) return false;
  }
  return true;
}

// Walks script blocks (type, size including the 4 header bytes) from `pos`; true when the walk
// ends exactly at the end of the data.
bool BlocksEndExactly(ByteSpan d, size_t pos) {
  while (pos < d.size()) {
    const uint32_t type = At16(d, pos);
    if (type == 0) {
      pos += 2;
      break;
    }
    if (type >= 17) return false;
    const uint32_t size = At16(d, pos + 2);
    if (size == 0 || size == 0xFFFFFFFF) return false;  // a zero-sized block would never end the walk
    pos += size;
  }
  return pos == d.size();
}

std::optional<Bytes> ReadQuietly(Game& game, int type, int number) {
  ResourceEntry* e = number < 0 ? game.catalogue().head(type) : game.catalogue().FindEntry(type, number, -1, -1);
  if (!e) return std::nullopt;
  SilentHost quiet;
  ReadResult read = ReadResource(game, *e, quiet);
  // Detection runs while the game loads: nothing else holds the catalogue yet.
  if (read.failure == ReadFailure::Mismatch) game.catalogue().ClearCatalogue();
  return std::move(read.data);
}

int ViewProbeOf(Game& game) {
  auto v = ReadQuietly(game, RtView, -1);
  return v ? ViewProbe(*v) : -1;
}
int ScriptProbeOf(Game& game) {
  auto s = ReadQuietly(game, RtScript, -1);
  return s ? ScriptProbe(*s) : 0;
}
bool Passes(Game& game, int number, bool (*probe)(ByteSpan)) {
  auto v = ReadQuietly(game, RtVocab, number);
  return v && probe(*v);
}

// The row a candidate row's content check selects, or -1.
int CheckRow(Game& game, int row, int highestMethod) {
  switch (row) {
    case 0:
    case 1: {
      if (ViewProbeOf(game) != 1 || !Passes(game, 0, WordsProbeSci0) || !Passes(game, 999, KernelNamesProbeA)) return -1;
      const int script = ScriptProbeOf(game);
      return script == 1 ? 0 : script == 2 ? 1 : -1;
    }
    case 2:
    case 3:
      if (ViewProbeOf(game) == 1 && Passes(game, 900, WordsProbeSci1) &&
          (Passes(game, 999, KernelNamesProbeA) || Passes(game, 999, KernelNamesProbeB)) && ScriptProbeOf(game) == 2)
        return row;
      return -1;
    case 5: {
      if (!Passes(game, 999, KernelNamesProbeB) || ScriptProbeOf(game) != 2) return -1;
      const int view = ViewProbeOf(game);
      return view == 1 ? 4 : view == 2 ? 5 : -1;
    }
    case 6:
      return ViewProbeOf(game) == 3 && Passes(game, 999, KernelNamesProbeB) && ScriptProbeOf(game) == 2 ? 6 : -1;
    case 10: return highestMethod == 8 ? 10 : -1;
    default: return -1;  // row 4 is only reached through row 5's check
  }
}

}  // namespace

int ViewProbe(ByteSpan d) {
  const uint32_t loop = At16(d, 8);
  if (loop == 0xFFFFFFFF || loop + 2 >= d.size()) return -1;
  const uint32_t cel = At16(d, loop + 4);
  if (cel == 0xFFFFFFFF || uint64_t(cel) + 8 >= d.size()) return 0;
  const uint32_t width = At16(d, cel), height = At16(d, cel + 2);
  if (width > 320 || height > 190) return -1;
  if (width == 0 || height == 0) return 0;
  const size_t pixels = cel + 8;
  if (d[1] == 0x80) {
    if (At16(d, 6) >= d.size()) return -1;
    const bool vga = RowsExact(d, pixels, width, height, [](uint8_t b, size_t& used) -> uint32_t {
      if (b >= 0xC0) return b & 0x3F;
      if (b >= 0x80) {
        used = 2;
        return b & 0x7F;
      }
      used = b + 1u;
      return b;
    });
    return vga ? 2 : -1;
  }
  if (RowsExact(d, pixels, width, height, [](uint8_t b, size_t&) -> uint32_t { return b >> 4; })) return 1;
  if (At16(d, 6) == 0 &&
      RowsExact(d, pixels, width, height, [](uint8_t b, size_t&) -> uint32_t { return (b & 7) ? (b & 7) : (b >> 3); }))
    return 3;
  return -1;
}

bool WordsProbeSci0(ByteSpan d) {
  if (d.size() < 52) return false;
  for (size_t i = 0; i < 26; ++i) {
    if (Le16(&d[i * 2]) >= d.size()) return false;
  }
  size_t pos = 52;
  while (pos < d.size()) {
    ++pos;
    for (;;) {
      if (pos >= d.size()) return false;
      if (d[pos++] & 0x80) break;
    }
    pos += 3;
  }
  return pos <= d.size();
}

bool WordsProbeSci1(ByteSpan d) {
  if (d.size() < 510) return false;
  size_t pos = 510;
  while (pos < d.size()) {
    ++pos;
    for (;;) {
      if (pos >= d.size()) return false;
      if (d[pos++] == 0) break;
    }
    pos += 3;
  }
  return pos <= d.size();
}

bool KernelNamesProbeA(ByteSpan d) {
  const uint32_t n = At16(d, 0);
  if (n == 0xFFFFFFFF || d.size() < 2 * n) return false;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t pos = At16(d, 2 + 2 * i);
    if (pos >= d.size()) return false;
    bool terminated = false;
    for (size_t k = pos; k < d.size() && !terminated; ++k) terminated = d[k] == 0;
    if (!terminated) return false;
  }
  return true;
}

bool KernelNamesProbeB(ByteSpan d) { return d.empty() || d.back() == 0; }

int ScriptProbe(ByteSpan d) {
  if (BlocksEndExactly(d, 0)) return 2;
  if (BlocksEndExactly(d, 2)) return 1;
  return 0;
}

namespace {

// Whether a read failed at choosing or running a decoder, which another generation's method
// table may do differently.
bool ReachedTheDecoder(ReadFailure failure) {
  return failure == ReadFailure::UnknownMethod || failure == ReadFailure::NoDecoder ||
         failure == ReadFailure::DecodeFailed;
}

}  // namespace

bool DetectVersion(Game& game, int highestMethod) {
  if (highestMethod < 0) return false;
  for (int row = 0; row < kSciVersionCount; ++row) {
    const SciVersion& v = kSciVersions[row];
    if (v.mapFormat > 1 || v.maxMethod < highestMethod) continue;
    game.setVersionRow(row);
    bool decoded = true;
    for (int m = 1; m <= highestMethod && decoded; ++m) {
      ResourceEntry* e = game.catalogue().FirstEntryWithMethod(m);
      if (!e) continue;
      SilentHost quiet;
      const ReadResult read = ReadResource(game, *e, quiet);
      if (read) continue;
      if (read.failure == ReadFailure::Mismatch) game.catalogue().ClearCatalogue();
      if (!ReachedTheDecoder(read.failure)) return false;  // not a decoding problem
      decoded = false;
    }
    if (!decoded) continue;
    const int selected = CheckRow(game, row, highestMethod);
    if (selected >= 0) {
      game.setVersionRow(selected);
      return ReadSci0Sizes(game);
    }
  }
  return false;
}

}  // namespace kestrane
