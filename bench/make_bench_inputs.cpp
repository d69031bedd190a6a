// make_bench_inputs DIR: writes the inputs of bench/compare.sh into DIR.
//   archive/      an SCI0 game of 1,650 resources, half LZW and half Huffman, 40 MB unpacked
//   archive.bin   the same unpacked bytes end to end (the input of the gzip anchor)
//   many/         an SCI0 game of 5,000 stored resources, 39 MB of volumes
//   script/       a game with vocab files, script.sc of 1,500 lines and script.lua, its twin
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_inputs.h"
#include "support/generated_script.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace {

using namespace kestrane;

constexpr int kArchiveResources = 1650;
constexpr size_t kArchiveBytes = 40'000'000;
constexpr int kManyResources = 5000;
constexpr size_t kManyBytes = 39'000'000;
constexpr int kScriptLines = 1500;
constexpr int kTypes = 10;  // View .. Sound, as SCI0 games have them
constexpr int kVolumes = 4;

// A game the loader recognises as SCI0 (the resources its detection probes), to which the
// generated resources are added from number 1 on.
test::GameBuilder DetectableGame() {
  test::GameBuilder game;
  test::AddDetectableSci0(game);
  return game;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Pictures and texts alternate; so do the two methods, so each decoder meets both kinds.
void WriteArchiveGame(const std::filesystem::path& dir) {
  test::GameBuilder game = DetectableGame();
  std::ofstream all(dir / "archive.bin", std::ios::binary);
  const size_t each = kArchiveBytes / kArchiveResources;
  for (int i = 0; i < kArchiveResources; ++i) {
    // Sizes vary by a quarter either way around the mean.
    const size_t size = each * 3 / 4 + size_t(i * 7919) % (each / 2);
    const Bytes data = i % 2 == 0 ? bench::PictureLike(size, uint32_t(i)) : bench::TextLike(size, uint32_t(i));
    all.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    game.add(i % kTypes, 1 + i / kTypes, data, 1 + (i / 2) % 2, i % kVolumes);
  }
  game.write(dir / "archive");
}

void WriteManyGame(const std::filesystem::path& dir) {
  test::GameBuilder game = DetectableGame();
  const size_t each = kManyBytes / kManyResources - 4;  // less the volume header
  for (int i = 0; i < kManyResources; ++i) game.add(i % kTypes, 1 + i / kTypes, bench::PictureLike(each, uint32_t(i)), 0, i % kVolumes);
  game.write(dir / "many");
}

void WriteScriptGame(const std::filesystem::path& dir) {
  const auto game = dir / "script";
  // The class and selector tables a compile grows are saved to resource.001.
  DetectableGame().add(3, 1, Bytes{'x', 0}, 0, 1).write(game);
  test::WriteGeneratedScriptVocab(game);
  WriteFile(dir / "script.sc", test::GeneratedScript(kScriptLines));
  WriteFile(dir / "script.lua", test::GeneratedScript(kScriptLines, true));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_inputs DIR\n");
    return 1;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  WriteArchiveGame(dir);
  WriteManyGame(dir);
  WriteScriptGame(dir);
  return 0;
}
