/*
 * Reads the 6-byte records of an SCI0 map, decodes each location in the form the loader would
 * pick, and writes locations back in a form the loader reads identically. Reading and writing both
 * use the same rule: a form bit (bits 24..27) in any record of a known type means standard,
 * otherwise compact.
 */
#include "core/archive/map_records.h"

namespace kestrane {

namespace {

constexpr uint32_t kFormBits = 0x0F000000;  // never set in a compact word

bool IsTerminator(const uint8_t* p) { return Le16(p) == 0xFFFF && Le16(p + 2) == 0xFFFF; }

uint32_t CompactWord(const Location& l) { return (uint32_t(l.volume) << 28) | (l.offset & 0xFFFFFF); }

}  // namespace

size_t CountMapRecords(ByteSpan map) {
  size_t count = 0;
  while (count < map.size() / kMapRecordSize && !IsTerminator(&map[count * kMapRecordSize])) ++count;
  return count;
}

bool MapUsesCompactLocations(ByteSpan map) {
  const size_t count = CountMapRecords(map);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &map[i * kMapRecordSize];
    // Records of types outside the table do not decide the form, matching the loader.
    if (IdentifierType(Le16(p)) < kMapTypeCount && (Le32(p + 2) & kFormBits) != 0) return false;
  }
  return true;
}

std::vector<MapRecord> ReadMapRecords(ByteSpan map) {
  // The form is decided once over all records, then applied even to records of unknown types.
  const bool compact = MapUsesCompactLocations(map);
  const size_t count = CountMapRecords(map);
  std::vector<MapRecord> records;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &map[i * kMapRecordSize];
    records.push_back(MapRecord{i * kMapRecordSize, Le16(p), UnpackLocation(Le32(p + 2), compact)});
  }
  return records;
}

bool EncodeLocations(Bytes& map, const std::vector<MapRecord>& records) {
  bool standardShows = false;  // some standard word has a form bit, so the loader reads standard
  bool compactFits = true;
  for (const auto& r : records) {
    if (IdentifierType(r.id) >= kMapTypeCount) continue;
    standardShows |= (PackLocation(r.location.volume, r.location.offset) & kFormBits) != 0;
    compactFits &= r.location.volume < 16 && r.location.offset <= 0xFFFFFF;
  }
  // Standard is read back only when some word shows a form bit; otherwise every location must fit
  // compact.
  if (!standardShows && !compactFits) return false;
  for (const auto& r : records) {
    if (r.position + kMapRecordSize > map.size()) return false;
    // Example: volume 3, offset 0x1234 in compact form gives 0x30001234; bits 24..27 stay clear,
    // so the loader reads it as compact.
    const uint32_t word = standardShows ? PackLocation(r.location.volume, r.location.offset) : CompactWord(r.location);
    // The word follows the 2-byte identifier, low half first.
    SetLe16(&map[r.position + 2], word & 0xFFFF);
    SetLe16(&map[r.position + 4], word >> 16);
  }
  return true;
}

}  // namespace kestrane
