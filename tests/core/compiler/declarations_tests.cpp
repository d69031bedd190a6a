// What the declarations put into the symbol tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/archive/resource_types.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using Kind = PropertyReference::Kind;

// Each entry's name in table order. Array slots after an array's first have empty names, as b[3]
// shows in the locals test.
std::vector<std::string> Names(const std::vector<Variable>& table) {
  std::vector<std::string> out;
  for (const auto& v : table) out.push_back(v.name);
  return out;
}
// Each entry's value as stored, so negative numbers show as their 16-bit pattern: -1 reads back as
// 0xFFFF.
std::vector<int> Values(const std::vector<Variable>& table) {
  std::vector<int> out;
  for (const auto& v : table) out.push_back(v.value);
  return out;
}

// Declarations in the default CompilerGame, with bodies passed over by its SkippingBodies, so only
// what the declarations record is checked.
class Declarations : public ::testing::Test {
 protected:
  std::unique_ptr<Compilation> Passes(const std::string& source) {
    // `ok` starts false so the check fails unless Passes reports success. On failure the first
    // message line is printed, or nothing if there is none.
    bool ok = false;
    auto c = game.Passes(source, &ok);
    EXPECT_TRUE(ok) << (c->messages.lines().empty() ? "" : c->messages.lines()[0].text);
    return c;
  }
  test::CompilerGame game;
};

// Trace: a takes slot 0; b[3] takes 1..3, with (1 2) filling two slots and the third left 0; c =
// $10 is hex, so 16, at slot 4; d is 0; e = -1 on the next line is stored as 0xFFFF. The Find("c")
// check confirms that b's array pushed c to index 4.
TEST_F(Declarations, LocalsTakeTheirArraySizesAndValues) {
  auto c = Passes("(script 7)\n(local a b[3] = (1 2) c = $10 d\n e = -1)");
  EXPECT_EQ(c->scriptNumber, 7);
  const auto& locals = c->variables.of(VarKind::Local);
  EXPECT_THAT(Names(locals), ElementsAre("a", "b", "", "", "c", "d", "e"));
  EXPECT_THAT(Values(locals), ElementsAre(0, 1, 2, 0, 16, 0, 0xFFFF));
  EXPECT_EQ(c->variables.Find("c"), (VarRef{VarKind::Local, 4}));
  EXPECT_TRUE(c->variables.of(VarKind::Global).empty());
}

// For script 0 the same local form fills the global table instead, so score is global 1 and no
// locals exist.
TEST_F(Declarations, ScriptZeroCompilesItsLocalsAsGlobals) {
  auto c = Passes("(script 0)\n(local ego score = 3)");
  EXPECT_THAT(Names(c->variables.of(VarKind::Global)), ElementsAre("ego", "score"));
  EXPECT_TRUE(c->variables.of(VarKind::Local).empty());
  EXPECT_EQ(c->variables.Find("score"), (VarRef{VarKind::Global, 1}));
}

// main.sco's variable names become the globals by position: the empty name at 2 still takes a
// slot, so score is global 3. Its two publics become externals carrying their export numbers and
// script 0.
TEST_F(Declarations, GlobalsComeFromScriptZerosObjectFileAndAreLookedUpFirst) {
  ObjectFile main;
  main.scriptNumber = 0;
  main.variables = {"ego", "list", "", "score"};
  main.publics = {{3, "Print"}, {7, "Main"}};
  game.WriteObject("main.sco", main);
  auto c = Passes("(script 5)\n(use \"main\")\n(local here)");
  EXPECT_EQ(c->variables.Find("score"), (VarRef{VarKind::Global, 3}));
  EXPECT_EQ(c->variables.Find("here"), (VarRef{VarKind::Local, 0}));
  // The reserved names local, global, temp and paramTotal each resolve to slot 0 of their own
  // kind, whether or not that table has entries.
  EXPECT_EQ(c->variables.Find("local"), (VarRef{VarKind::Local, 0}));
  EXPECT_EQ(c->variables.Find("global"), (VarRef{VarKind::Global, 0}));
  EXPECT_EQ(c->variables.Find("temp"), (VarRef{VarKind::Temp, 0}));
  EXPECT_EQ(c->variables.Find("paramTotal"), (VarRef{VarKind::Param, 0}));
  EXPECT_EQ(c->variables.Find("nothing"), std::nullopt);
  ASSERT_EQ(c->externals.size(), 2u);
  EXPECT_EQ(c->externals[1].name, "Main");
  EXPECT_EQ(c->externals[1].exportNumber, 7);
  EXPECT_EQ(c->externals[1].scriptNumber, 0);
  EXPECT_EQ(c->usedPublicCount, 2);
  // A local may not take a global's name.
  EXPECT_THAT(game.Messages("(script 5)\n(use \"main\")\n(local ego)"),
              ElementsAre("[Error]: test.sc(3): Variable name \"ego\" already defined. You must use another."));
}

