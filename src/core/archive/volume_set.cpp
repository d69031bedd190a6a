/*
 * Maps the located file afresh; a failed open drops the name's slot, so the next open locates it
 * again.
 */
#include "core/archive/volume_set.h"

namespace kestrane {

std::shared_ptr<VolumeFile> VolumeSet::reopen(const std::string& name, const std::filesystem::path& path) {
  auto file = std::make_shared<VolumeFile>(path);
  if (!file->isOpen()) {
    m_slots.erase(name);
    return nullptr;
  }
  Slot& slot = m_slots[name];
  slot = Slot{path, std::move(file)};
  return slot.file;
}

}  // namespace kestrane
