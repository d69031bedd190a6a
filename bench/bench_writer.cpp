// Writing speed: adding 1000 resources one by one (each a flushed append and a replaced map),
// and rebuilding a game of 5000 resources (copy, commit, reload).
#include <benchmark/benchmark.h>

#include "core/archive/game.h"
#include "core/archive/rebuild.h"
#include "core/archive/resource_types.h"
#include "core/archive/resource_writer.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

// Each byte is seed plus three times its index, cut to 8 bits, so seed 1 gives 1, 4, 7, … and
// wraps past 255.
Bytes Body(int seed, size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = uint8_t(seed + i * 3);
  return b;
}

void BM_Add1000Resources(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh folder and loaded game each iteration, built outside the timing, so every timed run
    // adds to the same one-resource game.
    state.PauseTiming();
    test::TempDir dir;
    test::GameBuilder b;
    test::AddDetectableSci0(b);
    b.add(RtText, 1, Body(1, 10), 0, 1);
    b.write(dir.path());
    SilentHost host;
    Game game(host);
    if (!game.LoadGame(dir.path().string())) state.SkipWithError("fixture game does not load");
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) {
      // Since i stays below 1000, i % 1000 is just i, giving numbers 0 to 999.
      if (!AddResource(game, Body(i, 200), RtText, i % 1000, 1)) state.SkipWithError("add failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Add1000Resources)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rebuild5000Resources(benchmark::State& state) {
  test::GameBuilder b;
  test::AddDetectableSci0(b);
  const int types[] = {RtPic, RtText, RtSound, RtPatch, RtCursor};
  // Types cycle through the five entries and numbers step every five, so each (type, number) pair
  // is distinct; for example, i = 7 gives RtSound number 1 in volume 1.
  for (int i = 0; i < 4996; ++i) b.add(types[i % 5], i / 5, Body(i, 300), 0, i % 2);
  for (auto _ : state) {
    state.PauseTiming();
    test::TempDir dir;
    // The builder is filled once; each iteration writes it into a new folder so every rebuild
    // starts from identical files.
    b.write(dir.path());
    SilentHost host;
    Game game(host);
    if (!game.LoadGame(dir.path().string())) state.SkipWithError("fixture game does not load");
    state.ResumeTiming();
    if (!RebuildResources(game)) state.SkipWithError("rebuild failed");
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Rebuild5000Resources)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kestrane
