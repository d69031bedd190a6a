// Writes the smoke tour's game: a few hundred resources of every kind the explorer previews,
// made from the bundled samples with every SCI0 method, plus damaged ones of every kind whose
// previews must show their error pages.
//   make_tour_game SAMPLES_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/archive/resource_types.h"
#include "builder/damaged_resources.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace {

using kestrane::Bytes;

// The body of a stand-alone sample file (after its two header bytes).
Bytes SampleBody(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.size() > 2 ? Bytes(bytes.begin() + 2, bytes.end()) : Bytes{};
}

// Adds `copies` of each sample in `folder` as resources of `type`, numbered from `first`,
// cycling through the stored, LZW and Huffman methods.
int AddSamples(kestrane::test::GameBuilder& game, const std::filesystem::path& folder, int type, int first, int copies) {
  int number = first;
  for (int copy = 0; copy < copies; ++copy) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      game.add(type, number, SampleBody(file.path()), number % 3, 1 + number % 2);
      ++number;
    }
  }
  return number;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_tour_game SAMPLES_DIR OUT_DIR\n");
    return 1;
  }
  using namespace kestrane;
  const std::filesystem::path samples = argv[1];
  test::GameBuilder game;
  test::AddDetectableSci0(game);
  AddSamples(game, samples / "views", RtView, 1, 40);
  AddSamples(game, samples / "pics", RtPic, 0, 30);
  AddSamples(game, samples / "cursors", RtCursor, 0, 5);
  AddSamples(game, samples / "fonts", RtFont, 0, 5);
  for (int n = 0; n < 30; ++n) {
    const std::string text = "Message " + std::to_string(n) + " of the tour.";
    Bytes body(text.begin(), text.end());
    body.push_back(0);
    game.add(RtText, n, body, n % 3, 1);
    game.add(RtSound, n, Bytes(64 + n, uint8_t(n)), n % 3, 2);
  }
  test::AddDamagedResources(game);
  game.write(argv[2]);
  return 0;
}
