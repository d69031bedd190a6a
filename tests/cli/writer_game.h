#pragma once
// The game the writer CLI tests start from, and a reader of what `list --json` and
// `extract --raw` say it holds.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "cli_runner.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "builder/sci0_fixtures.h"

namespace kestrane::test {

inline Bytes Numbered(int seed, size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = uint8_t(seed * 13 + i * 5);
  return b;
}

inline std::pair<int, int> Key(int type, int number) { return {type, number}; }

// A detectable game with resources in volumes 0 and 1 (Text 4 packed with LZW).
inline GameBuilder WriterGame() {
  GameBuilder b;
  AddDetectableSci0(b);
  b.add(RtText, 1, Numbered(1, 40)).add(RtSound, 2, Numbered(2, 30));
  b.add(RtText, 3, Numbered(3, 50), 0, 1).add(RtText, 4, Numbered(4, 300), 1, 1);
  return b;
}

// (type, number) -> the raw bytes of the first catalogue entry, as the CLI lists and extracts
// them. Fails the test when list or an extraction fails.
inline std::map<std::pair<int, int>, Bytes> ReadThroughCli(const std::filesystem::path& game,
                                                           const std::filesystem::path& scratch) {
  std::map<std::pair<int, int>, Bytes> out;
  const auto list = RunCli({"list", game.string(), "--json"}, scratch);
  EXPECT_EQ(list.status, 0) << list.err;
  const std::regex entry(R"x(\{[^{}]*"type":\s*(\d+)[^{}]*"number":\s*(\d+)[^{}]*\})x");
  for (auto m = std::sregex_iterator(list.out.begin(), list.out.end(), entry); m != std::sregex_iterator(); ++m) {
    const std::pair<int, int> key{std::stoi((*m)[1]), std::stoi((*m)[2])};
    if (out.count(key)) continue;
    const auto file = scratch / "extracted.bin";
    const auto run = RunCli({"extract", game.string(), std::to_string(key.first), std::to_string(key.second), "--raw",
                             "-o", file.string()},
                            scratch);
    EXPECT_EQ(run.status, 0) << ResourceName(key.first, key.second) << ": " << run.err;
    out[key] = SlurpBytes(file);
  }
  return out;
}

}  // namespace kestrane::test
