// Any resource.map with any volume loads without reading or writing out of bounds. The input's
// first two bytes give the map's length; the rest is split into the map and resource.000.
#include <cstdint>
#include <filesystem>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "scratch_folder.h"

using kestrane::fuzz::WriteFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const size_t mapSize = std::min<size_t>(size - 2, size_t(data[0] | (data[1] << 8)));
  const bool sci32 = data[2] & 1;
  const auto& folder = kestrane::fuzz::ScratchFolder("map");
  std::filesystem::remove(folder / "resource.map");
  std::filesystem::remove(folder / "resmap.000");
  WriteFile(folder / (sci32 ? "resmap.000" : "resource.map"), data + 2, mapSize);
  WriteFile(folder / (sci32 ? "ressci.000" : "resource.000"), data + 2 + mapSize, size - 2 - mapSize);

  kestrane::SilentHost host;
  kestrane::Game game(host);
  if (!game.LoadGame(folder.string())) return 0;
  // Read every resource the catalogue lists; a mismatch empties the catalogue and ends it.
  for (int t = 0; t < 28 && game.catalogue().totalCount() > 0; ++t) {
    for (auto* e : game.catalogue().entries(t)) {
      if (game.catalogue().totalCount() == 0) break;
      kestrane::ReadResource(game, *e, host);
    }
  }
  return 0;
}
