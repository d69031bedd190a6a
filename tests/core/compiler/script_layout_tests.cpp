// The layout pass: block order and sizes, object blocks word for word, exports with and
// without a `publics` form, the resolution of code and property words, the relocation block
// and the limits of the 16-bit fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/script_layout.h"
#include "core/scripts/compiler/script_output.h"
#include "support/generated_script.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The words of `bytes` from `from`, `count` of them.
std::vector<int> Words(const Bytes& bytes, size_t from, size_t count) {
  // Reads little-endian words and stops early when the bytes run out, so the result may hold fewer
  // than count words and the comparison then fails instead of reading past the end.
  std::vector<int> out;
  for (size_t i = 0; i < count && from + 2 * i + 2 <= bytes.size(); ++i) out.push_back(Le16(bytes.data() + from + 2 * i));
  return out;
}

// One block header as Blocks found it: the type word, the block's byte offset in the resource and
// its size word, which counts the 4-byte header too (a code block holding 3 bytes has size 8).
struct BlockInfo {
  int type;
  int offset;
  int size;
};

// The block headers up to the end word.
std::vector<BlockInfo> Blocks(const Bytes& r) {
  std::vector<BlockInfo> out;
  // Walks from header to header until a zero type word, such as the end word after the relocation
  // block, or until fewer than 4 bytes remain.
  for (size_t pos = 0; pos + 4 <= r.size() && Le16(r.data() + pos) != 0;) {
    const int size = Le16(r.data() + pos + 2);
    out.push_back({Le16(r.data() + pos), int(pos), size});
    // A zero size would leave pos where it is and loop forever, so the walk stops there.
    if (size == 0) break;
    pos += size_t(size);
  }
  return out;
}

std::vector<int> Types(const Bytes& r) {
  std::vector<int> out;
  for (const auto& b : Blocks(r)) out.push_back(b.type);
  return out;
}

// Returns the first block of that type; when there is none, it records a test failure and returns
// offset and size 0 so the test can go on to its other checks.
BlockInfo Find(const Bytes& r, int type) {
  for (const auto& b : Blocks(r))
    if (b.type == type) return b;
  ADD_FAILURE() << "no block of type " << type;
  return {type, 0, 0};
}

// A game whose object path holds base.sco with class Obj (species 3, one property x = 7).
class LayoutTest : public ::testing::Test {
 protected:
  // Obj from base.sco takes classes[0] of a compilation that uses it, so a script's own classes
  // start at index 1 in the tests below.
  LayoutTest() {
    game.WriteObject("base.sco", test::OneClassObject(255, "Obj", 3, {4}, {7}));
  }

  // Runs the passes before layout and fails the test, showing the first message, if they did not
  // succeed; the Compilation is returned so tests can change its code, offsets and references
  // before calling LayoutScript.
  std::unique_ptr<Compilation> Compile(const std::string& source) {
    bool ok = false;
    auto c = game.Passes(source, &ok);
    EXPECT_TRUE(ok) << (c->messages.lines().empty() ? "" : c->messages.lines()[0].text);
    return c;
  }

  // For cases that layout must refuse: expects no result and returns the message texts collected
  // in the compilation.
  std::vector<std::string> LayoutMessages(Compilation& c) {
    EXPECT_FALSE(LayoutScript(c).has_value());
    return test::Texts(c.messages.lines());
  }

  test::CompilerGame game;
};

TEST_F(LayoutTest, OnePublicInstanceGetsAnExportsBlockOfSizeTen) {
  auto c = Compile("(script 5)\n(use \"base\")\n(instance public door of Obj)\n");
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const Bytes& r = layout->resource;
  EXPECT_THAT(Types(r), ElementsAre(kBlockExports, kBlockObject, kBlockStrings, kBlockRelocation));
  const int address = c->instances[0].blockPosition + 12;
  EXPECT_EQ(c->instances[0].blockPosition, 10);
  // Exports block: type 7, size 10 (4 header bytes, the count, one address and a zero word), count
  // 1, then door's address, 12 bytes into its object block, which starts right after it at 10.
  EXPECT_THAT(Words(r, 0, 5), ElementsAre(7, 10, 1, address, 0));
  ASSERT_EQ(layout->publicsTable.size(), 1u);
  EXPECT_EQ(layout->publicsTable[0].name, "door");
  EXPECT_EQ(layout->publicsTable[0].number, 0);
}

