#pragma once
// The catalogue of the open game: one list per type 0..27, each in map order, duplicates kept.
// Entries are never released one by one: unlinking marks an entry with type 255, and every
// reference stays valid until ClearCatalogue.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace kestrane {

inline constexpr uint8_t kUnlinkedType = 255;

struct ResourceEntry {
  uint8_t type = 0;
  uint8_t volume = 0;
  uint16_t method = 0;
  uint16_t number = 0;
  uint32_t offset = 0;        // of the resource's volume header within its volume file
  uint32_t unpackedSize = 0;
  uint32_t packedSize = 0;    // data bytes after the volume header
  ResourceEntry* prev = nullptr;
  ResourceEntry* next = nullptr;
};

// What names an entry in the game's files: windows and list rows keep this, never the entry's
// address, so a catalogue that is cleared or reloaded under them leaves nothing dangling. Two
// entries with one key are two map records of the same stored resource.
struct EntryKey {
  int type = 0;
  int number = 0;
  int volume = 0;
  uint32_t offset = 0;
  friend bool operator==(const EntryKey&, const EntryKey&) = default;
};

inline EntryKey KeyOf(const ResourceEntry& entry) { return {entry.type, entry.number, entry.volume, entry.offset}; }

class ResourceCatalogue {
 public:
  // Entries are kept in blocks of 480 slots whose slot 0 is never used, at most 63 blocks.
  static constexpr int kBlockSlots = 479;
  static constexpr int kMaxBlocks = 63;
  static constexpr int kMaxEntries = kBlockSlots * kMaxBlocks;  // 30,177

  // Appends a new entry after `after` (or as the list's first when `after` is null). Returns
  // null when the catalogue already holds kMaxEntries; the caller reports and fails.
  ResourceEntry* InsertEntry(ResourceEntry* after, int type, int volume, int number, uint32_t offset);
  void UnlinkEntry(ResourceEntry* entry);
  // The first entry of the type matching number, volume and offset, where -1 means any.
  ResourceEntry* FindEntry(int type, int number, int volume, int64_t offset) const;
  // The first listed entry with this key; null when the catalogue holds none (cleared,
  // reloaded with other files, or the entry was removed).
  ResourceEntry* Find(const EntryKey& key) const { return FindEntry(key.type, key.number, key.volume, key.offset); }
  ResourceEntry* LastEntryOfType(int type) const;
  // Scanning types 0..27 and each list in order: the first entry with this method.
  ResourceEntry* FirstEntryWithMethod(int method) const;
  void ClearCatalogue();

  ResourceEntry* head(int type) const { return m_lists[type].head; }
  int count(int type) const { return m_lists[type].count; }
  int totalCount() const;
  // The highest volume named by any InsertEntry since the last clear.
  int highestVolume() const { return m_highestVolume; }
  // The type's entries in list order.
  std::vector<ResourceEntry*> entries(int type) const;

 private:
  struct List {
    ResourceEntry* head = nullptr;
    ResourceEntry* tail = nullptr;
    int count = 0;
  };
  std::array<List, 28> m_lists{};
  std::deque<ResourceEntry> m_storage;  // stable addresses
  int m_highestVolume = 0;
};

}  // namespace kestrane
