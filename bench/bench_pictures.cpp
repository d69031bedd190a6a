// Renders per second: the demo room, generated pictures with many fills and textured pens,
// the slowest fills there are (a whole-screen fill, a white fill that only its stack ends, and
// a half-white dither that every pixel is revisited for), and the editor's re-render after a
// click or a step on the demo room and on a large picture of a few thousand commands.
#include <benchmark/benchmark.h>

#include "core/pictures/command_length.h"
#include "core/pictures/demo_picture.h"
#include "core/pictures/pic_builder.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"
#include "support/busy_picture.h"

namespace kestrane {
namespace {

Picture Make(const Bytes& stream, PicEditMode mode = PicEditMode::Preview) {
  SilentHost host;
  return *CreatePicture(stream, mode, PicFormat::Sci0, host);
}

// A whole render each time, as the explorer's preview makes one when its palette buttons are
// pressed: the palette alternates, so nothing the renderer kept can be used.
void Run(benchmark::State& state, const Picture& picture) {
  PictureRenderer renderer;
  int palette = 0;
  for (auto _ : state) benchmark::DoNotOptimize(renderer.render(picture, palette ^= 1).screens[0].data());
  state.SetItemsProcessed(int64_t(state.iterations()));
}

// A fresh render in a context of its own, as the command line makes one.
void BM_DemoRoomOnce(benchmark::State& state) {
  const Picture picture = Make(BuildDemoPicture());
  for (auto _ : state) benchmark::DoNotOptimize(renderPicture(picture, 0).screens[0].data());
  state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_DemoRoom(benchmark::State& state) { Run(state, Make(BuildDemoPicture())); }
// The preview going from picture to picture.
void BM_BusyPictures(benchmark::State& state) {
  std::vector<Picture> pictures;
  for (unsigned seed = 1; seed <= 8; ++seed) pictures.push_back(Make(test::BusyPicture(seed)));
  PictureRenderer renderer;
  for (auto _ : state)
    for (const Picture& p : pictures) benchmark::DoNotOptimize(renderer.render(p, 0).screens[0].data());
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

// The pictures the editor benchmarks draw on: the demo room, and a large busy picture.
Picture EditedPicture(int which) {
  return Make(which == 0 ? BuildDemoPicture() : test::BusyPicture(3, 400, 300), PicEditMode::Editor);
}

// Inserts `bytes` at the position and moves it past them, as a click does, and renders.
void Click(PictureRenderer& renderer, Picture& picture, const Bytes& bytes) {
  picture.data.insert(picture.data.begin() + picture.position, bytes.begin(), bytes.end());
  picture.position = uint16_t(picture.position + bytes.size());
  benchmark::DoNotOptimize(renderer.render(picture, 0).screens[0].data());
}

// Deletes the `n` bytes before the position, and renders: the picture is as before the click.
void Unclick(PictureRenderer& renderer, Picture& picture, size_t n) {
  picture.position = uint16_t(picture.position - n);
  picture.data.erase(picture.data.begin() + picture.position, picture.data.begin() + picture.position + ptrdiff_t(n));
  benchmark::DoNotOptimize(renderer.render(picture, 0).screens[0].data());
}

// Each iteration clicks `bytes` in at the position and deletes them again: two renders.
void ClickAndDelete(benchmark::State& state, PictureRenderer& renderer, Picture& picture, const Bytes& bytes) {
  for (auto _ : state) {
    Click(renderer, picture, bytes);
    Unclick(renderer, picture, bytes.size());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 2);
}

// A click that starts a line command at the end of the picture (a render of the new command
// alone), then its deletion (a render that goes back to where the click went in).
void BM_ClickStartsALine(benchmark::State& state) {
  Picture picture = EditedPicture(int(state.range(0)));
  PictureRenderer renderer;
  renderer.render(picture, 0);
  ClickAndDelete(state, renderer, picture, {PicOp::Line, 0x00, 0x20, 0x30});
}

// A click that adds a point to the line in progress: the command before the position grows,
// so the render goes on from where that command started.
void BM_ClickAddsAPoint(benchmark::State& state) {
  Picture picture = EditedPicture(int(state.range(0)));
  PictureRenderer renderer;
  Click(renderer, picture, {PicOp::VisualSet, 0x04, PicOp::Line, 0x00, 0x20, 0x30});
  ClickAndDelete(state, renderer, picture, {0x01, 0x90, 0x80});
}

// Stepping back one command from the end and forward again.
void BM_StepBackAndForward(benchmark::State& state) {
  Picture picture = EditedPicture(int(state.range(0)));
  PictureRenderer renderer;
  const uint16_t end = picture.position;
  uint16_t last = 0;
  PicWalkState walk;
  for (size_t at = 0; at < end; at = commandLength(picture.data, at, walk)) last = uint16_t(at);
  for (auto _ : state) {
    picture.position = last;
    benchmark::DoNotOptimize(renderer.render(picture, 0).screens[0].data());
    picture.position = end;
    benchmark::DoNotOptimize(renderer.render(picture, 0).screens[0].data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 2);
}

// The whole large picture from offset 0, for comparison with the clicks.
void BM_LargePicture(benchmark::State& state) { Run(state, EditedPicture(1)); }

BENCHMARK(BM_DemoRoom);
BENCHMARK(BM_DemoRoomOnce);
BENCHMARK(BM_BusyPictures);
BENCHMARK(BM_EndAlone);
BENCHMARK(BM_WholeScreenFill);
BENCHMARK(BM_WhiteFillUntilStackFull);
BENCHMARK(BM_HalfWhiteDitherFill);
BENCHMARK(BM_LargePicture);
// Argument 0: the demo room; 1: the large picture.
BENCHMARK(BM_ClickStartsALine)->Arg(0)->Arg(1);
BENCHMARK(BM_ClickAddsAPoint)->Arg(0)->Arg(1);
BENCHMARK(BM_StepBackAndForward)->Arg(0)->Arg(1);

}  // namespace
}  // namespace kestrane
