// The disassembler's round trip: every script Kestrane's tests compile (the compiler's tests,
// built into this executable, through the hook below; the shared whole scripts) compiles,
// disassembles and compiles again to the same bytes; the demo game's script says why not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../compiler/compiler_fixture.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/disasm/disassembly.h"
#include "support/scripts/script_round_trip.h"
#include "support/test_scripts.h"

namespace kestrane {
namespace {

int g_roundTrips = 0;

void CheckRoundTrip(const std::filesystem::path& game, const std::string& source) {
  const test::RoundTrip r = test::RunRoundTrip(game, "test.sc", source);
  if (!r.compiled) return;
  ++g_roundTrips;
  EXPECT_EQ(test::RoundTripProblem(r), "") << "source:\n" << source;
}

// Installs the hook for the compiler's tests that run in this executable.
class RoundTripHook : public ::testing::Environment {
 public:
  void SetUp() override { test::SetCompiledSourceHook(CheckRoundTrip); }
  void TearDown() override {
    test::SetCompiledSourceHook(nullptr);
    // With the whole suite, the compiler's tests gave the hook scripts to check.
    if (::testing::GTEST_FLAG(filter) == "*" && g_roundTrips < 50)
      ADD_FAILURE() << "only " << g_roundTrips << " scripts of the compiler's tests were round-tripped";
  }
};
const auto* const kHook = ::testing::AddGlobalTestEnvironment(new RoundTripHook);

class SharedScripts : public ::testing::TestWithParam<test::ScriptSet> {};

TEST_P(SharedScripts, CompileDisassembleAndCompileAgainToTheSameBytes) {
  test::TempDir dir;
  const auto game = dir / "game";
  GetParam().game().write(game);
  for (const auto& [file, source] : GetParam().files) {
    const test::RoundTrip r = test::RunRoundTripIn(game, dir.path(), file, source);
    ASSERT_TRUE(r.compiled) << file << ": " << (r.messages.empty() ? "" : r.messages.back());
    EXPECT_EQ(test::RoundTripProblem(r), "") << file;
  }
}

INSTANTIATE_TEST_SUITE_P(TestScripts, SharedScripts, ::testing::ValuesIn(test::CompiledScriptSets()),
                         [](const auto& info) { return info.param.name; });

TEST(RoundTrip, TheListingOfACompiledRoomReadsAsSource) {
  test::TempDir dir;
  const auto game = dir / "game";
  test::CliCompileGame().write(game);
  ASSERT_TRUE(test::RunRoundTripIn(game, dir.path(), "lib002.sc", test::kActorLibrarySource).compiled);
  const test::RoundTrip r = test::RunRoundTripIn(game, dir.path(), "rm001.sc", test::kRoomSource);
  ASSERT_TRUE(r.compiled);
  EXPECT_THAT(r.listing, testing::HasSubstr("(use \"lib002\")"));
  // The exported procedure takes its name from the room's object file.
  EXPECT_THAT(r.listing, testing::HasSubstr("(publics go Room)"));
  EXPECT_THAT(r.listing, testing::HasSubstr("(procedure public (go)"));
  EXPECT_THAT(r.listing, testing::HasSubstr("call localproc_"));
  EXPECT_THAT(r.listing, testing::HasSubstr("(instance public Room of Actor"));
  EXPECT_THAT(r.listing, testing::HasSubstr("title \"room\""));
  EXPECT_THAT(r.listing, testing::HasSubstr("(string str_"));
  EXPECT_THAT(r.listing, testing::HasSubstr("(synonyms 'take' = 'get')"));
  EXPECT_THAT(r.listing, testing::HasSubstr("lofsa 'look'"));
  EXPECT_THAT(r.listing, testing::HasSubstr("callk.b Load 2"));
  EXPECT_THAT(r.listing, testing::HasSubstr("pushi #posn"));
  EXPECT_THAT(r.listing, testing::HasSubstr("super.b Actor"));
}

TEST(RoundTrip, TheDemoGameScriptIsReadAndSaysWhyItCannotRoundTrip) {
  const std::string demo = std::string(KESTRANE_SOURCE_DATA) + "/demo";
  GameResource script = LoadGameResource(demo, RtScript, 0);
  ASSERT_EQ(script.status, GameResource::Status::Found);
  const DisasmTables tables = LoadDisasmTables(demo, {}, 0);
  const Disassembly d = DisassembleScript(script.data, 0, tables);
  ASSERT_EQ(d.bodies.size(), 1u);
  ASSERT_EQ(d.bodies[0].instructions.size(), 1u);
  EXPECT_EQ(d.bodies[0].instructions[0].name, "ret");
  EXPECT_FALSE(d.roundTrip());
  EXPECT_THAT(d.notes, testing::Contains(testing::HasSubstr("2 zero bytes that align the first body")));
  EXPECT_THAT(d.listing, testing::HasSubstr("// The round trip is not claimed for this script"));
}

}  // namespace
}  // namespace kestrane
