// Decode throughput of the SCI0 decoders (LZW, Huffman) on 64000-byte buffers shaped like the
// resources they meet: picture command streams and text. Bytes processed are output bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/archive/huffman.h"
#include "core/archive/lzw.h"
#include "core/host.h"
#include "support/encoders.h"
#include "support/sample_data.h"

namespace {

using kestrane::Bytes;

constexpr size_t kSize = 64000;

// Picture-like: a colour setting, then a line or fill command whose
// coordinate pairs step along short strokes, as a hand-drawn picture's do.
Bytes PictureLike() {
  std::mt19937 rng(1);
  Bytes b;
  int x = 160, y = 95;
  while (b.size() < kSize) {
    b.push_back(0xF0);  // colour
    b.push_back(uint8_t(rng() % 16));
    b.push_back(uint8_t(0xF4 + rng() % 3));  // a line or fill command
    const int dx = int(rng() % 5) - 2, dy = int(rng() % 5) - 2;
    for (int n = int(rng() % 12); n > 0; --n) {
      x = std::clamp(x + dx, 0, 319);
      y = std::clamp(y + dy, 0, 189);
      b.push_back(uint8_t(x / 2));
      b.push_back(uint8_t(y));
    }
  }
  b.resize(kSize);
  return b;
}

void RunLzw(benchmark::State& state, const Bytes& data) {
  const Bytes packed = kestrane::test::EncodeLzw(data);
  Bytes out(data.size());
  kestrane::SilentHost host;
  for (auto _ : state) {
    if (!kestrane::DecodeLzw(packed, out, host)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
  state.counters["ratio"] = double(packed.size()) / double(data.size());
}

void RunHuffman(benchmark::State& state, const Bytes& data) {
  const Bytes packed = kestrane::test::EncodeHuffman(data);
  Bytes out(data.size());
  for (auto _ : state) {
    if (!kestrane::DecodeHuffman(packed, out)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
  state.counters["ratio"] = double(packed.size()) / double(data.size());
}

void BM_LzwPicture(benchmark::State& state) { RunLzw(state, PictureLike()); }
void BM_LzwText(benchmark::State& state) { RunLzw(state, kestrane::test::SampleText(kSize)); }
void BM_HuffmanPicture(benchmark::State& state) { RunHuffman(state, PictureLike()); }
void BM_HuffmanText(benchmark::State& state) { RunHuffman(state, kestrane::test::SampleText(kSize)); }

BENCHMARK(BM_LzwPicture);
BENCHMARK(BM_LzwText);
BENCHMARK(BM_HuffmanPicture);
BENCHMARK(BM_HuffmanText);

}  // namespace