// Trace of the rule below: "Foo\0" ends at 4, so s starts at 6. "abc\0" ends at 10, so t starts at
// 12. t's four reserved bytes end at 16, so u starts at 18. u is "x" followed by the codes 65 and
// 66, stored as 'A' and 'B', plus its NUL; it ends at 22, so v starts at 24. v's three zero bytes
// end the block at length 27.
TEST_F(Declarations, NamedStringsNeverOverlap) {
  auto c = Passes("(script 1)\n(class Foo)\n(string s = \"abc\" t[4] = \"de\" u = (\"x\" 65 66) v[3])");
  ASSERT_EQ(c->namedStrings.size(), 4u);
  // "Foo" and its NUL take 0..3; each string starts at the block's length + 2 rounded down to
  // even and the block then ends where the string ends.
  EXPECT_EQ(c->namedStrings[0].offset, 6);
  EXPECT_EQ(c->namedStrings[1].offset, 12);
  EXPECT_EQ(c->namedStrings[2].offset, 18);
  EXPECT_EQ(c->namedStrings[3].offset, 24);
  const Bytes expected = {'F', 'o', 'o', 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 'd', 'e', 0, 0,
                          0, 0, 'x', 'A', 'B', 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(c->stringBlock, expected);
}

// MAX is written in braces and still substitutes as 3. Both defines come before the script form
// and apply to it and to the locals. Compare M11DefineNotYetActive, where a define placed after
// (script 1) is not accepted as a local's size.
TEST_F(Declarations, DefinesAreSubstitutedFromTheCompilingPassOn) {
  auto c = Passes("(define NUM 12)\n(define MAX {3})\n(script NUM)\n(local a = MAX b[2] = (MAX NUM))");
  EXPECT_EQ(c->scriptNumber, 12);
  EXPECT_THAT(Values(c->variables.of(VarKind::Local)), ElementsAre(3, 3, 12));
  EXPECT_EQ(c->defines.size(), 2u);
}

// New selectors follow the four standard ones in the order first met: x 4, y 5, z 6 from the
// properties, then init 7 and doit 8 from the methods. B copies A's x value 1, overrides y with 7
// and adds z 3. D's methods keep their declared order, doit then init, giving selectors 8 and 7.
TEST_F(Declarations, ClassesInheritAndExtendTheirSuperclassesProperties) {
  auto c = Passes(
      "(script 3)\n"
      "(class A (properties x 1 y 2))\n"
      "(class B of A (properties y 7 z 3)\n (method (init a, b) (= x 1)))\n"
      "(class C of B)\n"
      "(class public D (method (doit)) (method (init)))");
  ASSERT_EQ(c->classes.size(), 4u);
  EXPECT_THAT(c->selectors.names(), ElementsAre("species", "superClass", "-info-", "name", "x", "y", "z", "init", "doit"));
  const ObjectRecord& a = c->classes[0];
  const ObjectRecord& b = c->classes[1];
  const ObjectRecord& cc = c->classes[2];
  const ObjectRecord& d = c->classes[3];
  EXPECT_EQ(a.species, 0);
  EXPECT_EQ(a.superClass, -1);
  EXPECT_EQ(b.species, 1);
  EXPECT_EQ(b.superClass, 0);
  EXPECT_THAT(b.propertySelectors, ElementsAre(4, 5, 6));
  EXPECT_THAT(b.propertyValues, ElementsAre(1, 7, 3));
  EXPECT_THAT(b.methodSelectors, ElementsAre(7));
  // A class without a properties part has its superclass's properties.
  EXPECT_THAT(cc.propertySelectors, ElementsAre(4, 5, 6));
  EXPECT_THAT(cc.propertyValues, ElementsAre(1, 7, 3));
  EXPECT_EQ(cc.superClass, 1);
  EXPECT_TRUE(d.isPublic);
  EXPECT_FALSE(a.isPublic);
  EXPECT_THAT(d.methodSelectors, ElementsAre(8, 7));
  // Three bodies are met, in source order: B's init, then D's doit and init. They get offsets 10,
  // 20 and 30, the values the skipping body compiler's calls produce. Param 0 has no name, and the
  // comma between a and b yields no name of its own.
  ASSERT_EQ(game.bodies.calls.size(), 3u);
  EXPECT_THAT(game.bodies.calls[0].params, ElementsAre("", "a", "b"));
  EXPECT_EQ(game.bodies.calls[0].context.kind, BodyContext::Kind::Method);
  EXPECT_EQ(game.bodies.calls[0].context.objectIndex, 1);
  EXPECT_FALSE(game.bodies.calls[0].context.instance);
  EXPECT_THAT(b.methodOffsets, ElementsAre(10));
  EXPECT_THAT(d.methodOffsets, ElementsAre(20, 30));
  // The names were copied into the string block, each with its NUL.
  EXPECT_EQ(b.nameOffset, 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c->stringBlock.data())), "A");
}

