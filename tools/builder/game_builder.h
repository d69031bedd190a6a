#pragma once
// Writes a game folder (map and volumes) from the resources its caller names, in any of the layouts
// the loader reads, compressing each resource with the method asked for.
#include <filesystem>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace kestrane::test {

enum class MapLayout {
  Sci0,         // resource.map of 6-byte entries, standard location words
  Sci0Compact,  // the same with the volume in the top 4 bits (offsets below 16 MiB)
  Sci0Online,   // SCI0 map, on-line volumes: the header stores the data length, DCL packing
  Sci1Six,      // resource.map with a type header and 6-byte entries (volume in the top 4 bits)
  Sci1Five,     // resource.map with a type header and 5-byte entries (offset / 2, volume 0)
  Sci32,        // resmap.000 with a type header and ressci.000
};

struct BuiltResource {
  int type = 0;
  int number = 0;
  int volume = 0;
  int method = 0;
  uint32_t offset = 0;   // of the volume header
  Bytes data;            // unpacked bytes
  Bytes packed;          // bytes stored after the volume header
};

class GameBuilder {
 public:
  explicit GameBuilder(MapLayout layout = MapLayout::Sci0) : m_layout(layout) {}

  // Adds a resource, packed with the method's test encoder (method 0 stores it). Resources are
  // appended to their volume and listed in the map in the order they are added (the SCI1 and
  // SCI32 maps group them by type, keeping that order within a type).
  GameBuilder& add(int type, int number, Bytes data, int method = 0, int volume = 0);
  // Adds a resource whose packed bytes the test gives as they are (damaged streams).
  GameBuilder& addPacked(int type, int number, Bytes packed, uint32_t unpackedSize, int method, int volume = 0);
  // File names in upper case (RESOURCE.MAP, RESOURCE.000) as DOS games ship them.
  GameBuilder& upperCaseNames(bool on = true);

  // Writes the map and the volumes into `folder` (created when missing).
  void write(const std::filesystem::path& folder) const;

  // The map and each volume's bytes, for tests that damage them before writing.
  Bytes mapBytes() const;
  Bytes volumeBytes(int volume) const;
  std::string mapFileName() const;
  std::string volumeFileName(int volume) const;
  std::vector<int> volumes() const;

  // What was added, in order, with offsets filled in.
  std::vector<BuiltResource> resources() const;
  MapLayout layout() const { return m_layout; }

 private:
  int volumeFormat() const;
  bool sci0Map() const;
  std::vector<BuiltResource> laidOut() const;
  Bytes volumeHeader(const BuiltResource& r) const;

  MapLayout m_layout;
  bool m_upper = false;
  std::vector<BuiltResource> m_resources;
};

// A fresh empty folder under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

}  // namespace kestrane::test
