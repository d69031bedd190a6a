#pragma once
// The volumes of an open game, each mapped once and shared by every read until the file on
// disk changes: reading one resource after another (a preview, extracting all of them) maps a
// volume once, not a seek and a read per resource.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/archive/volume_file.h"

namespace kestrane {

class VolumeSet {
 public:
  // The volume of that file name, mapped. The mapping and the path `locate()` found are kept
  // for the next call while the file's stamp stays the same (one stat per call); after the file
  // was appended to, written or replaced it is found and mapped again. A caller's copy keeps
  // its mapping alive while it reads, even if a later call maps the file again. Null when it
  // cannot be opened.
  template <typename Locate>
  std::shared_ptr<VolumeFile> open(const std::string& name, Locate locate) {
    Slot& slot = m_slots[name];
    if (slot.file && StampOf(slot.path) == slot.file->stamp()) return slot.file;
    return reopen(name, locate());
  }
  // Lets every mapping go (a game is loaded or closed).
  void clear() { m_slots.clear(); }

 private:
  struct Slot {
    std::filesystem::path path;
    std::shared_ptr<VolumeFile> file;
  };
  std::shared_ptr<VolumeFile> reopen(const std::string& name, const std::filesystem::path& path);

  std::map<std::string, Slot> m_slots;
};

}  // namespace kestrane
