// How long one preview refresh takes in the Game Explorer: moving the selection between
// pictures and between views of a generated game, offscreen, with the repaint it causes. The
// goal is far below a frame (16 ms) so that walking through a game's pictures feels instant.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "window_fixture.h"
#include "core/archive/resource_types.h"
#include "core/raster/view_codec.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace {

using namespace kestrane;

// A picture of `lines` coloured lines across the screen, split into regions and filled.
Bytes BusyPicture(int seed, int lines) {
  Bytes pic;
  for (int i = 0; i < lines; ++i) {
    pic.insert(pic.end(), {0xF0, uint8_t((seed + i) % 16), 0xF2, uint8_t(i % 16), 0xF6});
    const int y0 = (i * 7 + seed) % 190, y1 = (i * 13 + seed * 3) % 190;
    pic.insert(pic.end(), {0x00, 0x00, uint8_t(y0)});
    pic.insert(pic.end(), {uint8_t((319 >> 8) << 4), uint8_t(319 & 0xFF), uint8_t(y1)});
  }
  for (int i = 0; i < 8; ++i) {
    pic.insert(pic.end(), {0xF0, uint8_t(i + 1), 0xF8, 0x00, uint8_t(10 + i * 35), uint8_t(5 + i * 22)});
  }
  pic.push_back(0xFF);
  return pic;
}

// A view of 4 loops of 6 cels of 40 x 60 pixels.
Bytes BusyView(int seed) {
  ViewModel view;
  for (int l = 0; l < 4; ++l) {
    ViewLoop loop;
    loop.index = uint16_t(l);
    for (int c = 0; c < 6; ++c) {
      ViewCel cel;
      cel.loopIndex = uint16_t(l);
      cel.celIndex = uint16_t(c);
      cel.width = 40, cel.height = 60, cel.transparent = 15;
      for (int p = 0; p < 40 * 60; ++p) cel.pixels.push_back(uint8_t((p / 7 + c + l + seed) % 16));
      loop.cels.push_back(cel);
    }
    view.loops.push_back(loop);
  }
  SilentHost host;
  return *EncodeView(view, EgaView, host);
}

// The explorer on a generated game, shown offscreen (the preview pane is on by default).
struct Fixture {
  Fixture() {
    // The detection resources (View 0 among them) make the game an SCI0 game that loads.
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    for (int i = 0; i < 8; ++i) builder.add(RtPic, i, BusyPicture(i, 60), i % 2 ? 1 : 0);
    for (int i = 0; i < 8; ++i) builder.add(RtView, 10 + i, BusyView(i), i % 2 ? 1 : 0);
    builder.write(dir.path());
    main = bench::BenchMainWindow();
    main->host().setResponder([this](int, const std::string& text, const std::string&) {
      reports += text + "\n";
      return Button::Ok;
    });
    loaded = main->OpenGameAt(QString::fromStdString(dir.path().string()));
  }
  test::TempDir dir;
  std::unique_ptr<TWndMain> main;
  bool loaded = false;
  std::string reports;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Moves the selection through every resource of a type, one refresh per iteration.
void SelectionWalk(benchmark::State& state, int type) {
  Fixture& f = Shared();
  const std::vector<ResourceEntry*> entries =
      f.loaded ? f.main->game().catalogue().entries(type) : std::vector<ResourceEntry*>{};
  if (entries.size() < 2) {
    state.SkipWithError(("the benchmark game did not load: " + f.reports).c_str());
    return;
  }
  TWndExplorer* explorer = f.main->explorer();
  const int before = explorer->preview()->decodeCount;
  size_t i = 0;
  for (auto _ : state) {
    explorer->SelectEntry(entries[i++ % entries.size()]);
    // The repaint the change causes belongs to the refresh the user waits for.
    QApplication::processEvents();
  }
  // Every step decoded its resource: the figure is a real refresh, not a skipped one.
  if (explorer->preview()->decodeCount - before < int(state.iterations()))
    state.SkipWithError("a selection change did not refresh the preview");
}

void BM_PicturePreview(benchmark::State& state) { SelectionWalk(state, RtPic); }
void BM_ViewPreview(benchmark::State& state) { SelectionWalk(state, RtView); }

BENCHMARK(BM_PicturePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewPreview)->Unit(benchmark::kMillisecond);

}  // namespace
