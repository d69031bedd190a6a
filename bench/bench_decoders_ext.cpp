// Decoding speed of the later generations' methods, in bytes of output per second: LZW1, the
// view and picture regrouping (LZW1 and the layout rebuilt), DCL with raw and coded literals,
// and LZS. Inputs are about 60 KB, the size of a large resource.
#include <benchmark/benchmark.h>

#include <functional>

#include "core/archive/dcl.h"
#include "core/archive/lzs.h"
#include "core/archive/lzw1.h"
#include "core/archive/picture_reorder.h"
#include "core/archive/view_reorder.h"
#include "builder/encoders.h"
#include "support/sample_data.h"
#include "support/vga_samples.h"

namespace {

using namespace kestrane;

constexpr size_t kSize = 60000;

// Text and noise mixed, like a resource with tables and strings.
Bytes Sample() {
  Bytes data = test::SampleText(kSize / 2);
  const Bytes noise = test::NoiseBytes(kSize / 2, 1, 24);
  data.insert(data.end(), noise.begin(), noise.end());
  return data;
}

// A view of 8 loops of 10 cels, each cel a mix of fill and literal runs.
Bytes SampleView() {
  std::vector<test::LoopSpec> loops(8);
  const Bytes pixels = test::NoiseBytes(60, 3, 32);
  for (size_t l = 0; l < loops.size(); ++l) {
    for (int c = 0; c < 10; ++c) {
      Bytes runs;
      for (int r = 0; r < 12; ++r) {
        runs.insert(runs.end(), {0xC8, 0x86, uint8_t(r + c), 40});
        runs.insert(runs.end(), pixels.begin(), pixels.begin() + 40);
      }
      loops[l].cels.push_back({{40, 0, 36, 0, 0, 0, 0xFF}, runs});
    }
  }
  return test::BuildVgaView(loops, 0, test::NoiseBytes(1024, 4));
}

Bytes SamplePicture() {
  Bytes runs;
  const Bytes pixels = test::NoiseBytes(100, 5, 40);
  while (runs.size() < 40000) {
    runs.insert(runs.end(), {0xD0, 0x90, 7, 100});
    runs.insert(runs.end(), pixels.begin(), pixels.end());
  }
  return test::BuildVgaPicture(test::NoiseBytes(8000, 6, 0xF0), {0, 1, 0, 1, 0, 0, 0xFF}, runs, test::NoiseBytes(8000, 7, 0xF0));
}

using Decoder = std::function<bool(ByteSpan, std::span<uint8_t>)>;

void Run(benchmark::State& state, const Bytes& packed, size_t size, const Decoder& decode) {
  Bytes out(size);
  for (auto _ : state) {
    if (!decode(packed, out)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

void BM_Lzw1(benchmark::State& state) {
  const Bytes data = Sample();
  Run(state, test::EncodeLzw1(data), data.size(), DecodeLzw1);
}
void BM_ViewReorder(benchmark::State& state) {
  const Bytes view = SampleView();
  Run(state, test::EncodeLzw1(test::ReorderView1(view).value()), view.size(), DecodeView1);
}
void BM_PictureReorder(benchmark::State& state) {
  const Bytes picture = SamplePicture();
  Run(state, test::EncodeLzw1(test::ReorderPicture1(picture).value()), picture.size(), DecodePicture1);
}
void BM_Dcl(benchmark::State& state) {
  const Bytes data = Sample();
  const bool coded = state.range(0) != 0;
  Run(state, test::EncodeDcl(data, coded, 6), data.size(),
      [](ByteSpan packed, std::span<uint8_t> out) { return DecodeDcl(packed, out); });
}
void BM_Lzs(benchmark::State& state) {
  const Bytes data = Sample();
  Run(state, test::EncodeLzs(data), data.size(),
      [](ByteSpan packed, std::span<uint8_t> out) { return DecodeLzs(packed, out); });
}

BENCHMARK(BM_Lzw1);
BENCHMARK(BM_ViewReorder);
BENCHMARK(BM_PictureReorder);
BENCHMARK(BM_Dcl)->Arg(0)->Arg(1)->ArgName("coded");
BENCHMARK(BM_Lzs);

}  // namespace
