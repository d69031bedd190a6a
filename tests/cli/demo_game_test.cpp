// The bundled demo game is exactly what its generator writes, and kestrane-cli reads it.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "demo_game.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

TEST(DemoGame, BundledFilesMatchTheGenerator) {
  test::TempDir dir;
  ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
  const std::filesystem::path bundled = std::filesystem::path(KESTRANE_SOURCE_DATA) / "demo";
  int files = 0;
  // Each file the generator writes must match its bundled copy byte for byte.
  for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
    SCOPED_TRACE(item.path().filename().string());
    EXPECT_EQ(test::SlurpBytes(bundled / item.path().filename()), test::SlurpBytes(item.path()))
        << "run: build/bin/make_demo_game data/demo";
    ++files;
  }
  // Counting files keeps the test from passing when the generator writes nothing.
  EXPECT_GE(files, 4);
}

TEST(DemoGame, IsAnSci0GameWithSeveralTypes) {
  test::TempDir dir;
  const std::string demo = (std::filesystem::path(KESTRANE_SOURCE_DATA) / "demo").string();
  auto info = test::RunCli({"info", demo, "--json"}, dir.path());
  ASSERT_EQ(info.status, 0) << info.err;
  // The info output must report row 1.
  EXPECT_NE(info.out.find("\"row\": 1"), std::string::npos) << info.out;
  auto list = test::RunCli({"list", demo}, dir.path());
  // `list` must name one resource of each of these kinds.
  for (const char* name : {"View.000", "Text.000", "Vocab.000", "Vocab.999", "Script.000", "Font.000", "Cursor.000"})
    EXPECT_NE(list.out.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace kestrane
