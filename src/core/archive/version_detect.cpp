#include "core/archive/version_detect.h"

#include <functional>
#include <string>
#include <vector>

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

// Whether a read failed at choosing or running a decoder, which another generation's method
// table may do differently.
bool ReachedTheDecoder(ReadFailure failure) {
  return failure == ReadFailure::UnknownMethod || failure == ReadFailure::NoDecoder ||
         failure == ReadFailure::DecodeFailed;
}

// Resources tried for each method and each probed type: one damaged resource must not keep a
// game from opening (its owner could not then remove it), yet detection stays quick.
constexpr size_t kSamples = 4;

// The first `limit` entries of a type, in list order.
std::vector<ResourceEntry*> FirstOfType(const ResourceCatalogue& catalogue, int type, size_t limit) {
  std::vector<ResourceEntry*> found;
  for (ResourceEntry* e = catalogue.head(type); e && found.size() < limit; e = e->next) found.push_back(e);
  return found;
}

// The first `limit` entries packed with `method`, scanning types 0..27 and each list in order.
std::vector<ResourceEntry*> EntriesWithMethod(const ResourceCatalogue& catalogue, int method, size_t limit) {
  std::vector<ResourceEntry*> found;
  for (int type = 0; type < kMapTypeCount && found.size() < limit; ++type) {
    for (ResourceEntry* e = catalogue.head(type); e && found.size() < limit; e = e->next) {
      if (e->method == method) found.push_back(e);
    }
  }
  return found;
}

// Reads resources quietly with the row being tried. A resource that cannot be decoded (or says
// it holds nothing) is passed over; a volume header that names another resource, or a volume
// that cannot be read, ends the whole load with `stopMessage`.
class Sampler {
 public:
  explicit Sampler(Game& game) : m_game(game) {}

  // The bytes of the first of `entries` that reads, or nullopt.
  std::optional<Bytes> firstReadable(const std::vector<ResourceEntry*>& entries) {
    for (ResourceEntry* e : entries) {
      if (auto bytes = read(*e)) return bytes;
      if (stopped()) break;
    }
    return std::nullopt;
  }

  // The first result of `probe` on `entries` other than `none` (a damaged resource gives
  // `none` too), or `none`.
  int firstProbe(const std::vector<ResourceEntry*>& entries, int (*probe)(ByteSpan), int none) {
    for (ResourceEntry* e : entries) {
      auto bytes = read(*e);
      if (stopped()) break;
      const int result = bytes ? probe(*bytes) : none;
      if (result != none) return result;
    }
    return none;
  }

  bool stopped() const { return !m_stopMessage.empty(); }
  const std::string& stopMessage() const { return m_stopMessage; }
  Game& game() { return m_game; }

 private:
  std::optional<Bytes> read(ResourceEntry& entry) {
    SilentHost quiet;
    ReadResult result = ReadResource(m_game, entry, quiet);
    if (result || result.failure == ReadFailure::EmptyResource || ReachedTheDecoder(result.failure))
      return std::move(result.data);
    m_stopMessage = result.failure == ReadFailure::Mismatch
                        ? kMismatchMessage
                        : "Unable to read " + ResourceName(entry.type, entry.number) +
                              " while detecting the game's SCI version!";
    return std::nullopt;
  }

  Game& m_game;
  std::string m_stopMessage;
};

int ViewProbeOf(Sampler& s) { return s.firstProbe(FirstOfType(s.game().catalogue(), RtView, kSamples), ViewProbe, -1); }
int ScriptProbeOf(Sampler& s) {
  return s.firstProbe(FirstOfType(s.game().catalogue(), RtScript, kSamples), ScriptProbe, 0);
}
bool Passes(Sampler& s, int number, bool (*probe)(ByteSpan)) {
  ResourceEntry* e = s.game().catalogue().FindEntry(RtVocab, number, -1, -1);
  if (!e) return false;
  auto v = s.firstReadable({e});
  return v && probe(*v);
}

// The row a candidate row's content check selects, or -1.
int CheckRow(Sampler& s, int row, int highestMethod) {
  switch (row) {
    case 0:
    case 1: {
      if (ViewProbeOf(s) != 1 || !Passes(s, 0, WordsProbeSci0) || !Passes(s, 999, KernelNamesProbeA)) return -1;
      const int script = ScriptProbeOf(s);
      return script == 1 ? 0 : script == 2 ? 1 : -1;
    }
    case 2:
    case 3:
      if (ViewProbeOf(s) == 1 && Passes(s, 900, WordsProbeSci1) &&
          (Passes(s, 999, KernelNamesProbeA) || Passes(s, 999, KernelNamesProbeB)) && ScriptProbeOf(s) == 2)
        return row;
      return -1;
    case 5: {
      if (!Passes(s, 999, KernelNamesProbeB) || ScriptProbeOf(s) != 2) return -1;
      const int view = ViewProbeOf(s);
      return view == 1 ? 4 : view == 2 ? 5 : -1;
    }
    case 6:
      return ViewProbeOf(s) == 3 && Passes(s, 999, KernelNamesProbeB) && ScriptProbeOf(s) == 2 ? 6 : -1;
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

// Why no row fits: the first method whose samples no row could decompress, else the probes.
std::string NoRowMessage(const ResourceCatalogue& catalogue, const std::vector<bool>& decompressed) {
  const std::string lead = "Unable to detect the SCI version of this game: ";
  const std::string tail = " The game is either damaged or not of a supported SCI version.";
  for (int m = 1; m < int(decompressed.size()); ++m) {
    const auto samples = EntriesWithMethod(catalogue, m, kSamples);
    if (decompressed[size_t(m)] || samples.empty()) continue;
    std::string names;
    for (const ResourceEntry* e : samples) names += (names.empty() ? "" : ", ") + ResourceName(e->type, e->number);
    return lead + "no SCI version can decompress its resources packed with method " + std::to_string(m) + " (" +
           names + ")." + tail;
  }
  return lead + "its views, scripts and vocabularies 0, 900 and 999 match no SCI version." + tail;
}

}  // namespace

bool DetectVersion(Game& game, int highestMethod) {
  Host& host = game.host();
  if (highestMethod < 0) {
    host.report(MessageKind::Error,
                "Unable to detect the SCI version of this game: none of the resources its map lists are in its "
                "volume files.");
    return false;
  }
  Sampler sampler(game);
  std::vector<bool> decompressed(size_t(highestMethod) + 1, false);
  for (int row = 0; row < kSciVersionCount && !sampler.stopped(); ++row) {
    const SciVersion& v = kSciVersions[row];
    if (v.mapFormat > 1 || v.maxMethod < highestMethod) continue;
    game.setVersionRow(row);
    bool decoded = true;
    for (int m = 1; m <= highestMethod && decoded && !sampler.stopped(); ++m) {
      const auto samples = EntriesWithMethod(game.catalogue(), m, kSamples);
      if (samples.empty()) continue;
      decoded = sampler.firstReadable(samples).has_value();
      if (decoded) decompressed[size_t(m)] = true;
    }
    if (!decoded || sampler.stopped()) continue;
    const int selected = CheckRow(sampler, row, highestMethod);
    if (selected >= 0 && !sampler.stopped()) {
      game.setVersionRow(selected);
      return ReadSci0Sizes(game);
    }
  }
  host.report(MessageKind::Error,
              sampler.stopped() ? sampler.stopMessage() : NoRowMessage(game.catalogue(), decompressed));
  return false;
}

}  // namespace kestrane
