#include "core/archive/map_loader.h"

#include <array>
#include <map>
#include <vector>

#include "core/archive/resource_types.h"
#include "core/archive/volume_header.h"

namespace kestrane {

namespace {

// Header records from the start of the map up to and including the 0xFF record. `ok` is false
// when a record fails `accept`, the walk runs off the end, or the 0xFF record's offset is not
// the file size.
template <typename Accept>
std::vector<MapHeaderRecord> WalkHeader(ByteSpan map, Accept accept, bool& ok, size_t& end) {
  std::vector<MapHeaderRecord> records;
  ok = false;
  size_t pos = 0;
  for (; pos + 3 <= map.size(); pos += 3) {
    const MapHeaderRecord r{map[pos], Le16(&map[pos + 1])};
    records.push_back(r);
    if (r.type == 0xFF) {
      ok = r.offset == map.size();
      end = pos + 3;
      return records;
    }
    if (!accept(r)) return records;
  }
  end = pos;
  return records;
}

// The section [start, end) of each type 0..27 present in the header: it runs to the offset of
// the record that follows. `maskFlag` compares the record's type with its 0x80 flag removed.
struct Section {
  int type;
  uint32_t start;
  uint32_t end;
};
std::vector<Section> Sections(const std::vector<MapHeaderRecord>& records) {
  std::vector<Section> sections;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (size_t i = 0; i + 1 < records.size(); ++i) {
      if (records[i].type != 0xFF && (records[i].type & 0x7F) == t) {
        sections.push_back({t, records[i].offset, records[i + 1].offset});
        break;
      }
    }
  }
  return sections;
}

bool Fail(Game& game, const char* message) {
  game.catalogue().ClearCatalogue();
  if (message) game.host().report(MessageKind::Error, message);
  return false;
}

// Reads each entry's volume header from an open volume as `version` lays it out: the
// identifier must name the entry (when `compareIds`), and the sizes and method are stored in
// the entry. The volume is measured once for all of them.
bool ReadHeaders(Game& game, const SciVersion& version, const VolumeFile& volume,
                 const std::vector<ResourceEntry*>& entries, bool compareIds) {
  const auto bytes = volume.view(0, volume.size());
  for (ResourceEntry* e : entries) {
    auto h = bytes ? ReadVolumeHeader(*bytes, e->offset, version) : std::nullopt;
    if (!h || (compareIds && (h->type != e->type || h->number != e->number))) return Fail(game, kMismatchMessage);
    e->packedSize = h->packedSize;
    e->unpackedSize = h->unpackedSize;
    e->method = uint16_t(h->method);
  }
  return true;
}

// The entries of one volume, in type order and map order within a type.
std::vector<ResourceEntry*> EntriesOfVolume(const ResourceCatalogue& catalogue, int volume) {
  std::vector<ResourceEntry*> out;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (ResourceEntry* e = catalogue.head(t); e; e = e->next) {
      if (e->volume == volume) out.push_back(e);
    }
  }
  return out;
}

// The SCI0 layout's generations differ in what the packed size field holds (the data length
// plus 4, or for the on-line format the data length itself), and the generation is only known
// after detection. Until then the headers are read in the on-line format, which refuses no
// stored size; only a header that runs past the volume's end is refused.
const SciVersion& kUncheckedSizes = kSciVersions[10];

}  // namespace

bool IsSci1Map(ByteSpan map) {
  bool ok = false;
  size_t end = 0;
  WalkHeader(map, [&](const MapHeaderRecord& r) { return r.type >= 0x80 && r.type <= 0x9B && r.offset <= map.size(); },
             ok, end);
  return ok && end < map.size();
}

bool LoadSci0Map(Game& game, ByteSpan map, int& highestMethod) {
  ResourceCatalogue& cat = game.catalogue();
  highestMethod = -1;
  size_t count = 0;
  for (; count < map.size() / 6; ++count) {
    const uint8_t* p = &map[count * 6];
    if (Le16(p) == 0xFFFF && Le16(p + 2) == 0xFFFF) break;
  }
  cat.ClearCatalogue();

  // Raw location words stay in `offset` until the location form is known. The standard form
  // (6-bit volume, 26-bit offset) is chosen when any word has one of bits 24..27 set, which the
  // compact form (4-bit volume, 24-bit offset) never uses; otherwise both forms read the same
  // up to volume 15, and the compact one is taken.
  std::array<std::vector<size_t>, kMapTypeCount> recordsOfType;  // map order within each type
  for (size_t i = 0; i < count; ++i) {
    if (const int t = IdentifierType(Le16(&map[i * 6])); t < kMapTypeCount) recordsOfType[size_t(t)].push_back(i);
  }
  uint32_t formBits = 0;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (size_t i : recordsOfType[size_t(t)]) {
      const uint8_t* p = &map[i * 6];
      const uint16_t id = Le16(p);
      const uint32_t word = Le32(p + 2);
      if (!cat.InsertEntry(cat.LastEntryOfType(t), t, 255, IdentifierNumber(id), word))
        return Fail(game, kTooManyEntriesMessage);
      formBits |= word & 0x0F000000;
    }
  }
  const bool compact = formBits == 0;

  // Bucket the entries by the volume their word names, keeping type and map order.
  std::array<std::vector<ResourceEntry*>, 64> byVolume;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (ResourceEntry* e = cat.head(t); e; e = e->next) byVolume[UnpackLocation(e->offset, compact).volume].push_back(e);
  }
  game.host().gaugeSetMaximum(int(byVolume.size()));
  for (int v = 0; v < int(byVolume.size()); ++v) {
    auto& entries = byVolume[v];
    if (!entries.empty()) {
      const auto volume = game.Volume(VolumeFileName(0, v));
      for (ResourceEntry* e : entries) {
        if (!volume) {
          cat.UnlinkEntry(e);  // resources in missing volumes are dropped silently
          continue;
        }
        e->volume = uint8_t(v);
        e->offset = UnpackLocation(e->offset, compact).offset;
      }
      if (volume) {
        if (!ReadHeaders(game, kUncheckedSizes, *volume, entries, false)) return false;
        for (ResourceEntry* e : entries) highestMethod = std::max(highestMethod, int(e->method));
      }
    }
    game.host().gaugeStep();
  }
  return true;
}

