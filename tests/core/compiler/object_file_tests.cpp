/*
 * Checks that EncodeObjectFile and ParseObjectFile agree, using the one Sample file in every test.
 * ParseObjectFile takes the bytes, a file name used only in its messages, a flag that limits it to
 * the header, and a CompileMessages sink that collects each error as a line. It returns an empty
 * result on failure. ReadObjectFile adds a search over a list of directories.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/scripts/compiler/object_file.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;

// Two publics, a class with two properties and one method, and four variables, two of them with
// empty names; the 0xFFFF value checks that a full 16-bit word survives the round trip.
ObjectFile Sample() {
  ObjectFile f;
  f.scriptNumber = 255;
  f.publics = {{0, "Print"}, {5, "Door"}};
  ObjectFileClass c;
  c.name = "Door";
  c.species = 7;
  c.superClass = -1;
  c.propertySelectors = {4, 9};
  c.propertyValues = {1, 0xFFFF};
  c.methodSelectors = {12};
  f.classes = {c};
  f.variables = {"ego", "arr", "", ""};
  return f;
}

TEST(ObjectFile, WritesTheHeaderAndSectionsItsReaderReads) {
  const Bytes bytes = EncodeObjectFile(Sample());
  ASSERT_GE(bytes.size(), 22u);
  // Bytes 3 to 5 hold the version (the version test sets byte 5 to get 1.0.1), bytes 8 and 9 hold
  // the script number 255 as a little-endian word, and bytes 10 and 11 hold the public count 2.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), (Bytes{'S', 'C', 'O', 1, 0, 0, 0, 0, 255, 0, 2, 0}));
  EXPECT_EQ(Le16(bytes.data() + 12), 22);  // the publics follow the header
  // First public: number 0, name length 6 with its NUL.
  EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.begin() + 32), (Bytes{0, 0, 6, 0, 'P', 'r', 'i', 'n', 't', 0}));

  CompileMessages m;
  auto read = ParseObjectFile(bytes, "x.sco", false, m);
  ASSERT_TRUE(read);
  EXPECT_TRUE(m.lines().empty());
  EXPECT_EQ(read->scriptNumber, 255);
  ASSERT_EQ(read->publics.size(), 2u);
  EXPECT_EQ(read->publics[1].name, "Door");
  EXPECT_EQ(read->publics[1].number, 5);
  ASSERT_EQ(read->classes.size(), 1u);
  EXPECT_EQ(read->classes[0].superClass, -1);
  EXPECT_EQ(read->classes[0].species, 7);
  EXPECT_THAT(read->classes[0].propertySelectors, ElementsAre(4, 9));
  EXPECT_THAT(read->classes[0].propertyValues, ElementsAre(1, 0xFFFF));
  EXPECT_THAT(read->classes[0].methodSelectors, ElementsAre(12));
  EXPECT_THAT(read->variables, ElementsAre("ego", "arr", "", ""));
}

TEST(ObjectFile, HeaderOnlyReadTakesTheCounts) {
  Bytes bytes = EncodeObjectFile(Sample());
  bytes.resize(22);  // sections cut away: a header-only read does not look at them
  CompileMessages m;
  auto read = ParseObjectFile(bytes, "x.sco", true, m);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->publicCount, 2);
  EXPECT_EQ(read->classCount, 1);
  EXPECT_EQ(read->variableCount, 4);
  EXPECT_TRUE(read->publics.empty());
  // The header-only read above added no line, so after this full read of the cut bytes the sink
  // holds only the damage message.
  EXPECT_FALSE(ParseObjectFile(bytes, "x.sco", false, m));
  EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Error]: Damaged object file x.sco!"));
}

TEST(ObjectFile, WrongVersionGivesBothMessages) {
  Bytes bytes = EncodeObjectFile(Sample());
  // Byte 5 is the last part of the version, so the file now reads as 1.0.1.
  bytes[5] = 1;
  CompileMessages m;
  EXPECT_FALSE(ParseObjectFile(bytes, "main.sco", true, m));
  EXPECT_THAT(test::Texts(m.lines()),
              ElementsAre("[Error]: Incorrect object version in main.sco!", "[Error]: Wanted 1.0.0 got 1.0.1!"));
}

TEST(ObjectFile, BadSignatureOrShortHeaderIsInvalid) {
  Bytes bytes = EncodeObjectFile(Sample());
  bytes[0] = 's';
  Bytes shortHeader = EncodeObjectFile(Sample());
  // One byte short of the 22-byte header; this, the lowercase signature and the empty input each
  // give the same single message in a fresh sink.
  shortHeader.resize(21);
  for (const Bytes& bad : {bytes, shortHeader, Bytes{}}) {
    CompileMessages m;
    EXPECT_FALSE(ParseObjectFile(bad, "a.sco", true, m));
    EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Error]: Invalid object header in a.sco!"));
  }
}

TEST(ObjectFile, NamesRunningPastTheEndAreDamage) {
  Bytes bytes = EncodeObjectFile(Sample());
  SetLe16(bytes.data() + 24, 0xFFF0);  // the first public's name length
  CompileMessages m;
  // Offset 24 is the length word after the first public's number word; 0xFFF0 runs far past the
  // end, so the full read fails with the damage message.
  EXPECT_FALSE(ParseObjectFile(bytes, "a.sco", false, m));
  EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Error]: Damaged object file a.sco!"));
}

TEST(ObjectFile, ReadFromTheObjectPath) {
  test::CompilerGame game;
  game.WriteObject("Main.sco", Sample());
  CompileMessages m;
  // The first directory does not exist and is passed over; the name is given without its
  // extension, and .sco is added, as the message for missing shows.
  auto read = ReadObjectFile({"/nonexistent", game.path()}, "Main", false, m);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->classes[0].name, "Door");
  // The name is found regardless of case, as DOS games ship them.
  EXPECT_TRUE(ReadObjectFile({game.path()}, "MAIN", true, m));
  EXPECT_FALSE(ReadObjectFile({game.path()}, "missing", true, m));
  // The sink is shared by all three reads and holds one line, so the two successful reads added
  // none.
  EXPECT_THAT(test::Texts(m.lines()), ElementsAre("[Error]: Unable to open file: missing.sco for reading!"));
}

}  // namespace
}  // namespace kestrane
