/*
 * Tests how the compiler finds game resources and reads, changes and saves the vocab tables it
 * depends on: kernel names, parser words, selectors and classes. Each test builds a game in a
 * temporary folder with GameBuilder, or writes or damages files there directly. It then calls
 * LoadGameResource or one of the tables' load methods and checks the status, the bytes or the
 * CompileMessages lines. Saved tables are read back through LoadGameResource, so loading and
 * saving are checked against each other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "compiler_fixture.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/class_table.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/kernel_names.h"
#include "core/scripts/compiler/resource_save.h"
#include "core/scripts/compiler/selector_table.h"
#include "core/scripts/compiler/vocabulary_words.h"
#include "core/textvocab/vocab_tables.h"
#include "builder/encoders.h"
#include "builder/sci0_fixtures.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using test::GameBuilder;
using test::TempDir;

// Opens the file in the default output mode, which truncates it, so a second call replaces the
// earlier contents. The tests use this both to drop a stand-alone resource file beside the game
// and to write a changed volume back over the original.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Nineteen bytes that differ from every other entry's data, so an equal result shows which map
// entry was read.
const Bytes kPayload = {'s', 'e', 'l', 'e', 'c', 't', 'o', 'r', 's', ' ', 's', 'e', 'l', 'e', 'c', 't', 'o', 'r', 's'};

// The parameter is passed as the fourth argument of add. With addPacked, 3 in that position is the
// case the later test marks as "method 3".
class LoadGameResourceByMethod : public ::testing::TestWithParam<int> {};

TEST_P(LoadGameResourceByMethod, ReadsTheFirstMatchingMapEntry) {
  TempDir dir;
  GameBuilder b;
  // Vocab 997 has two map entries: the first, on volume 1 and with the tested method, holds
  // kPayload, and the second, on volume 0, holds {9}. Expecting kPayload shows the first matching
  // entry wins, and the 996 entry before them is passed over.
  b.add(RtVocab, 996, {1, 2}, 0, 0).add(RtVocab, 997, kPayload, GetParam(), 1).add(RtVocab, 997, {9}, 0, 0);
  b.write(dir.path());
  GameResource r = LoadGameResource(dir.path().string(), RtVocab, 997);
  EXPECT_EQ(r.status, GameResource::Status::Found);
  EXPECT_EQ(r.data, kPayload);
}

// Methods 0, 1 and 2 must all give back the unpacked payload. Method 3 is expected to be NotFound
// in MissingPiecesAreNotFound.
INSTANTIATE_TEST_SUITE_P(Methods, LoadGameResourceByMethod, ::testing::Values(0, 1, 2));

TEST(LoadGameResource, StandAloneFileComesFirst) {
  TempDir dir;
  GameBuilder().add(RtVocab, 997, {1, 2, 3}, 0, 0).upperCaseNames().write(dir.path());
  // The two bytes 0x86, 0 are the header a stand-alone vocab file needs; the data is what follows
  // them.
  WriteBytes(dir / "vocab.997", {0x86, 0, 7, 8});
  GameResource r = LoadGameResource(dir.path().string(), RtVocab, 997);
  EXPECT_EQ(r.status, GameResource::Status::Found);
  EXPECT_EQ(r.data, (Bytes{7, 8}));
  // Upper-case map and volume names are found too.
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 997).data, (Bytes{7, 8}));
  // Once the stand-alone file is gone, the map entry's {1, 2, 3} is what is read.
  std::filesystem::remove(dir / "vocab.997");
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 997).data, (Bytes{1, 2, 3}));
}

TEST(LoadGameResource, StandAloneFileWithAnotherHeaderIsInvalid) {
  TempDir dir;
  // The three rejected files are: another first header byte, a nonzero second header byte, and a
  // file too short for the header. Invalid rather than NotFound shows the mixed-case name
  // "Vocab.996" was still found.
  for (const Bytes& bad : {Bytes{0x82, 0, 1}, Bytes{0x86, 1, 1}, Bytes{0x86}}) {
    WriteBytes(dir / "Vocab.996", bad);
    EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 996).status, GameResource::Status::Invalid);
  }
}

TEST(LoadGameResource, MissingPiecesAreNotFound) {
  TempDir dir;
  // An empty folder, with neither map nor stand-alone file, gives NotFound.
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 999).status, GameResource::Status::NotFound);
  GameBuilder b;
  b.add(RtVocab, 999, {1}, 0, 2).addPacked(RtVocab, 998, {1, 2, 3}, 3, 3, 0);
  b.write(dir.path());
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 900).status, GameResource::Status::NotFound);
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 998).status, GameResource::Status::NotFound);  // method 3
  // The map still lists 999 on volume 2, but the volume file is missing, so the result is NotFound
  // rather than an error.
  std::filesystem::remove(dir / b.volumeFileName(2));
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 999).status, GameResource::Status::NotFound);
}

TEST(LoadGameResource, TruncatedVolumeIsNotFound) {
  TempDir dir;
  GameBuilder b;
  b.add(RtVocab, 999, kPayload, 0, 0);
  b.write(dir.path());
  // Twelve bytes cannot hold the 19-byte payload, so the read gives NotFound instead of returning
  // part of the data.
  std::filesystem::resize_file(dir / b.volumeFileName(0), 12);
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 999).status, GameResource::Status::NotFound);
}

// A compact map (volume in the top 4 bits) is read in its own form; a volume header that names
// another resource than the map's record is damage, not the table.
TEST(LoadGameResource, ReadsTheMapInItsOwnFormAndChecksTheVolumeHeader) {
  TempDir compact;
  test::WriteCompactMapGame(compact.path(), Bytes(20, 1), Bytes(20, 2));
  // The second of the two resources written in the compact form comes back with its own 20 bytes.
  EXPECT_EQ(LoadGameResource(compact.path().string(), RtText, 2).data, Bytes(20, 2));

  TempDir dir;
  GameBuilder b;
  b.add(RtVocab, 997, kPayload, 0, 0);
  b.write(dir.path());
  Bytes volume = *ReadWholeFile(dir / b.volumeFileName(0));
  // Overwrites the first 16 bits of volume 0, where the entry's identifier sits, with vocab 996's
  // identifier while the map still says 997.
  SetLe16(volume.data(), PackIdentifier(RtVocab, 996));
  WriteBytes(dir / b.volumeFileName(0), volume);
  EXPECT_EQ(LoadGameResource(dir.path().string(), RtVocab, 997).status, GameResource::Status::NotFound);
}

TEST(KernelNames, ReadsTheCountAndOffsetsTable) {
  // Names come back in table order, so a kernel's position in the list is its number.
  EXPECT_THAT(ReadKernelNames(test::KernelTable({"Load", "UnLoad", "ScriptID"})), ElementsAre("Load", "UnLoad", "ScriptID"));
}

TEST(KernelNames, ReadsNulTerminatedNamesWhenTheDataIsNoTable) {
  EXPECT_THAT(ReadKernelNames(test::KernelNulNames({"Load", "UnLoad", "ScriptID"})),
              ElementsAre("Load", "UnLoad", "ScriptID"));
  // Characters after the last NUL are no name; a table whose offsets point outside is none.
  EXPECT_THAT(ReadKernelNames(Bytes{'A', 0, 0, 'B'}), ElementsAre("A", ""));
  Bytes broken = test::KernelTable({"Load"});
  // Overwrites the 16-bit value at byte 2 with 200, past the end of the data, so the table layout
  // no longer fits and the bytes are read as NUL-separated names.
  SetLe16(broken.data() + 2, 200);
  EXPECT_EQ(ReadKernelNames(broken).size(), 3u);  // read as names: one per NUL byte
  // Empty data gives an empty list, not one empty name.
  EXPECT_TRUE(ReadKernelNames({}).empty());
}

TEST(KernelNames, LoadReportsMissingAndInvalidResources) {
  TempDir dir;
  CompileMessages missing;
  KernelNames k;
  // With no stand-alone file and no map, the message names the file the load wanted.
  EXPECT_FALSE(k.LoadKernelNames(dir.path().string(), missing));
  EXPECT_THAT(test::Texts(missing.lines()), ElementsAre("[Error]: Unable to load file: vocab.999!"));
  WriteBytes(dir / "vocab.999", {0x80, 0});
  CompileMessages invalid;
  // The same KernelNames object is reused after each failed load, and the final successful load in
  // the test still works.
  EXPECT_FALSE(k.LoadKernelNames(dir.path().string(), invalid));
  EXPECT_THAT(test::Texts(invalid.lines()), ElementsAre("[Error]: Invalid SCI header in vocab.999!"));
  WriteBytes(dir / "vocab.999", {0x86, 0, 'L', 'o', 'a', 'd', 0, 'S', 'h', 'o', 'w', 0});
  CompileMessages none;
  ASSERT_TRUE(k.LoadKernelNames(dir.path().string(), none));
  // FindKernel returns the name's position, 1 for the second name. The lookup is case-sensitive.
  EXPECT_EQ(k.FindKernel("Show"), 1);
  EXPECT_EQ(k.FindKernel("show"), std::nullopt);
}

TEST(VocabularyWords, RebuildsSharedPrefixesAndTakesTwelveBitGroups) {
  // Entries start after 510 filler bytes. Each entry is a count of characters taken from the
  // previous word, the new characters up to a NUL, and then the group bytes.
  Bytes data(510, 0xEE);
  for (const Bytes& entry : {Bytes{0, 'l', 'o', 'o', 'k', 0, 0x80, 0x31, 0x23}, Bytes{3, 'p', 0, 0x00, 0x0F, 0xFF},
                             Bytes{9, 's', 0, 0, 0, 5}, Bytes{0, 'c', 'u', 't', 0, 1}})
    data.insert(data.end(), entry.begin(), entry.end());
  auto words = ParseVocabularyWords(data);
  ASSERT_EQ(words.size(), 3u);  // the last entry is cut off
  EXPECT_EQ(words[0].text, "look");
  // Group 0x123 comes from the last two group bytes 0x31, 0x23, keeping 12 bits. The 0x0F, 0xFF of
  // the next entry gives 0xFFF.
  EXPECT_EQ(words[0].group, 0x123);
  // Prefix count 3 copies "loo" from "look", and "p" is added.
  EXPECT_EQ(words[1].text, "loop");
  EXPECT_EQ(words[1].group, 0xFFF);
  EXPECT_EQ(words[2].text, "loops");  // a prefix longer than the previous word takes all of it
  // A hundred bytes end before offset 510, where this test's entries begin, so no words are read.
  EXPECT_TRUE(ParseVocabularyWords(Bytes(100, 1)).empty());
}

TEST(VocabularyWords, LoadReportsMissingAndInvalidResources) {
  TempDir dir;
  VocabularyWords w;
  CompileMessages missing;
  EXPECT_FALSE(w.LoadVocabularyWords(dir.path().string(), missing));
  // The message uses the lower-case file name, even though the file written next is named
  // "Vocab.900".
  EXPECT_THAT(test::Texts(missing.lines()), ElementsAre("[Error]: Unable to open vocab.900 for reading!"));
  WriteBytes(dir / "Vocab.900", {0x87, 0});
  CompileMessages invalid;
  EXPECT_FALSE(w.LoadVocabularyWords(dir.path().string(), invalid));
  EXPECT_THAT(test::Texts(invalid.lines()), ElementsAre("[Error]: Invalid SCI header in vocab.900!"));
}

TEST(SelectorTable, ParsesFindsAndAddsNames) {
  auto names = ParseSelectorNames(test::Vocab997({"species", "name", "x", "name"}));
  ASSERT_TRUE(names.complete);
  SelectorTable t;
  t.LoadFromNames(names.names);
  // The name is found at index 1, not 3.
  EXPECT_EQ(t.FindSelector("name"), 1);  // the first of two equal names
  EXPECT_EQ(t.FindSelector("Name"), std::nullopt);
  // grown() stays false while lookups only find names; it turns true after FindOrAddSelector
  // appends "y".
  EXPECT_FALSE(t.grown());
  // A new name is appended after the four loaded names, at index 4. "x" already exists, so it
  // keeps index 2 and nothing is added.
  EXPECT_EQ(t.FindOrAddSelector("y"), 4);
  EXPECT_EQ(t.FindOrAddSelector("x"), 2);
  EXPECT_TRUE(t.grown());
  EXPECT_EQ(*t.NameOf(4), "y");
  // Asking for an index past the end gives a null pointer instead of a name.
  EXPECT_EQ(t.NameOf(5), nullptr);
  // Encode gives the same layout Vocab997 builds, so a saved table can be parsed again.
  EXPECT_EQ(t.Encode(), test::Vocab997({"species", "name", "x", "name", "y"}));
}

TEST(SelectorTable, AddsAtMost64NamesPerCompile) {
  SelectorTable t;
  t.LoadFromNames({"a"});
  // Each added name takes the next index after the one loaded name, from 1 to 64.
  for (int i = 0; i < 64; ++i) ASSERT_EQ(t.AddSelector("s" + std::to_string(i)), i + 1);
  // The sixty-fifth addition is refused, and the table keeps its 65 names.
  EXPECT_EQ(t.AddSelector("one more"), std::nullopt);
  EXPECT_EQ(t.names().size(), 65u);
}

TEST(SelectorTable, DamagedTablesAreRefused) {
  Bytes shortOffsets = test::Vocab997({"a", "b"});
  // Cutting the table to 5 bytes leaves fewer offsets than it says it holds.
  shortOffsets.resize(5);
  Bytes nameOutside = test::Vocab997({"abc"});
  // Sets the 16-bit value at byte 4, the name's offset, to 40, outside the table's bytes.
  SetLe16(nameOutside.data() + 4, 40);
  for (const Bytes& bad : {shortOffsets, nameOutside, Bytes{1}}) EXPECT_FALSE(ParseSelectorNames(bad).complete);

  TempDir dir;
  // A valid 0x86, 0 header in front of the damaged table separates the "Damaged selector table"
  // error from the header error tested next.
  WriteBytes(dir / "vocab.997", [&] { Bytes b = {0x86, 0}; b.insert(b.end(), nameOutside.begin(), nameOutside.end()); return b; }());
  CompileMessages m;
  SelectorTable t;
  EXPECT_FALSE(t.LoadSelectors(dir.path().string(), m));
  EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Error]: Damaged selector table in vocab.997!"));
  WriteBytes(dir / "vocab.997", {0x85, 0});
  CompileMessages invalid;
  EXPECT_FALSE(t.LoadSelectors(dir.path().string(), invalid));
  EXPECT_THAT(test::Texts(invalid.lines()), ElementsAre("[Error]: Invalid SCI header in vocab.997!"));
}

TEST(ClassTable, ScriptKeepsItsNumbersInOrderThenTakesNewOnes) {
  ClassTable t;
  Bytes data;
  // Each record is 4 bytes: 16 bits the table ignores, then the owning script.
  for (int script : {5, 12, 3, 12}) {
    PutLe16(data, 0xAAAA);  // not read
    PutLe16(data, uint32_t(script));
  }
  // Loads for script 12, which already owns records 1 and 3.
  t.LoadFromBytes(data, 12);
  EXPECT_EQ(t.AssignClassNumber(), 1);
  // Records the script already owns are handed out first, in order: 1 and then 3. Reusing them
  // does not set grown().
  EXPECT_EQ(t.AssignClassNumber(), 3);
  EXPECT_FALSE(t.grown());
  // When the script's own records run out, new records are appended for script 12 at indexes 4 and
  // 5.
  EXPECT_EQ(t.AssignClassNumber(), 4);
  EXPECT_EQ(t.AssignClassNumber(), 5);
  EXPECT_THAT(t.scripts(), ElementsAre(5, 12, 3, 12, 12, 12));
  // Encode writes zero in place of the ignored first half of each of the six 4-byte records.
  EXPECT_EQ(t.Encode(), (Bytes{0, 0, 5, 0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0, 12, 0, 0, 0, 12, 0, 0, 0, 12, 0}));
}

TEST(ClassTable, AddsAtMost32ClassesPerCompile) {
  ClassTable t;
  t.LoadFromBytes({}, 7);
  // Starting from an empty table, new numbers start at 0. The thirty-third request is refused.
  for (int i = 0; i < 32; ++i) ASSERT_EQ(t.AssignClassNumber(), i);
  EXPECT_EQ(t.AssignClassNumber(), std::nullopt);
}

TEST(ClassTable, InvalidStandAloneFileIsAnError) {
  TempDir dir;
  WriteBytes(dir / "vocab.996", {0x86, 7});
  CompileMessages m;
  ClassTable t;
  EXPECT_FALSE(t.LoadClassTable(dir.path().string(), 1, m));
  EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Error]: Invalid SCI header in vocab.996!"));
  std::filesystem::remove(dir / "vocab.996");
  CompileMessages none;
  // A missing vocab.996 is not an error: the load succeeds with an empty table.
  EXPECT_TRUE(t.LoadClassTable(dir.path().string(), 1, none));  // no table: an empty one
  EXPECT_TRUE(t.scripts().empty());
}

TEST(GameTables, ClassAndSelectorTablesRoundTripThroughTheGame) {
  TempDir dir;
  GameBuilder b;
  // The game holds only vocab.997, on volume 1 with method 1, so LoadClassTable for script 4
  // starts empty and LoadSelectors reads through that entry.
  b.add(RtVocab, 997, test::Vocab997({"species", "superClass"}), 1, 1);
  b.write(dir.path());
  const std::string game = dir.path().string();
  CompileMessages m;
  ClassTable classes;
  SelectorTable selectors;
  ASSERT_TRUE(classes.LoadClassTable(game, 4, m));
  ASSERT_TRUE(selectors.LoadSelectors(game, m));
  classes.AssignClassNumber();
  classes.AssignClassNumber();
  selectors.AddSelector("init");
  classes.SaveClassTable(game, nullptr, m);
  selectors.SaveSelectors(game, nullptr, m);
  // Saving both tables into a game with a map and a volume reports nothing.
  EXPECT_TRUE(m.lines().empty());

  ClassTable classes2;
  SelectorTable selectors2;
  ASSERT_TRUE(classes2.LoadClassTable(game, 4, m));
  ASSERT_TRUE(selectors2.LoadSelectors(game, m));
  EXPECT_THAT(classes2.scripts(), ElementsAre(4, 4));
  EXPECT_THAT(selectors2.names(), ElementsAre("species", "superClass", "init"));
  // The reloaded table reuses script 4's first record before appending new ones.
  EXPECT_EQ(classes2.AssignClassNumber(), 0);
  // Compares the saved vocab.996 with what the first table encodes.
  EXPECT_EQ(LoadGameResource(game, RtVocab, 996).data, classes.Encode());
}

TEST(GameTables, WriteFailuresAreWarnings) {
  // Both saves fail here because there is no map or volume to write to.
  TempDir dir;  // no map, no volume
  CompileMessages m;
  ClassTable classes;
  classes.LoadFromBytes({}, 1);
  classes.AssignClassNumber();
  classes.SaveClassTable(dir.path().string(), nullptr, m);
  SelectorTable selectors;
  selectors.AddSelector("x");
  selectors.SaveSelectors(dir.path().string(), nullptr, m);
  EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Warning]: Unable to write file: vocab.996! File skipped.",
                                                  "[Warning]: Unable to write file: vocab.997! File skipped."));
  // These write failures are only warnings: the compile is not marked as failed.
  EXPECT_FALSE(m.failed());
}

TEST(GameTables, UnchangedTablesAreNotWritten) {
  TempDir dir;
  GameBuilder b;
  b.add(RtVocab, 999, {0}, 0, 1);
  b.write(dir.path());
  const Bytes mapBefore = b.mapBytes();
  CompileMessages m;
  ClassTable classes;
  // The class table gets no new numbers and the selector table gets no new names before they are
  // saved.
  classes.LoadFromBytes({}, 1);
  classes.SaveClassTable(dir.path().string(), nullptr, m);
  SelectorTable selectors;
  selectors.SaveSelectors(dir.path().string(), nullptr, m);
  // The map keeps its bytes and no message appears, which shows an unchanged table is never saved.
  EXPECT_EQ(ReadWholeFile(dir / b.mapFileName()), mapBefore);
  EXPECT_TRUE(m.lines().empty());
}

}  // namespace
}  // namespace kestrane