bool LoadSci1Map(Game& game, ByteSpan map) {
  ResourceCatalogue& cat = game.catalogue();
  bool ok = false;
  size_t end = 0;
  const auto sections = Sections(WalkHeader(map, [](const MapHeaderRecord&) { return true; }, ok, end));

  // Entry width: 5 or 6 bytes, whichever divides every section exactly.
  auto fits = [&](uint32_t w) {
    for (const Section& s : sections) {
      if (s.end < s.start || (s.end - s.start) % w != 0) return false;
    }
    return true;
  };
  const bool five = fits(5), six = fits(6);
  if (five == six)
    game.host().report(MessageKind::Error, "Unable to detetect specific SCI1+ version. Detection will be implemented further.");
  // When both or neither fit, the 6-byte form (the common one) is read.
  const uint32_t width = (five && !six) ? 5 : 6;
  game.setVersionRow(width == 5 ? kRowSci11 : kRowSci1Vga2);

  cat.ClearCatalogue();
  uint64_t volumesInUse = 0;
  for (const Section& s : sections) {
    for (uint64_t pos = s.start; pos + width <= s.end && pos + width <= map.size(); pos += width) {
      const uint8_t* p = &map[pos];
      int volume = 0;
      uint32_t offset = 0;
      if (width == 6) {
        volume = int(Le32(p + 2) >> 28);
        offset = Le32(p + 2) & 0x0FFFFFFF;
      } else {
        offset = Le24(p + 2) * 2;
      }
      if (!cat.InsertEntry(cat.LastEntryOfType(s.type), s.type, volume, Le16(p), offset))
        return Fail(game, kTooManyEntriesMessage);
      volumesInUse |= uint64_t(1) << volume;
    }
  }

  for (int v = 0; v <= cat.highestVolume(); ++v) {
    if (!(volumesInUse >> v & 1)) continue;
    const std::string name = VolumeFileName(game.version().volumeFormat, v);
    const auto volume = game.Volume(name);
    const auto entries = EntriesOfVolume(cat, v);
    if (!volume) {
      game.host().status("WARNING! Could not open file: " + name + "!");
      for (ResourceEntry* e : entries) cat.UnlinkEntry(e);
      continue;
    }
    if (!ReadHeaders(game, game.version(), *volume, entries, true)) return false;
  }
  return true;
}

bool LoadSci32Map(Game& game, ByteSpan map) {
  static constexpr const char* kSci32Error =
      "An SCI32 game was found, but an error occured while attemping to load it. It is either an unsupported "
      "format or corrupt!";
  ResourceCatalogue& cat = game.catalogue();
  Host& host = game.host();
  host.gaugeSetMaximum(57);
  bool ok = false;
  size_t end = 0;
  const auto records = WalkHeader(map, [&](const MapHeaderRecord& r) { return r.offset <= map.size(); }, ok, end);
  if (!ok) return Fail(game, kSci32Error);

  // Header records may carry the type bare or with the 0x80 flag; both name the same type.
  cat.ClearCatalogue();
  for (const Section& s : Sections(records)) {
    for (uint64_t pos = s.start; pos + 6 <= s.end && pos + 6 <= map.size(); pos += 6) {
      const uint8_t* p = &map[pos];
      if (!cat.InsertEntry(cat.LastEntryOfType(s.type), s.type, 0, Le16(p), Le32(p + 2)))
        return Fail(game, kTooManyEntriesMessage);
    }
    host.gaugeStep();
  }

  game.setVersionRow(kRowSci32);
  const std::string name = VolumeFileName(4, 0);
  const auto volume = game.Volume(name);
  if (!volume) return Fail(game, ("Could not open file: " + name + "!").c_str());
  const auto entries = EntriesOfVolume(cat, 0);
  if (!ReadHeaders(game, game.version(), *volume, entries, true)) return false;
  for (ResourceEntry* e : entries) e->method = e->packedSize != e->unpackedSize ? 1 : 0;
  host.gaugeStep();
  host.gaugeEnd();
  return true;
}

bool ReadSci0Sizes(Game& game) {
  std::map<int, std::vector<ResourceEntry*>> byVolume;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (ResourceEntry* e : game.catalogue().entries(t)) byVolume[e->volume].push_back(e);
  }
  for (const auto& [v, entries] : byVolume) {
    const auto volume = game.Volume(VolumeFileName(game.version().volumeFormat, v));
    if (!volume) return Fail(game, kMismatchMessage);  // a volume gone since the first pass
    if (!ReadHeaders(game, game.version(), *volume, entries, false)) return false;
  }
  return true;
}

}  // namespace kestrane
