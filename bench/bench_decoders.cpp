// Decode throughput of the SCI0 decoders (LZW, Huffman) on 64000-byte buffers shaped like the
// resources they meet: picture command streams and text. Bytes processed are output bytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/archive/huffman.h"
#include "core/archive/lzw.h"
#include "core/host.h"
#include "support/encoders.h"

namespace {

using kestrane::Bytes;

constexpr size_t kSize = 64000;

// Picture-like: opcodes 0xF0..0xFA, each followed by a run of coordinate bytes that drift
// slowly, as line and fill commands do.
Bytes PictureLike() {
  std::mt19937 rng(1);
  Bytes b;
  int x = 160, y = 95;
  while (b.size() < kSize) {
    b.push_back(uint8_t(0xF0 + rng() % 11));
    for (int n = int(rng() % 16); n > 0 && b.size() < kSize; --n) {
      x = (x + int(rng() % 9) - 4 + 320) % 320;
      y = (y + int(rng() % 9) - 4 + 190) % 190;
      b.push_back(uint8_t(x / 2));
      if (b.size() < kSize) b.push_back(uint8_t(y));
    }
  }
  b.resize(kSize);
  return b;
}

// Text-like: words of an adventure game's messages in random order.
Bytes TextLike() {
  static const char* const kWords[] = {"You ",     "can't ", "see ",     "any ",   "door ",    "here. ",
                                       "The ",     "guard ", "ignores ", "you.\n", "Roger ",   "picks ",
                                       "up ",      "the ",   "keycard, ", "and ",  "it ",      "hums. "};
  std::mt19937 rng(2);
  Bytes b;
  while (b.size() < kSize) {
    for (const char* p = kWords[rng() % 18]; *p; ++p) b.push_back(uint8_t(*p));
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
void BM_LzwText(benchmark::State& state) { RunLzw(state, TextLike()); }
void BM_HuffmanPicture(benchmark::State& state) { RunHuffman(state, PictureLike()); }
void BM_HuffmanText(benchmark::State& state) { RunHuffman(state, TextLike()); }

BENCHMARK(BM_LzwPicture);
BENCHMARK(BM_LzwText);
BENCHMARK(BM_HuffmanPicture);
BENCHMARK(BM_HuffmanText);

}  // namespace