TEST(DeclarationsOfInstances, TakeTheirClassesPropertiesAndValues) {
  test::GameBuilder b;
  b.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1)
      .add(RtVocab, 997, test::Vocab997({"species", "superClass", "-info-", "name", "x", "y", "doit"}), 0, 1)
      .add(RtVocab, 999, test::KernelTable({"Load"}), 0, 1);
  test::CompilerGame game(b);
  ObjectFile system;
  system.scriptNumber = 255;
  system.publics = {{5, "Print"}};
  ObjectFileClass script;
  script.name = "Script";
  script.species = 9;
  script.superClass = 0;
  script.propertySelectors = {4, 5};
  script.propertyValues = {0x11, 0x77};
  script.methodSelectors = {6};
  system.classes = {script};
  game.WriteObject("system.sco", system);
  bool ok = false;
  auto c = game.Passes(
      "(script 2)\n(use \"system\")\n"
      "(instance RoomScript of Script (properties))\n"
      "(instance public other of Script (properties y 5 x 6 y 8)\n (method (doit)))",
      &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(c->instances.size(), 2u);
  const ObjectRecord& room = c->instances[0];
  EXPECT_EQ(room.species, 9);
  // An instance's superClass is its class's species, 9, not an index into this script's classes.
  EXPECT_EQ(room.superClass, 9);
  EXPECT_THAT(room.propertySelectors, ElementsAre(4, 5));
  EXPECT_THAT(room.propertyValues, ElementsAre(0x11, 0x77));
  EXPECT_FALSE(room.isPublic);
  const ObjectRecord& other = c->instances[1];
  EXPECT_TRUE(other.isPublic);
  // other lists y 5, x 6, y 8. The values land in the class's order, x then y, and the later y 8
  // replaces y 5.
  EXPECT_THAT(other.propertyValues, ElementsAre(6, 8));
  EXPECT_THAT(other.methodSelectors, ElementsAre(6));
  // The first body is other's doit. objectIndex 1 is other's place among the instances, and the
  // flag marks it as an instance.
  EXPECT_TRUE(game.bodies.calls[0].context.instance);
  EXPECT_EQ(game.bodies.calls[0].context.objectIndex, 1);
  // The used class is known but not defined here; nothing was added to the tables.
  ASSERT_EQ(c->classes.size(), 1u);
  EXPECT_FALSE(c->classes[0].definedHere);
  EXPECT_FALSE(c->classTable.grown());
  EXPECT_FALSE(c->selectors.grown());
  EXPECT_EQ(c->externals[0].scriptNumber, 255);
  EXPECT_EQ(c->usedClassCount, 1);
}

// Locals are n at 0 and a[4] at 1..4. @a[2] thus addresses slot 3. "lit" is copied into the string
// block, and the property holds its offset. s[1] is s's offset plus one. The said spec's bytes go
// to saidBlock while the property holds 0. -1 is stored as 0xFFFF and needs no relocation.
TEST_F(Declarations, PropertyValuesOfEveryKindAndTheirRelocations) {
  auto c = Passes(
      "(script 4)\n(local n a[4])\n(string s = \"hi\")\n"
      "(class A (properties x 0 y 0 z 0 w 0 v 0))\n"
      "(instance i of A (properties x @a[2] y \"lit\" z s[1] w 'look / door' v -1))");
  const ObjectRecord& i = c->instances[0];
  ASSERT_EQ(i.propertyValues.size(), 5u);
  EXPECT_EQ(i.propertyValues[0], 6);  // 2 x (index 1 + 2)
  const std::string lit(reinterpret_cast<const char*>(c->stringBlock.data() + i.propertyValues[1]));
  EXPECT_EQ(lit, "lit");
  EXPECT_EQ(i.propertyValues[2], c->namedStrings[0].offset + 1);
  EXPECT_EQ(i.propertyValues[3], 0);
  EXPECT_EQ(i.propertyValues[4], 0xFFFF);
  EXPECT_EQ(c->saidBlock, (Bytes{0x00, 0x01, 0xF2, 0x01, 0x23, 0xFF}));
  // Only the four values that point into a block carry a reference, so v has none. propertyIndex
  // is the property's position in the instance, and objectIndex 0 is the first instance.
  ASSERT_EQ(c->propertyReferences.size(), 4u);
  const Kind kinds[] = {Kind::Locals, Kind::String, Kind::String, Kind::Said};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(c->propertyReferences[size_t(p)].kind, kinds[p]);
    EXPECT_EQ(c->propertyReferences[size_t(p)].propertyIndex, p);
    EXPECT_EQ(c->propertyReferences[size_t(p)].objectIndex, 0);
    EXPECT_TRUE(c->propertyReferences[size_t(p)].instance);
  }
}

