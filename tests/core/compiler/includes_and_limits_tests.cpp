// Include files with their own names and lines, and the limits that end a compile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/archive/resource_types.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;

// Each test gets a new CompilerGame, so files written by one test do not affect another.
class Includes : public ::testing::Test {
 protected:
  test::CompilerGame game;
};

TEST_F(Includes, DefinesOfNestedIncludesAreSubstituted) {
  // MAX is defined as 10 before more.sh is included, and again as 99 after it.
  game.WriteText("defs.sh", "// game defines\n(define MAX 10)\n(include \"more.sh\")\n(define MAX 99)");
  game.WriteText("more.sh", "(define NAME {two words})\n");
  bool ok = false;
  auto c = game.Passes("(include \"defs.sh\")\n(script 3)\n(local a = MAX)", &ok);
  ASSERT_TRUE(ok);
  // The local gets 10 because the first definition of MAX wins over the later 99.
  EXPECT_EQ(c->variables.of(VarKind::Local)[0].value, 10);
  ASSERT_NE(c->defines.Find("NAME"), nullptr);
  EXPECT_EQ(*c->defines.Find("NAME"), "two words");
  // The count of 3 includes both definitions of MAX as well as NAME.
  EXPECT_EQ(c->defines.size(), 3u);  // stored once, in the declaring pass
}

// A compile that stops on an include file: the files written beside the source, then the one
// message.
struct IncludeFailure {
  const char* name;
  // Written into the game folder before compiling, in the order given.
  std::vector<std::pair<std::string, std::string>> files;  // name, text
  std::string source;
  std::string message;
};

class IncludeFailures : public Includes, public ::testing::WithParamInterface<IncludeFailure> {};