TEST_F(LayoutTest, PublicsFormOrdersTheSlotsAndLeavesUnknownNamesZero) {
  auto c = Compile(
      "(script 5)\n(use \"base\")\n(publics Foo Bar)\n(instance Foo of Obj)\n(instance public Bar of Obj)\n");
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const int bar = c->instances[1].blockPosition + 12;
  // Slots follow the publics form: Foo is not public, so slot 0 stays 0 and Bar takes slot 1; two
  // slots make the block 12 bytes, and publicsTable lists only Bar, with its slot number.
  EXPECT_THAT(Words(layout->resource, 0, 6), ElementsAre(7, 12, 2, 0, bar, 0));
  ASSERT_EQ(layout->publicsTable.size(), 1u);
  EXPECT_EQ(layout->publicsTable[0].number, 1);
}

TEST_F(LayoutTest, WithoutAPublicsFormClassesThenInstancesThenProcedures) {
  auto c = Compile(
      "(script 5)\n(use \"base\")\n(procedure public (go))\n(instance public b of Obj)\n"
      "(class public A of Obj)\n");
  // Forty bytes of code and an offset of 30 make the procedure's export codeBase + 30, codeBase
  // being the first byte after the code block's header; classes[1] is A because Obj is classes[0].
  c->code = Bytes(40, 0);
  c->procedures[0].codeOffset = 30;
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const Bytes& r = layout->resource;
  const int codeBase = Find(r, kBlockCode).offset + 4;
  EXPECT_THAT(Words(r, 4, 4), ElementsAre(3, c->classes[1].blockPosition + 12, c->instances[0].blockPosition + 12,
                                          codeBase + 30));
  std::vector<std::string> names;
  for (const auto& e : layout->publicsTable) names.push_back(e.name + "=" + std::to_string(e.number));
  EXPECT_THAT(names, ElementsAre("A=0", "b=1", "go=2"));
}

TEST_F(LayoutTest, MorePublicsThanThePublicsFormNamesIsMessage75) {
  auto c = Compile("(script 5)\n(use \"base\")\n(publics a)\n(instance public a of Obj)\n(instance public b of Obj)\n");
  EXPECT_THAT(LayoutMessages(*c), ElementsAre(testing::HasSubstr("Not all publics prototyped!")));
}

TEST_F(LayoutTest, LocalsBlockHasOneWordPerSlotAndTwoZeroBytes) {
  auto none = Compile("(script 5)\n(procedure (p))\n");
  auto layout = LayoutScript(*none);
  ASSERT_TRUE(layout);
  for (const auto& b : Blocks(layout->resource)) EXPECT_NE(b.type, kBlockLocals);

  auto three = Compile("(script 5)\n(local a = 1 b c = 3)\n");
  layout = LayoutScript(*three);
  ASSERT_TRUE(layout);
  const BlockInfo locals = Find(layout->resource, kBlockLocals);
  // Type 10, size 12 = 4 header bytes + three words + two zero bytes, then the values 1, 0 (b has
  // no initializer) and 3.
  EXPECT_THAT(Words(layout->resource, size_t(locals.offset), 6), ElementsAre(10, 12, 1, 0, 3, 0));
}

