// Renders per second: the demo room, generated pictures with many fills and textured pens,
// and the slowest fills there are (a whole-screen fill, a white fill that only its stack
// ends, and a half-white dither that every pixel is revisited for).
#include <benchmark/benchmark.h>

#include <random>

#include "core/pictures/demo_picture.h"
#include "core/pictures/pic_builder.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"

namespace kestrane {
namespace {

Picture Make(const Bytes& stream, uint8_t editMode = kEditModePreview) {
  SilentHost host;
  return *CreatePicture(stream, editMode, 0, PicFormat::Sci0, host);
}

// Random closed shapes, each filled, then textured pens of every size over them.
Bytes BusyPicture(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(0, 319), y(0, 189), code(0, 39), texture(0, 127);
  PicStreamBuilder b;
  for (int shape = 0; shape < 24; ++shape) {
    const PicPoint a{x(random), y(random)}, c{x(random), y(random)};
    b.visual(uint8_t(code(random))).priority(uint8_t(shape % 16)).control(uint8_t(shape % 16));
    b.polygon({a, {c.x, a.y}, c, {a.x, c.y}});
    b.visual(uint8_t(code(random))).fill({{(a.x + c.x) / 2, (a.y + c.y) / 2}});
  }
  b.controlOff().priorityOff();
  for (int pen = 0; pen < 16; ++pen) {
    b.visual(uint8_t(code(random))).pattern(uint8_t(PatternFlags::Textured | (pen % 2 ? PatternFlags::Rectangle : 0) | (pen % 8)));
    PicStreamBuilder::Points points;
    for (int i = 0; i < 12; ++i) points.push_back({x(random), y(random)});
    b.absPen(points, uint8_t(texture(random)));
  }
  return b.finish();
}

void Run(benchmark::State& state, Picture picture) {
  for (auto _ : state) {
    renderPicture(picture, 0, PicFormat::Sci0);
    benchmark::DoNotOptimize(picture.screens[0].data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_DemoRoom(benchmark::State& state) { Run(state, Make(BuildDemoPicture())); }
void BM_DemoRoomInEditor(benchmark::State& state) { Run(state, Make(BuildDemoPicture(), kEditModeEditor)); }
void BM_BusyPictures(benchmark::State& state) {
  std::vector<Picture> pictures;
  for (unsigned seed = 1; seed <= 8; ++seed) pictures.push_back(Make(BusyPicture(seed)));
  for (auto _ : state)
    for (Picture& p : pictures) renderPicture(p, 0, PicFormat::Sci0);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pictures.size()));
}
void BM_EndAlone(benchmark::State& state) { Run(state, Make({0xFF})); }
void BM_WholeScreenFill(benchmark::State& state) {
  Run(state, Make(PicStreamBuilder().visual(4).priority(3).control(2).fill({{160, 95}}).finish()));
}
void BM_WhiteFillUntilStackFull(benchmark::State& state) {
  Run(state, Make(PicStreamBuilder().visual(31).priority(3).fill({{160, 95}}).finish()));
}
void BM_HalfWhiteDitherFill(benchmark::State& state) {
  Run(state, Make(PicStreamBuilder().visual(25).priority(3).fill({{160, 95}}).finish()));  // 0xF9
}

BENCHMARK(BM_DemoRoom);
BENCHMARK(BM_DemoRoomInEditor);
BENCHMARK(BM_BusyPictures);
BENCHMARK(BM_EndAlone);
BENCHMARK(BM_WholeScreenFill);
BENCHMARK(BM_WhiteFillUntilStackFull);
BENCHMARK(BM_HalfWhiteDitherFill);

}  // namespace
}  // namespace kestrane
