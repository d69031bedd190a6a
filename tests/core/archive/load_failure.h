#pragma once
// Checking a load that must fail: the game's files as a case writes them, the one message the
// load reports, and the catalogue left empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/archive/game.h"
#include "builder/game_builder.h"
#include "support/recording_host.h"

namespace kestrane::test {

// Loads the game `make` writes into a fresh folder: it must fail with `message` alone.
inline void ExpectLoadFails(const std::function<void(const std::filesystem::path&)>& make, const std::string& message) {
  TempDir dir;
  make(dir.path());
  RecordingHost host;
  Game game(host);
  EXPECT_FALSE(game.LoadGame(dir.path().string()));
  EXPECT_EQ(host.reports, OneError(message));
  EXPECT_EQ(game.catalogue().totalCount(), 0);
}

}  // namespace kestrane::test
