#pragma once
// The open game: its folder, catalogue and current generation, and access to its files.
// Game files are found without regard to case (DOS games ship RESOURCE.MAP, RESOURCE.000);
// an existing file is used under its existing name, a new one is created under the given name.
#include <filesystem>
#include <optional>
#include <string>

#include "core/archive/catalogue.h"
#include "core/archive/sci_version.h"
#include "core/archive/volume_set.h"
#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

inline constexpr size_t kMaxGamePath = 1023;

class Game {
 public:
  explicit Game(Host& host) : m_host(&host) {}

  // Reads the map and volume headers into the catalogue and picks the generation. On failure
  // the catalogue is empty; the reason was reported through the host.
  bool LoadGame(const std::string& path);
  // Empties the catalogue and returns to the start-up generation.
  void CloseGame();

  const std::string& GamePath() const { return m_path; }
  ResourceCatalogue& catalogue() { return m_catalogue; }
  const ResourceCatalogue& catalogue() const { return m_catalogue; }
  const SciVersion& version() const { return kSciVersions[m_versionRow]; }
  int versionRow() const { return m_versionRow; }
  void setVersionRow(int row) { m_versionRow = row; }
  Host& host() const { return *m_host; }
  void setHost(Host& host) { m_host = &host; }

  // The path of a file in the game folder: the existing file whatever the case of its name,
  // else the name as given.
  std::filesystem::path GameFile(const std::string& name) const;
  // The same in the game's src folder.
  std::filesystem::path SourceFile(const std::string& name) const;
  // Reads a whole game file; nothing (and no message) when it cannot be read.
  std::optional<Bytes> LoadGameFile(const std::string& name) const;
  // The game's volume of that file name, mapped once and shared by the reads that follow;
  // null when it cannot be opened.
  std::shared_ptr<VolumeFile> Volume(const std::string& name) {
    return m_volumes.open(name, [&] { return GameFile(name); });
  }

  // The volume offered for new resources.
  int defaultPackage = 1;

 private:
  Host* m_host;
  std::string m_path;
  ResourceCatalogue m_catalogue;
  int m_versionRow = kRowStartup;
  VolumeSet m_volumes;
};

// Finds `name` in `folder` regardless of case; the exact name wins when several match.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder, const std::string& name);

// Reads a whole file; nothing when it cannot be opened or read.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);

}  // namespace kestrane
