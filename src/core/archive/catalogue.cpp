/*
 * Keeps one doubly linked list per type (0..27), each with its head, tail and count kept together.
 * The entries themselves live in a deque, so pointers to them stay valid while entries are added.
 * InsertEntry links a new entry either at a list's head or after a given entry. UnlinkEntry takes
 * an entry out of its list but leaves it in storage. Lookups walk a type's list from its head.
 */
#include "core/archive/catalogue.h"

namespace kestrane {

ResourceEntry* ResourceCatalogue::InsertEntry(ResourceEntry* after, int type, int volume, int number,
                                              uint32_t offset) {
  // The cap counts storage slots, which include unlinked entries, so unlinking never makes room
  // for new ones.
  if (type < 0 || type >= 28 || int(m_storage.size()) >= kMaxEntries) return nullptr;
  ResourceEntry& e = m_storage.emplace_back();
  e.type = uint8_t(type);
  e.volume = uint8_t(volume);
  e.number = uint16_t(number);
  e.offset = offset;
  List& list = m_lists[type];
  if (after) {
    e.prev = after;
    e.next = after->next;
    if (after->next) after->next->prev = &e;
    after->next = &e;
    // Inserting after the tail makes the new entry the tail.
    if (list.tail == after) list.tail = &e;
  } else {
    e.next = list.head;
    if (list.head) list.head->prev = &e;
    list.head = &e;
    // The first entry of an empty list is both its head and its tail.
    if (!list.tail) list.tail = &e;
  }
  ++list.count;
  // This only ever rises; unlinking does not lower it.
  if (volume > m_highestVolume) m_highestVolume = volume;
  return &e;
}

void ResourceCatalogue::UnlinkEntry(ResourceEntry* entry) {
  // Unlinked entries carry type 255, so a second unlink returns here and the count is not
  // decremented twice.
  if (!entry || entry->type >= 28) return;
  List& list = m_lists[entry->type];
  --list.count;
  if (entry->prev) entry->prev->next = entry->next;
  if (entry->next) entry->next->prev = entry->prev;
  if (list.head == entry) list.head = entry->next;
  if (list.tail == entry) list.tail = entry->prev;
  if (list.count == 0) list.head = list.tail = nullptr;
  entry->prev = entry->next = nullptr;
  entry->type = kUnlinkedType;
}

ResourceEntry* ResourceCatalogue::FindEntry(int type, int number, int volume, int64_t offset) const {
  if (type < 0 || type >= 28) return nullptr;
  for (ResourceEntry* e = m_lists[type].head; e; e = e->next) {
    // Offset is 64-bit, so -1 can never equal a real 32-bit offset. For example, FindEntry(t, 5,
    // -1, -1) returns the first entry numbered 5.
    if ((number == -1 || e->number == number) && (volume == -1 || e->volume == volume) &&
        (offset == -1 || e->offset == offset))
      return e;
  }
  return nullptr;
}

ResourceEntry* ResourceCatalogue::LastEntryOfType(int type) const {
  return (type >= 0 && type < 28) ? m_lists[type].tail : nullptr;
}

// Unlinked entries are never reached, because only the lists are walked.
ResourceEntry* ResourceCatalogue::FirstEntryWithMethod(int method) const {
  for (const List& list : m_lists) {
    for (ResourceEntry* e = list.head; e; e = e->next) {
      if (e->method == method) return e;
    }
  }
  return nullptr;
}

void ResourceCatalogue::ClearCatalogue() {
  // Pointers to entries become invalid once storage is cleared.
  m_lists = {};
  m_storage.clear();
  m_highestVolume = 0;
}

int ResourceCatalogue::totalCount() const {
  int n = 0;
  for (const List& list : m_lists) n += list.count;
  return n;
}

std::vector<ResourceEntry*> ResourceCatalogue::entries(int type) const {
  std::vector<ResourceEntry*> out;
  if (type < 0 || type >= 28) return out;
  out.reserve(m_lists[type].count);
  for (ResourceEntry* e = m_lists[type].head; e; e = e->next) out.push_back(e);
  return out;
}

}  // namespace kestrane