TEST_P(IncludeFailures, ReportTheirMessage) {
  for (const auto& [name, text] : GetParam().files) game.WriteText(name, text);
  // Each case must end with exactly its one message and nothing more.
  EXPECT_THAT(game.Messages(GetParam().source), ElementsAre(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, IncludeFailures,
    ::testing::Values(
        // Forms other than define and include are message 13, against the include file.
        IncludeFailure{"otherForm", {{"defs.sh", "(define A 1)\n(local x)\n"}}, "(script 3)\n(include \"defs.sh\")",
                       "[Error]: defs.sh(2): Invalid header segment."},
        IncludeFailure{"topLevelToken", {{"defs.sh", "\n\ndefine A 1"}}, "(script 3)\n(include \"defs.sh\")",
                       "[Error]: defs.sh(3): In bracket ('(') expected."},
        // A nested include restores the outer file's name and line, in an include file and in
        // the source.
        IncludeFailure{"nestedInInclude",
                       {{"a.sh", "(include \"b.sh\")\n\n(define X)"}, {"b.sh", "(define Y 2)\n"}},
                       "(script 3)\n(include \"a.sh\")", "[Error]: a.sh(3): Out bracket (')') expected."},
        IncludeFailure{"nestedInSource", {{"a.sh", "(include \"b.sh\")"}, {"b.sh", "(define Y 2)\n"}},
                       "(include \"a.sh\")\n(script 3)\n(bogus)", "[Error]: test.sc(3): Segment name expected."},
        IncludeFailure{"missingFile", {}, "(script 3)\n(include \"nope.sh\")",
                       "[Error]: Unable to open file: nope.sh for reading!"},
        IncludeFailure{"noClosingBracket", {{"a.sh", ""}}, "(script 3)\n(include \"a.sh\" x)",
                       "[Error]: test.sc(2): Out bracket (')') expected."},
        IncludeFailure{"includesItself", {{"loop.sh", "(include \"loop.sh\")"}}, "(script 3)\n(include \"loop.sh\")",
                       "[Error]: loop.sh(1): Include files nested more than 32 deep."},
        // An error inside a form that reads on (an overlong define name) still ends the
        // compile: the bad form after it is never reached.
        IncludeFailure{"errorInsideAForm",
                       {{"defs.sh", "(define " + std::string(3000, 'A') + " 5)\n(local x)\n"}},
                       "(script 3)\n(include \"defs.sh\")", "[Error]: defs.sh(1): Token longer than 2047 characters."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Includes, IncludeNamesAreFoundAlongThePathRegardlessOfCase) {
  // The file is written in upper case, while the source asks for "game.sh".
  game.WriteText("GAME.SH", "(define N 4)");
  bool ok = false;
  auto c = game.Passes("(include \"game.sh\")\n(script N)", &ok);
  ASSERT_TRUE(ok);
  // The script number is the value of the define from the included file.
  EXPECT_EQ(c->scriptNumber, 4);
}

TEST(CompilerLimits, MoreThan32NewClassesEndTheCompile) {
  test::CompilerGame game;
  std::string source = "(script 3)\n";
  // Each of the 33 classes is new, so the thirty-third goes over the limit of 32. The message has
  // no file or line.
  for (int i = 0; i < 33; ++i) source += "(class C" + std::to_string(i) + ")\n";
  EXPECT_THAT(game.Messages(source), ElementsAre("[Error]: Too many new classes in one compile (at most 32)."));
}

TEST(CompilerLimits, MoreThan64MethodsEndTheCompile) {
  // Every method name is already in vocab.997, so no selector needs adding and the 64-name
  // selector limit cannot be hit before the method limit.
  std::vector<std::string> names = {"species", "superClass", "-info-", "name"};
  std::string source = "(script 3)\n(class A\n";
  for (int i = 0; i < 65; ++i) {
    names.push_back("m" + std::to_string(i));
    source += "(method (m" + std::to_string(i) + "))";
  }
  source += ")";
  test::GameBuilder b;
  b.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1)
      .add(RtVocab, 997, test::Vocab997(names), 0, 1)
      .add(RtVocab, 999, test::KernelTable({"Load"}), 0, 1);
  test::CompilerGame game(b);
  EXPECT_THAT(game.Messages(source), ElementsAre("[Error]: test.sc(3): Too many methods in A (at most 64)."));
}

TEST(CompilerLimits, MoreThan64SynonymPairsEndTheCompile) {
  test::CompilerGame game;
  std::string source = "(script 3)\n(synonyms";
  for (int i = 0; i < 65; ++i) source += " 'look' = 'get'";
  source += ")";
  EXPECT_THAT(game.Messages(source), ElementsAre("[Error]: test.sc(2): Too many synonym pairs (at most 64)."));
}

TEST(CompilerLimits, TheStringBlockHoldsAtMost65528Bytes) {
  test::CompilerGame game;
  // Strings start at even offsets from 2 on: b starts at 65004.
  EXPECT_THAT(game.Messages("(script 3)\n(string a[65000]\n b[525])"),
              ElementsAre("[Error]: test.sc(3): The string block is full (at most 65528 bytes)."));
  bool ok = false;
  // b starts at 65004 and holds 524 bytes, ending at exactly 65528. The 525 bytes in the check
  // above go one byte over.
  game.Passes("(script 3)\n(string a[65000] b[524])", &ok);
  EXPECT_TRUE(ok);
}

TEST(CompilerLimits, LocalsFitTheirBlock) {
  test::CompilerGame game;
  EXPECT_THAT(game.Messages("(script 3)\n(local a[32760] b[4]\n c[2000000000])"),
              ElementsAre("[Error]: test.sc(3): Too many local variables (at most 32764)."));
}

TEST(CompilerLimits, OverlongTokenInASourceEndsTheCompile) {
  test::CompilerGame game;
  EXPECT_THAT(game.Messages("(script 3)\n(local " + std::string(3000, 'a') + ")"),
              ElementsAre("[Error]: test.sc(2): Token longer than 2047 characters."));
}

TEST(CompilerTables, MissingKernelNamesFailTheCountingPass) {
  test::GameBuilder noKernels;
  // The game has a word list but no vocab.999. The compile fails at once, and the message has no
  // file or line.
  noKernels.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1);
  test::CompilerGame withoutKernels(noKernels);
  EXPECT_THAT(withoutKernels.Messages("(script 1)"), ElementsAre("[Error]: Unable to load file: vocab.999!"));
}

// A game without a parser has no vocab.900: its scripts compile until a said word needs the
// word list, and then the compile fails naming it.
TEST(CompilerTables, TheWordListIsNeededOnlyBySaidWords) {
  test::GameBuilder noWords;
  noWords.add(RtVocab, 999, test::KernelTable({"Load"}), 0, 1);
  test::CompilerGame withoutWords(noWords);
  const std::string missing = "[Error]: Unable to open vocab.900 for reading!";
  struct Case {
    std::string source;
    std::vector<std::string> messages;
  };
  // A property holding a plain string compiles without messages. A said string or a synonyms form
  // needs the word list, and each of those fails with the same single message.
  for (const Case& t : std::vector<Case>{
           {"(script 1)\n(class A (properties x \"text\"))", {}},
           {"(script 1)\n(class A (properties x 'look'))", {missing}},
           {"(script 1)\n(synonyms 'look' = 'get')", {missing}},
       })
    EXPECT_EQ(withoutWords.Messages(t.source), t.messages) << t.source;
}

TEST(CompilerTables, KernelNamesInTheNulLayoutAreReadToo) {
  test::GameBuilder b;
  b.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1).add(RtVocab, 999, test::KernelNulNames({"Load", "Show"}), 0, 1);
  test::CompilerGame game(b);
  bool ok = false;
  auto c = game.Passes("(script 1)", &ok);
  ASSERT_TRUE(ok);
  // Kernel names stored in the NUL-separated layout are numbered by position just as in the table
  // layout, so "Show" is 1.
  EXPECT_EQ(c->kernels.FindKernel("Show"), 1);
  EXPECT_TRUE(c->selectors.names().empty());  // no vocab.997: an empty table
}

TEST(CompilerObjectFiles, UseReportsMissingAndOldObjectFiles) {
  test::CompilerGame game;
  EXPECT_THAT(game.Messages("(script 1)\n(use \"gone\")"), ElementsAre("[Error]: Unable to open file: gone.sco for reading!"));
  ObjectFile file;
  Bytes bytes = EncodeObjectFile(file);
  // Setting byte 4 of an encoded empty object file to 2 makes its version read as 1.2.0, which is
  // reported as a mismatch in two messages.
  bytes[4] = 2;
  game.WriteText("old.sco", std::string(bytes.begin(), bytes.end()));
  EXPECT_THAT(game.Messages("(script 1)\n(use \"old\")"),
              ElementsAre("[Error]: Incorrect object version in old.sco!", "[Error]: Wanted 1.0.0 got 1.2.0!"));
}

}  // namespace
}  // namespace kestrane
