// The compiler's output stage on a full-sized script: the layout of 60 classes and instances
// with 30 properties each, 32 KiB of code with a reference every 8 bytes and 12 KB of
// strings; then the layout with the save into a game, as a recompile (in place) does it.
#include <benchmark/benchmark.h>

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/resource_save.h"
#include "core/scripts/compiler/script_layout.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

constexpr int kObjects = 30;
constexpr int kProperties = 30;
constexpr int kCodeBytes = 32768;

// A compile as the passes leave a large room script.
std::unique_ptr<Compilation> LargeCompile() {
  auto c = std::make_unique<Compilation>("", "bench.sc", CompilePaths{});
  c->scriptNumber = 7;
  c->selectors.LoadFromNames({"species", "superClass", "-info-", "name"});
  for (int i = 0; i < kObjects; ++i) {
    ObjectRecord o;
    o.name = "Thing" + std::to_string(i);
    o.nameOffset = *c->AppendString(o.name);
    o.species = i;
    o.definedHere = true;
    o.isPublic = i % 2 == 0;
    for (int p = 0; p < kProperties; ++p) {
      o.propertySelectors.push_back(uint16_t(4 + p));
      o.propertyValues.push_back(uint16_t(p));
    }
    o.methodSelectors = {40, 41};
    o.methodOffsets = {uint16_t(i * 16), uint16_t(i * 16 + 8)};
    ObjectRecord instance = o;
    instance.name = "thing" + std::to_string(i);
    instance.definedHere = false;
    c->classes.push_back(o);
    c->instances.push_back(instance);
    c->propertyReferences.push_back({PropertyReference::Kind::String, i, 0, true});
  }
  while (c->stringBlock.size() < 12000) c->AppendString("some text the room prints");
  c->code.assign(kCodeBytes, 0);
  for (int pos = 1; pos + 2 < kCodeBytes; pos += 8) {
    const auto kind = (pos / 8) % 2 ? CodeReference::Kind::Instance : CodeReference::Kind::String;
    c->codeReferences.push_back({kind, pos, (pos / 8) % kObjects});
  }
  for (int i = 0; i < 40; ++i) c->variables.Add(VarKind::Local, "v" + std::to_string(i), uint16_t(i));
  return c;
}

void BM_LayoutScript(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto c = LargeCompile();
    state.ResumeTiming();
    auto layout = LayoutScript(*c);
    if (!layout) {
      state.SkipWithError("layout failed");
      break;
    }
    bytes = layout->resource.size();
  }
  state.counters["resource_bytes"] = double(bytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_LayoutScript)->Unit(benchmark::kMicrosecond);

// Layout and save: the first save appends, every later one overwrites in place.
void BM_LayoutAndSaveInPlace(benchmark::State& state) {
  test::TempDir dir;
  test::GameBuilder builder;
  builder.add(RtVocab, 999, Bytes(3000, 1), 0, 1);
  builder.write(dir.path());
  for (auto _ : state) {
    state.PauseTiming();
    auto c = LargeCompile();
    state.ResumeTiming();
    auto layout = LayoutScript(*c);
    if (!layout || !SaveCompiledResource(dir.path().string(), RtScript, 7, layout->resource, 1)) {
      state.SkipWithError("layout or save failed");
      break;
    }
  }
}
BENCHMARK(BM_LayoutAndSaveInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrane
