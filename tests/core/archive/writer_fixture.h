#pragma once
// Fixture games for the writer and rebuild tests, and a way to read back everything a game
// holds so a test can say "this game opens with exactly these resources".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "builder/game_builder.h"
#include "support/recording_host.h"
#include "builder/sci0_fixtures.h"

namespace kestrane::test {

// Distinct bytes for a resource (seeded so two versions differ).
inline Bytes Payload(int seed, size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = uint8_t(seed * 31 + i * 7 + (i >> 3));
  return b;
}

// A view that still passes the generation probe, made distinct by trailing bytes.
inline Bytes ViewPayload(int seed) {
  Bytes v = MinimalEgaView();
  const Bytes tail = Payload(seed, 5);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

// A detectable SCI0 game in volumes 0 and 1: the probe resources, Text 1 and Sound 2 in
// volume 0, View 3 and Text 4 in volume 1 (Text 4 packed with LZW).
inline GameBuilder TwoVolumeGame() {
  GameBuilder b;
  AddDetectableSci0(b);
  b.add(RtText, 1, Payload(1, 40)).add(RtSound, 2, Payload(2, 30));
  b.add(RtView, 3, ViewPayload(3), 0, 1).add(RtText, 4, Payload(4, 300), 1, 1);
  return b;
}

inline Bytes FileBytes(const std::filesystem::path& p) { return ReadWholeFile(p).value_or(Bytes{}); }

// What a game holds as the loader and reader see it: per (type, number), the bytes of each
// catalogue entry in catalogue order.
using Contents = std::map<std::pair<int, int>, std::vector<Bytes>>;
inline std::pair<int, int> Key(int type, int number) { return {type, number}; }

// Reads every resource an open game's catalogue lists. Fails the test when an entry cannot be
// read.
inline Contents ContentsOf(Game& game) {
  Contents contents;
  for (int t = 0; t < kMapTypeCount; ++t) {
    for (ResourceEntry* e : game.catalogue().entries(t)) {
      auto r = ReadResource(game, *e);
      EXPECT_TRUE(r) << ResourceName(t, e->number);
      if (r) contents[{t, e->number}].push_back(*r.data);
    }
  }
  return contents;
}

// Opens the game and reads every resource. Fails the test when the game does not open or an
// entry cannot be read.
inline Contents ReadContents(const std::filesystem::path& folder) {
  RecordingHost host;
  Game game(host);
  EXPECT_TRUE(game.LoadGame(folder.string())) << ::testing::PrintToString(host.texts());
  return ContentsOf(game);
}

// The newest bytes of each resource (the first catalogue entry after a fresh load).
inline std::map<std::pair<int, int>, Bytes> Current(const Contents& c) {
  std::map<std::pair<int, int>, Bytes> out;
  for (const auto& [key, versions] : c) out[key] = versions.front();
  return out;
}

// The SCI0 map records of a map file: (identifier word, location word), terminator included.
inline std::vector<std::pair<uint16_t, uint32_t>> MapRecords(const Bytes& map) {
  std::vector<std::pair<uint16_t, uint32_t>> records;
  for (size_t i = 0; i + 6 <= map.size(); i += 6) records.push_back({Le16(&map[i]), Le32(&map[i + 2])});
  return records;
}

}  // namespace kestrane::test
