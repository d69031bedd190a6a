// Decode throughput of the SCI0 decoders (LZW, Huffman) on 64000-byte buffers shaped like the
// resources they meet: picture command streams and text. Bytes processed are output bytes. The
// plain reference decoders and zlib's inflate (the anchor of bench/compare.sh) run on the same
// inputs, for comparison in one run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include "bench_inputs.h"
#include "core/archive/huffman.h"
#include "core/archive/lzw.h"
#include "core/host.h"
#include "builder/encoders.h"
#include "support/reference_decoders.h"
#include "support/sample_data.h"

namespace {

using kestrane::Bytes;

// Every benchmark decodes to this many output bytes, so the bytes-per-second figures compare
// directly.
constexpr size_t kSize = 64000;

// Uses the default seed, so each call returns the same bytes and every decoder gets the same
// picture input.
Bytes PictureLike() { return kestrane::bench::PictureLike(kSize); }

template <typename Decode>
void Run(benchmark::State& state, const Bytes& data, const Bytes& packed, Decode decode) {
  // Allocated once and reused, so allocation stays out of the timed loop; its size tells each
  // decoder how much output to produce.
  Bytes out(data.size());
  for (auto _ : state) {
    if (!decode(packed, out)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(out.data());
  }
  if (out != data) state.SkipWithError("decoded bytes differ");
  // Counts output bytes, not packed bytes, as the file's comment states.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
  // Packed size over original size, so lower is better compression: 32000 packed bytes for 64000
  // gives 0.5.
  state.counters["ratio"] = double(packed.size()) / double(data.size());
}

void RunLzw(benchmark::State& state, const Bytes& data) {
  // Captured by reference in the lambda; it lives for the whole Run call, which does all the
  // decoding.
  kestrane::SilentHost host;
  Run(state, data, kestrane::test::EncodeLzw(data),
      [&](const Bytes& packed, Bytes& out) { return kestrane::DecodeLzw(packed, out, host); });
}
void RunLzwReference(benchmark::State& state, const Bytes& data) {
  kestrane::SilentHost host;
  Run(state, data, kestrane::test::EncodeLzw(data),
      [&](const Bytes& packed, Bytes& out) { return kestrane::test::ReferenceDecodeLzw(packed, out, host); });
}
void RunHuffman(benchmark::State& state, const Bytes& data) {
  Run(state, data, kestrane::test::EncodeHuffman(data),
      [](const Bytes& packed, Bytes& out) { return kestrane::DecodeHuffman(packed, out); });
}
void RunHuffmanReference(benchmark::State& state, const Bytes& data) {
  Run(state, data, kestrane::test::EncodeHuffman(data),
      [](const Bytes& packed, Bytes& out) { return kestrane::test::ReferenceDecodeHuffman(packed, out); });
}

void RunInflate(benchmark::State& state, const Bytes& data) {
  // compressBound gives the worst-case deflate size; compress2 overwrites `size` with the bytes
  // actually written, and the resize below trims to that.
  uLongf size = compressBound(uLong(data.size()));
  Bytes packed(size);
  if (compress2(packed.data(), &size, data.data(), uLong(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return state.SkipWithError("deflate failed");
  packed.resize(size);
  Run(state, data, packed, [](const Bytes& in, Bytes& out) {
    uLongf written = uLongf(out.size());
    // Z_OK alone would accept output shorter than the buffer, so the written count must also fill
    // it exactly.
    return uncompress(out.data(), &written, in.data(), uLong(in.size())) == Z_OK && written == out.size();
  });
}

void BM_LzwPicture(benchmark::State& state) { RunLzw(state, PictureLike()); }
void BM_LzwText(benchmark::State& state) { RunLzw(state, kestrane::test::SampleText(kSize)); }
void BM_HuffmanPicture(benchmark::State& state) { RunHuffman(state, PictureLike()); }
void BM_HuffmanText(benchmark::State& state) { RunHuffman(state, kestrane::test::SampleText(kSize)); }
void BM_LzwPictureReference(benchmark::State& state) { RunLzwReference(state, PictureLike()); }
void BM_LzwTextReference(benchmark::State& state) { RunLzwReference(state, kestrane::test::SampleText(kSize)); }
void BM_HuffmanPictureReference(benchmark::State& state) { RunHuffmanReference(state, PictureLike()); }
void BM_InflatePicture(benchmark::State& state) { RunInflate(state, PictureLike()); }
void BM_InflateText(benchmark::State& state) { RunInflate(state, kestrane::test::SampleText(kSize)); }
void BM_HuffmanTextReference(benchmark::State& state) {
  RunHuffmanReference(state, kestrane::test::SampleText(kSize));
}

BENCHMARK(BM_LzwPicture);
BENCHMARK(BM_LzwText);
BENCHMARK(BM_HuffmanPicture);
BENCHMARK(BM_HuffmanText);
BENCHMARK(BM_LzwPictureReference);
BENCHMARK(BM_LzwTextReference);
BENCHMARK(BM_HuffmanPictureReference);
BENCHMARK(BM_HuffmanTextReference);
BENCHMARK(BM_InflatePicture);
BENCHMARK(BM_InflateText);

}  // namespace
