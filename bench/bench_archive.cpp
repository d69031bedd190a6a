// Loading a large SCI0 game: map walk, catalogue fill, one volume-header read per resource and
// version detection.
#include <benchmark/benchmark.h>

#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace {

using namespace kestrane;

void BM_LoadGame5000(benchmark::State& state) {
  test::TempDir dir;
  test::GameBuilder b(test::MapLayout::Sci0);
  test::AddDetectableSci0(b, 1);
  for (int i = 0; i < 4996; ++i) b.add(RtPic + (i % 3), 1 + i / 3, Bytes(64 + i % 50, uint8_t(i)), 0, i % 4);
  b.write(dir.path());
  SilentHost host;
  for (auto _ : state) {
    Game game(host);
    if (!game.LoadGame(dir.path().string())) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(game.catalogue().totalCount());
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_LoadGame5000)->Unit(benchmark::kMillisecond);

}  // namespace
