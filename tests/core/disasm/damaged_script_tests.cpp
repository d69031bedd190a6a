// Damaged scripts: every cut and many changed bytes of a compiled script are disassembled
// without reading past the bytes (the sanitizer build checks that), and the listing says the
// round trip is not claimed when the bytes are no longer what a compile writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scripts/disasm/disassembly.h"
#include "support/scripts/script_round_trip.h"
#include "support/test_scripts.h"

namespace kestrane {
namespace {

// Compiles the library and the room once for the whole suite. Every test shares the room's bytes
// and the disassembly tables, held in static pointers that SetUpTestSuite makes and
// TearDownTestSuite frees.
class DamagedScripts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::TempDir dir;
    test::CliCompileGame().write(dir / "game");
    // The library is compiled first because the room uses it and would not compile without its
    // object file.
    ASSERT_TRUE(test::RunRoundTripIn(dir / "game", dir.path(), "lib002.sc", test::kActorLibrarySource).compiled);
    const test::RoundTrip room = test::RunRoundTripIn(dir / "game", dir.path(), "rm001.sc", test::kRoomSource);
    ASSERT_TRUE(room.compiled);
    s_script = new Bytes(room.original);
    s_tables = new DisasmTables(LoadDisasmTables((dir / "game").string(), {dir.path()}, 1));
  }
  static void TearDownTestSuite() {
    delete s_script;
    delete s_tables;
  }
  static Bytes* s_script;
  static DisasmTables* s_tables;
};
Bytes* DamagedScripts::s_script = nullptr;
DisasmTables* DamagedScripts::s_tables = nullptr;

TEST_F(DamagedScripts, TheWholeScriptRoundTripsAndEveryCutOfItIsNotClaimed) {
  EXPECT_TRUE(DisassembleScript(*s_script, 1, *s_tables).roundTrip());
  // Each prefix, from empty to one byte short of the whole, must still produce the standard header
  // and must not claim the round trip.
  for (size_t length = 0; length < s_script->size(); ++length) {
    const Bytes cut(s_script->begin(), s_script->begin() + std::ptrdiff_t(length));
    const Disassembly d = DisassembleScript(cut, 1, *s_tables);
    EXPECT_FALSE(d.roundTrip()) << "cut at " << length;
    EXPECT_THAT(d.listing, testing::StartsWith("// Script 1, disassembled by Kestrane.\n"));
  }
}

TEST_F(DamagedScripts, EveryByteChangedInTurnIsReadWithoutFailing) {
  for (size_t at = 0; at < s_script->size(); ++at)
    for (uint8_t value : {uint8_t(0), uint8_t(0xFF), uint8_t(0x4C), uint8_t((*s_script)[at] + 1)}) {
      Bytes changed = *s_script;
      changed[at] = value;
      const Disassembly d = DisassembleScript(changed, 1, *s_tables);
      EXPECT_FALSE(d.listing.empty());
      // No decoded instruction may end past the changed bytes.
      for (const auto& body : d.bodies)
        for (const auto& in : body.instructions) EXPECT_LE(in.offset + in.length, changed.size());
    }
}

TEST_F(DamagedScripts, BlockSizesThatRunPastTheEndOrAreZeroStopTheWalk) {
  for (uint16_t size : {uint16_t(0), uint16_t(2), uint16_t(0xFFFF)}) {
    Bytes changed = *s_script;
    // The word at offset 2 is the first block's size. A size of 0 would never advance, 2 covers
    // less than the block's own header, and 0xFFFF runs past the end. Each must be reported as
    // damage at offset 0.
    SetLe16(changed.data() + 2, size);
    const Disassembly d = DisassembleScript(changed, 1, *s_tables);
    EXPECT_TRUE(d.image.damagedAt.has_value());
    EXPECT_THAT(d.notes, testing::Contains(testing::HasSubstr("Damaged block at offset 0")));
  }
}

TEST_F(DamagedScripts, TheFirstGenerationsTwoLeadingBytesAreSkippedAndNoted) {
  // Two extra bytes are put in front of the script. The last argument starts the blocks at offset
  // 2, so the block count must equal that of the unshifted script.
  Bytes shifted = {0x11, 0x00};
  shifted.insert(shifted.end(), s_script->begin(), s_script->end());
  const Disassembly d = DisassembleScript(shifted, 1, *s_tables, 2);
  EXPECT_EQ(d.image.blocks.size(), DisassembleScript(*s_script, 1, *s_tables).image.blocks.size());
  EXPECT_THAT(d.notes, testing::Contains(testing::HasSubstr("The blocks start at offset 2")));
}

}  // namespace
}  // namespace kestrane
