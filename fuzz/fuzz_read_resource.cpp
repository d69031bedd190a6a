// The whole ReadResource path of every generation row on a generated game: the first byte picks
// the row (and whether the volume header names the catalogue entry), the rest is the volume
// header after its identifier and the resource's bytes. Reading must stay inside the volume
// and the output, whatever the sizes and the method say.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/volume_header.h"
#include "scratch_folder.h"

namespace {

using namespace kestrane;

void Write(const std::filesystem::path& p, const Bytes& bytes) { fuzz::WriteFile(p, bytes.data(), bytes.size()); }

// A game folder opened once: an SCI32 map with an empty section, so loading needs no detection;
// each input then writes the volume and sets the row it is read with.
Game& OpenGame() {
  static SilentHost host;
  static Game game(host);
  static const bool opened = [] {
    const std::filesystem::path& folder = fuzz::ScratchFolder("read");
    Write(folder / "resmap.000", Bytes{0x80, 6, 0, 0xFF, 6, 0});
    Write(folder / "ressci.000", Bytes{});
    return game.LoadGame(folder.string());
  }();
  if (!opened) std::abort();
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Game& game = OpenGame();
  const int row = data[0] % kSciVersionCount;
  const bool named = !(data[0] & 0x80);  // else the identifier is taken from the input too
  game.setVersionRow(row);
  const SciVersion& v = game.version();

  constexpr int kType = 3, kNumber = 260;  // Text.260: the number needs more than a byte
  Bytes volume;
  if (named && v.mapFormat <= 1) {
    PutLe16(volume, PackIdentifier(kType, kNumber));
  } else if (named) {
    volume.push_back(uint8_t(0x80 + kType));
    PutLe16(volume, kNumber);
  }
  volume.insert(volume.end(), data + 1, data + size);
  Write(game.GameFile(VolumeFileName(v.volumeFormat, 0)), volume);

  ResourceCatalogue& cat = game.catalogue();
  cat.ClearCatalogue();
  ResourceEntry* e = cat.InsertEntry(nullptr, kType, 0, kNumber, 0);
  SilentHost quiet;
  auto read = ReadResource(game, *e, quiet);
  if (read && read.data->size() != e->unpackedSize) std::abort();
  return 0;
}