TEST_F(LayoutTest, ClassWithTwoPropertiesAndOneMethodWordForWord) {
  auto c = Compile("(script 5)\n(class Foo (properties a 1 b 2) (method (init)))\n");
  c->code = Bytes(20, 0x55);
  // A method offset of 10 becomes 60 in the class block: the code block starts at 46 and its data
  // 4 bytes later.
  c->classes[0].methodOffsets = {10};
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const Bytes& r = layout->resource;
  // Class block at 0 (46 bytes), code at 46 (26), strings "Foo" at 72 (10), relocation at 82.
  EXPECT_THAT(Words(r, 0, 23), ElementsAreArray({6, 46, 0x1234, 0, 26, 6, 0, 0xFFFF, 0x8000, 76, 1, 2,  // values
                                                 0, 1, 2, 3, 4, 5,                                     // selectors
                                                 1, 6, 0, 60, 0}));
  // Twenty code bytes take two zero bytes to reach 22, and the header makes 26.
  EXPECT_THAT(Words(r, 46, 2), ElementsAre(kBlockCode, 26));
  EXPECT_THAT(Words(r, 72, 2), ElementsAre(kBlockStrings, 10));
  // The word at byte 18 of the class block holds 76, where Foo begins, and the relocation block
  // lists 18, the position of that word.
  EXPECT_EQ(std::string(r.begin() + 76, r.begin() + 80), std::string("Foo\0", 4));
  // Relocation block: type, size 10, one entry (18) and a zero word, then the end word, giving 82
  // + 10 + 2 = 94 bytes.
  EXPECT_THAT(Words(r, 82, 6), ElementsAre(kBlockRelocation, 10, 1, 18, 0, kBlockEnd));
  EXPECT_EQ(r.size(), 94u);
  EXPECT_EQ(c->classes[0].blockPosition, 0);
}

TEST_F(LayoutTest, DataBlocksEndInOneOrTwoZeroBytesAndComeInOrder) {
  auto c = Compile(
      "(script 5)\n(preload text)\n(string s = \"abc\")\n(local v)\n(synonyms 'get' = 'look')\n"
      "(class K (properties x 0))\n(instance i of K (properties x 'look'))\n");
  c->code = Bytes(3, 0x11);
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const Bytes& r = layout->resource;
  EXPECT_THAT(Types(r), ElementsAre(kBlockClass, kBlockObject, kBlockCode, kBlockSaid, kBlockStrings, kBlockPreloadText,
                                    kBlockLocals, kBlockSynonyms, kBlockRelocation));
  EXPECT_EQ(Find(r, kBlockCode).size, 8);  // 3 bytes of code, 1 zero byte
  // Said data plus the 4-byte header and at least one zero byte, rounded down to even: 5 bytes
  // give (5 + 6) & ~1 = 10, and 4 bytes also give 10, with two zero bytes.
  EXPECT_EQ(Find(r, kBlockSaid).size, int(c->saidBlock.size() + 6) & ~1);
  // The preload text block here is only its header.
  EXPECT_EQ(Find(r, kBlockPreloadText).size, 4);
  const BlockInfo synonyms = Find(r, kBlockSynonyms);
  EXPECT_THAT(Words(r, size_t(synonyms.offset), 6), ElementsAre(3, 12, 2, 1, 0, 0xFFFF));
  // The resource closes with a zero end word.
  EXPECT_EQ(Words(r, r.size() - 2, 1), std::vector<int>{0});
}

TEST_F(LayoutTest, CodeReferencesBecomeDistancesFromTheEndOfTheOperand) {
  auto c = Compile(
      "(script 5)\n(use \"base\")\n(class K of Obj)\n(instance i of Obj)\n(procedure (p))\n"
      "(string s = \"hello\")\n");
  c->code = Bytes(32, 0);
  c->procedures[0].codeOffset = 24;
  SetLe16(c->code.data() + 1, 2);  // string word: offset 2 in the string block
  c->codeReferences = {{CodeReference::Kind::String, 1, 0},
                       {CodeReference::Kind::Procedure, 5, 0},
                       {CodeReference::Kind::Instance, 9, 0},
                       {CodeReference::Kind::Class, 13, 1}};
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const Bytes& r = layout->resource;
  const int code = Find(r, kBlockCode).offset + 4;
  const int strings = Find(r, kBlockStrings).offset + 4;
  // Each operand becomes its target minus the address just past it, compared as uint16_t so a
  // backward distance wraps: the string word at 1 held 2, its offset in the string block, so the
  // target is strings + 2 and the base is code + 3.
  EXPECT_EQ(Le16(r.data() + code + 1), uint16_t(strings + 2 - (code + 3)));
  EXPECT_EQ(Le16(r.data() + code + 5), uint16_t(code + 24 - (code + 8)));  // from the end of "call"
  // The instance and class operands, at 9 and 13, measure from code + 11 and code + 15; the class
  // reference's last field 1 picks classes[1], this script's K.
  EXPECT_EQ(Le16(r.data() + code + 9), uint16_t(c->instances[0].blockPosition + 12 - (code + 11)));
  EXPECT_EQ(Le16(r.data() + code + 13), uint16_t(c->classes[1].blockPosition + 12 - (code + 15)));
  // Code words are relative: only the object names are relocated.
  const BlockInfo relocation = Find(r, kBlockRelocation);
  // Count 2, then the name words at offset 18 of K's and i's blocks, then a zero word.
  EXPECT_THAT(Words(r, size_t(relocation.offset) + 4, 4),
              ElementsAre(2, c->classes[1].blockPosition + 18, c->instances[0].blockPosition + 18, 0));
}