TEST_F(Declarations, InheritedRelocatedValuesKeepTheirRelocationUntilReplaced) {
  auto c = Passes(
      "(script 4)\n(class A (properties x \"text\" y 'look'))\n(class B of A)\n"
      "(instance i of A (properties x 5))");
  // Collects the property positions of the references belonging to one object, classes and
  // instances told apart by the flag.
  auto refs = [&](int object, bool instance) {
    std::vector<int> props;
    for (const auto& r : c->propertyReferences)
      if (r.objectIndex == object && r.instance == instance) props.push_back(r.propertyIndex);
    return props;
  };
  // A's x string and y said are relocated. B, declared without a properties part, inherits both
  // values and both references.
  EXPECT_THAT(refs(0, false), ElementsAre(0, 1));
  EXPECT_THAT(refs(1, false), ElementsAre(0, 1));
  EXPECT_THAT(refs(0, true), ElementsAre(1));  // x now holds a plain number
}

TEST_F(Declarations, SuperclassMustBeDeclaredBeforeItsSubclass) {
  EXPECT_THAT(game.Messages("(script 4)\n(class B of A)\n(class A)"),
              ElementsAre("[Error]: test.sc(2): Superclass (\"A\") must be declared before its subclass."));
}

// p is public and bound to A, so its body is compiled as a BoundProcedure with objectIndex 0, A's
// class index. q is unbound, so its classIndex is -1. The bodies' offsets are 10 and 20, in source
// order.
TEST_F(Declarations, ProceduresAndTheirClassBinding) {
  auto c = Passes(
      "(script 4)\n(class A (properties x 1))\n"
      "(procedure public (p a b) of A (= x a))\n(procedure (q))\n(publics p A)");
  ASSERT_EQ(c->procedures.size(), 2u);
  EXPECT_EQ(c->procedures[0].name, "p");
  EXPECT_TRUE(c->procedures[0].isPublic);
  EXPECT_EQ(c->procedures[0].classIndex, 0);
  EXPECT_EQ(c->procedures[0].codeOffset, 10);
  EXPECT_EQ(c->procedures[1].classIndex, -1);
  EXPECT_EQ(c->procedures[1].codeOffset, 20);
  ASSERT_EQ(game.bodies.calls.size(), 2u);
  EXPECT_EQ(game.bodies.calls[0].context.kind, BodyContext::Kind::BoundProcedure);
  EXPECT_EQ(game.bodies.calls[0].context.objectIndex, 0);
  EXPECT_THAT(game.bodies.calls[0].params, ElementsAre("", "a", "b"));
  EXPECT_EQ(game.bodies.calls[1].context.kind, BodyContext::Kind::Procedure);
  EXPECT_EQ(game.bodies.calls[1].context.procedureIndex, 1);
  // Parameters are released after each body.
  EXPECT_TRUE(c->variables.of(VarKind::Param).empty());
  EXPECT_TRUE(c->hasPublicsForm);
  // The publics form keeps the names as written, in order, here a procedure and a class.
  EXPECT_THAT(c->publics, ElementsAre("p", "A"));
}

// The synonyms form accepts both a bare pair and a bracketed one. Each entry holds the word groups
// of its two words: look 1 = get 2, and take = door 0x123, with take giving group 2 like get.
// Print is kernel 1 in the default kernel table.
TEST_F(Declarations, SynonymsPreloadAndTheGamesTables) {
  auto c = Passes("(script 4)\n(preload text)\n(synonyms 'look' = 'get' ('take' = 'door'))");
  ASSERT_EQ(c->synonyms.size(), 2u);
  EXPECT_EQ(c->synonyms[0].word, 1);
  EXPECT_EQ(c->synonyms[0].synonym, 2);
  EXPECT_EQ(c->synonyms[1].word, 2);
  EXPECT_EQ(c->synonyms[1].synonym, 0x123);
  EXPECT_TRUE(c->preloadText);
  EXPECT_EQ(c->kernels.FindKernel("Print"), 1);
  EXPECT_EQ(c->words.FindWordGroup("door"), 0x123);
}

// Only the second form's pair remains: take = door, with word group 2.
TEST_F(Declarations, LaterSynonymsFormReplacesAnEarlierOne) {
  auto c = Passes("(script 4)\n(synonyms 'look' = 'get')\n(synonyms 'take' = 'door')");
  ASSERT_EQ(c->synonyms.size(), 1u);
  EXPECT_EQ(c->synonyms[0].word, 2);
}

}  // namespace
}  // namespace kestrane
