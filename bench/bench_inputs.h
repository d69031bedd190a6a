#pragma once
// Resource-shaped sample bytes for the decoder benchmarks and the compare.sh inputs.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "core/bytes.h"

namespace kestrane::bench {

// Picture-like: a colour setting, then a line or fill command whose coordinate pairs step along
// short strokes, as a hand-drawn picture's do.
inline Bytes PictureLike(size_t size, uint32_t seed = 1) {
  std::mt19937 rng(seed);
  Bytes b;
  int x = 160, y = 95;
  while (b.size() < size) {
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
  b.resize(size);
  return b;
}

// Text-like: sentences of words drawn from a small vocabulary, as a game's messages are.
inline Bytes TextLike(size_t size, uint32_t seed = 1) {
  static const char* const kWords[] = {"the",  "door", "is",    "locked", "you",  "see",   "a",      "small",
                                       "room", "lamp", "table", "north",  "east", "brass", "window", "nothing",
                                       "of",   "to",   "and",   "there",  "old",  "book",  "dusty",  "here"};
  std::mt19937 rng(seed);
  Bytes b;
  while (b.size() < size) {
    const int words = 4 + int(rng() % 9);
    for (int w = 0; w < words; ++w) {
      const std::string word = kWords[rng() % (sizeof kWords / sizeof *kWords)];
      b.insert(b.end(), word.begin(), word.end());
      b.push_back(w + 1 < words ? ' ' : '.');
    }
    b.push_back(rng() % 4 == 0 ? '\n' : ' ');
  }
  b.resize(size);
  return b;
}

}  // namespace kestrane::bench