TEST_F(LayoutTest, ReferencesToNothingOfThisScriptAreRefused) {
  // Each case is refused on its own: a class with no block here, procedure index 3 and instance
  // index -1 with no such member, and a string operand at 7 whose second byte would be byte 8 of
  // 8-byte code.
  const CodeReference cases[] = {
      {CodeReference::Kind::Class, 0, 0},      // Obj comes from base.sco: it has no block here
      {CodeReference::Kind::Procedure, 0, 3},  // no such procedure
      {CodeReference::Kind::Instance, 0, -1},
      {CodeReference::Kind::String, 7, 0},     // operand beyond the code
  };
  for (const auto& reference : cases) {
    auto c = Compile("(script 5)\n(use \"base\")\n(instance i of Obj)\n");
    c->code = Bytes(8, 0);
    c->codeReferences = {reference};
    EXPECT_THAT(LayoutMessages(*c), ElementsAre(testing::HasSubstr("Unresolvable code reference")));
  }
}

TEST_F(LayoutTest, PropertyValuesAreRelocatedAfterTheNamesByTheirKind) {
  auto c = Compile(
      "(script 5)\n(local v w)\n(class K (properties t \"hi\" l @w n 9))\n(instance i of K (properties t 'look'))\n");
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout);
  const Bytes& r = layout->resource;
  const int k = c->classes[0].blockPosition, i = c->instances[0].blockPosition;
  const int strings = Find(r, kBlockStrings).offset + 4;
  const int said = Find(r, kBlockSaid).offset + 4;
  const int locals = Find(r, kBlockLocals).offset + 4;
  // K: t = "hi" (after "K\0i\0" in the string block), l = @w (2); i: t = the said spec at 0.
  EXPECT_THAT(Words(r, size_t(k) + 20, 3), ElementsAre(strings + 4, locals + 2, 9));
  EXPECT_THAT(Words(r, size_t(i) + 20, 3), ElementsAre(said, locals + 2, 9));
  const BlockInfo relocation = Find(r, kBlockRelocation);
  // Names first; the instance's inherited locals value keeps its place, its new value comes last.
  EXPECT_THAT(Words(r, size_t(relocation.offset) + 4, 7),
              ElementsAre(6, k + 18, i + 18, k + 20, k + 22, i + 22, i + 20));
  // The name words hold the addresses of the object names in the string block.
  EXPECT_EQ(Le16(r.data() + k + 18), strings);      // "K"
  EXPECT_EQ(Le16(r.data() + i + 18), strings + 2);  // "i"
}

TEST_F(LayoutTest, MoreThan512PropertyValuesAreRelocated) {
  std::string properties;
  for (int i = 0; i < 60; ++i) properties += " p" + std::to_string(i) + " s";
  std::string source = "(script 5)\n(string s = \"x\")\n(class A (properties" + properties + "))\n";
  for (int i = 0; i < 9; ++i) source += "(instance i" + std::to_string(i) + " of A (properties" + properties + "))\n";
  auto c = Compile(source);
  auto layout = LayoutScript(*c);
  ASSERT_TRUE(layout) << (c->messages.lines().empty() ? "" : c->messages.lines().back().text);
  const Bytes& r = layout->resource;
  // Ten names and sixty string values in each of the ten objects, each value pointing at "x".
  const BlockInfo relocation = Find(r, kBlockRelocation);
  // Ten objects (class A and nine instances), each with one name and sixty string values, give 10
  // × 61 = 610 entries, past 512.
  ASSERT_EQ(Le16(r.data() + relocation.offset + 4), 610);
  const int strings = Find(r, kBlockStrings).offset + 4;
  // The last entry is the address of a property word, which must hold the address of s in the
  // string block.
  const int lastValue = Le16(r.data() + relocation.offset + 4 + 2 * 610);
  EXPECT_EQ(Le16(r.data() + lastValue), strings + c->namedStrings[0].offset);
}

