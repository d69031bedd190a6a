#pragma once
// Wraps plain bytes in an LZW1 stream of literal codes, so that the regrouping decoders'
// fuzz targets reach their layout code with bytes the fuzzer shapes directly.
#include <cstdint>

#include "core/bytes.h"

namespace kestrane::fuzz {

inline Bytes LiteralLzw1(ByteSpan plain) {
  Bytes out;
  uint32_t acc = 0;
  int count = 0;
  auto put = [&](uint32_t code) {  // 9-bit codes, MSB-first
    acc = (acc << 9) | code;
    count += 9;
    while (count >= 8) {
      count -= 8;
      out.push_back(uint8_t(acc >> count));
    }
  };
  // Every literal after the first adds a dictionary entry; a reset before the next free
  // code reaches 511 keeps every code 9 bits wide.
  int sinceReset = 0;
  for (uint8_t b : plain) {
    if (sinceReset == 250) {
      put(256);
      sinceReset = 0;
    }
    put(b);
    ++sinceReset;
  }
  put(257);
  if (count > 0) out.push_back(uint8_t(acc << (8 - count)));
  return out;
}

}  // namespace kestrane::fuzz
