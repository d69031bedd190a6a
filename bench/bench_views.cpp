// Decoding and encoding a large VGA view: 2 loops of 4 cels of 160 x 100 pixels, each row a
// transparent stretch, a repeat run and a literal stretch, close to the 64000 bytes a view body
// can hold.
#include <benchmark/benchmark.h>

#include "core/raster/view_codec.h"

namespace {

kestrane::ViewModel LargeVgaView() {
  kestrane::ViewModel view;
  view.palette = kestrane::DefaultPalette();
  for (int l = 0; l < 2; ++l) {
    kestrane::ViewLoop& loop = kestrane::InsertLoop(view, -1);
    for (int c = 0; c < 4; ++c) {
      kestrane::ViewCel* cel = kestrane::AddCel(view, loop, -1, 0, 160, 100);
      for (size_t i = 0; i < cel->pixels.size(); ++i) {
        const size_t x = i % 160, y = i / 160;
        cel->pixels[i] = x < 40 ? 0 : x < 100 ? uint8_t(16 + (y + size_t(c)) % 8) : uint8_t(1 + (x * 7 + y) % 250);
      }
    }
  }
  return view;
}

void BM_DecodeLargeVgaView(benchmark::State& state) {
  kestrane::SilentHost host;
  const auto body = kestrane::EncodeView(LargeVgaView(), kestrane::VgaView, host);
  if (!body) {
    state.SkipWithError("the view does not fit in one body");
    return;
  }
  for (auto _ : state) {
    auto decoded = kestrane::DecodeView(*body, kestrane::VgaView);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body->size()));
  state.counters["body_bytes"] = double(body->size());
}
BENCHMARK(BM_DecodeLargeVgaView);

void BM_EncodeLargeVgaView(benchmark::State& state) {
  const kestrane::ViewModel view = LargeVgaView();
  kestrane::SilentHost host;
  for (auto _ : state) {
    auto body = kestrane::EncodeView(view, kestrane::VgaView, host);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_EncodeLargeVgaView);

}  // namespace