// `lines` lines of procedures full of statements, as the busy part of a room script has them.
std::string DenseRoomScript(int lines) {
  // n counts the lines written: four opening lines, then for each procedure a header, up to 30
  // statements from the dialect helper and a return line, until the count reaches lines; the test
  // asserts the exact total.
  const test::Dialect sc{false};
  std::string s = "(script 5)\n(local a b c d arr[10])\n(class Thing0 (properties prop0 0 prop1 0)\n"
                  " (method (doit p q) (= prop0 p) (= prop1 q)))\n";
  for (int n = 4, proc = 0; n < lines; ++proc) {
    s += "(procedure (P" + std::to_string(proc) + " p q) (var t, u)\n";
    for (int i = 0; i < 30 && ++n < lines - 1; ++i) s += sc.code(proc * 30 + i) + "\n";
    s += "  (return (+ t u)))\n";
    n += 2;
  }
  return s;
}

// A room script of 3,000 lines has more code than the old fixed 16,383-byte block held; it
// compiles and saves whole.
TEST(LargeScripts, ARoomScriptOf3000LinesCompilesAndSaves) {
  test::CompilerGame game;
  const std::string source = DenseRoomScript(3000);
  ASSERT_EQ(std::count(source.begin(), source.end(), '\n'), 3000);
  game.WriteText("rm005.sc", source);
  CompileRequest request;
  request.source = game.file("rm005.sc");
  request.paths = game.Paths();
  const auto result = CompileScriptFile(request);
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages.back().text);
  const Bytes script = LoadGameResource(game.path(), RtScript, 5).data;
  const BlockInfo code = Find(script, kBlockCode);
  // The size counts the 4-byte header, so this means more than 16,383 bytes of code.
  EXPECT_GT(code.size, 16383 + 4);
  EXPECT_EQ(Types(script).back(), kBlockRelocation);
  // The whole saved resource stays within the limit that layout enforces.
  EXPECT_LE(script.size(), kMaxScriptResource);
}

TEST_F(LayoutTest, UndefinedAsmLabelIsMessage73) {
  auto c = Compile("(script 5)\n(procedure (p))\n");
  c->code = Bytes(6, 0);
  // A label with no position and one use site in test.sc must make layout fail.
  c->labels.push_back({"there", std::nullopt, {{1, 2, "test.sc"}}});
  EXPECT_THAT(LayoutMessages(*c), ElementsAre(testing::HasSubstr("Label name (\"there\") not defined!")));
}

TEST_F(LayoutTest, AResourceBeyond65535BytesIsRefused) {
  auto c = Compile("(script 5)\n(local a)\n");
  c->code = Bytes(16383, 0);
  c->variables.Add(VarKind::Local, "", 0, 25000 - 1);  // 25,000 slots with `a`
  // The locals alone take 50,000 bytes; with the code added, the reported total of 66396 is over
  // the 16-bit limit.
  EXPECT_THAT(LayoutMessages(*c),
              ElementsAre(testing::HasSubstr("The script resource is too large (66396 bytes, at most 65535).")));
}

TEST_F(LayoutTest, MoreRelocationsThanTheBlockCanCountAreRefused) {
  auto c = Compile("(script 5)\n(class K (properties a \"x\"))\n");
  ObjectRecord& k = c->classes[0];
  k.propertySelectors.resize(32800, 4);
  k.propertyValues.resize(32800, 0);
  // With K's name word and the string value that a has in the source, these 32,799 extra string
  // references give the 32,801 reported.
  for (int p = 1; p < 32800; ++p) c->propertyReferences.push_back({PropertyReference::Kind::String, 0, p, false});
  EXPECT_THAT(LayoutMessages(*c), ElementsAre(testing::HasSubstr("Too many relocated words (32801, at most 32763).")));
}

}  // namespace
}  // namespace kestrane
