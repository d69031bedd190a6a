#include "core/archive/game.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/archive/map_loader.h"
#include "core/archive/version_detect.h"
#include "core/archive/write_journal.h"

namespace kestrane {

namespace {

// A map whose first record is the end marker: a new game that holds no resource yet. It opens in
// the starting generation, as the first resource added to it will be written in that one.
bool HoldsNoRecord(ByteSpan map) {
  return map.size() >= 6 && std::all_of(map.begin(), map.begin() + 4, [](uint8_t b) { return b == 0xFF; });
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  const auto exact = folder / name;
  if (std::filesystem::exists(exact, ec)) return exact;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    if (EqualNoCase(item.path().filename().string(), name)) return item.path();
  }
  return std::nullopt;
}

std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path) {
  // A folder opens as a stream but throws on the first read.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Read in blocks until the end (a file may hold more or less than its size said a moment ago).
  Bytes data;
  if (const auto size = std::filesystem::file_size(path, error); !error) data.reserve(size_t(size));
  char block[65536];
  while (in.read(block, sizeof block) || in.gcount() > 0) data.insert(data.end(), block, block + in.gcount());
  if (in.bad()) return std::nullopt;
  return data;
}

std::filesystem::path Game::GameFile(const std::string& name) const {
  return FindFileNoCase(m_path, name).value_or(std::filesystem::path(m_path) / name);
}

std::filesystem::path Game::SourceFile(const std::string& name) const {
  const auto src = FindFileNoCase(m_path, "src").value_or(std::filesystem::path(m_path) / "src");
  return FindFileNoCase(src, name).value_or(src / name);
}

std::optional<Bytes> Game::LoadGameFile(const std::string& name) const { return ReadWholeFile(GameFile(name)); }

void Game::CloseGame() {
  m_catalogue.ClearCatalogue();
  m_volumes.clear();
  m_versionRow = kRowStartup;
}

bool Game::LoadGame(const std::string& path) {
  Host& host = *m_host;
  if (path.size() > kMaxGamePath) {
    host.report(MessageKind::Error, "Game path too long!");
    return false;
  }
  RecoverInterruptedWrites(path, host);
  m_path = path;
  while (m_path.size() > 1 && m_path.back() == '/') m_path.pop_back();
  defaultPackage = 1;
  m_catalogue.ClearCatalogue();
  m_volumes.clear();
  m_versionRow = kRowStartup;

  host.status("Loading Map...");
  bool sci32 = false;
  auto map = LoadGameFile("resource.map");
  if (!map) {
    map = LoadGameFile("resmap.000");
    sci32 = map.has_value();
  }
  if (!map) {
    host.report(MessageKind::Error,
                "No Map File Found! RESOURCE.MAP or RESMAP.000 could not be located in the specified directory or "
                "opened for reading!");
    return false;
  }
  host.status(sci32 ? "Found SCI32 Map..." : "Detecting Map Version...");
  if (map->size() < 6) {
    host.report(MessageKind::Error, "Invalid resource.map file! File too small!");
    return false;
  }

  host.gaugeStart(0);
  const bool sci1 = !sci32 && IsSci1Map(*map);
  if (!sci32 && !sci1 && !std::all_of(map->end() - 6, map->end(), [](uint8_t b) { return b == 0xFF; })) {
    host.gaugeEnd();
    host.report(MessageKind::Error,
                "The game you are trying to load is either not a supported SCI version or corrupt/invalid!");
    return false;
  }
  host.status("Loading Map...");

  // The map is read whole; the volumes are read after "Loading Resource Information...".
  const Bytes mapBytes = std::move(*map);
  host.status("Loading Resource Information...");
  bool ok = false;
  if (sci32) {
    ok = LoadSci32Map(*this, mapBytes);
  } else if (sci1) {
    ok = LoadSci1Map(*this, mapBytes);
  } else {
    int highestMethod = -1;
    ok = LoadSci0Map(*this, mapBytes, highestMethod);
    if (ok && !HoldsNoRecord(mapBytes)) {
      host.status("Detecting SCI Version...");
      ok = DetectVersion(*this, highestMethod);
      if (!ok) m_catalogue.ClearCatalogue();
    }
  }
  if (!ok) host.gaugeEnd();
  return ok;
}

}  // namespace kestrane
