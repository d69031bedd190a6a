/*
 * Builds what an append adds: a stored volume record holding the data unchanged, and a map whose
 * new first record names the appended resource.
 */
#include "core/archive/appended_record.h"

#include <vector>

#include "core/archive/map_records.h"

namespace kestrane {

Bytes StoredVolumeRecord(uint16_t id, ByteSpan data) {
  Bytes record;
  record.reserve(data.size() + 8);
  PutLe16(record, id);
  PutLe16(record, uint32_t(data.size() + 4));
  PutLe16(record, uint32_t(data.size()));
  PutLe16(record, 0);
  record.insert(record.end(), data.begin(), data.end());
  return record;
}

std::optional<Bytes> MapWithNewRecord(ByteSpan oldMap, uint16_t id, int volume, uint32_t offset) {
  std::vector<MapRecord> records = ReadMapRecords(oldMap);
  // Prepending one record pushes every existing record one record size further into the map.
  for (auto& r : records) r.position += kMapRecordSize;
  records.insert(records.begin(), MapRecord{0, id, Location{volume, offset}});
  Bytes map(kMapRecordSize);
  SetLe16(map.data(), id);
  map.insert(map.end(), oldMap.begin(), oldMap.end());
  // Fails when no location encoding can represent all the records.
  if (!EncodeLocations(map, records)) return std::nullopt;
  return map;
}

}  // namespace kestrane
