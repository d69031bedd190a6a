// Code generation: elements, assignments, calls and sends, with the bytes they compile to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace kestrane::test {
namespace {

using ::testing::ElementsAre;
using Ref = CodeReference::Kind;

// One table row: the test name, a whole script whose procedure P is compiled, and the bytes P's
// body must compile to, ending with the "ret" byte 0x48 that closes every body.
struct BodyCase {
  const char* name;
  std::string source;  // declarations and the body of procedure P
  Bytes expected;
};

// Parameterised over BodyCase so that the three suites below share one test body; each suite names
// its rows by BodyCase::name.
class CodegenBodies : public CodegenTest, public ::testing::WithParamInterface<BodyCase> {};

// Body compiles the source and slices out P's bytes, so the comparison covers P alone and not the
// alignment zeros around it.
TEST_P(CodegenBodies, CompileToTheirBytes) {
  EXPECT_EQ(Body(GetParam().source), GetParam().expected);
}

// Assignments, in the grouped "(= x 5)" and bare "= x 5" forms, which compile alike. Under script
// 0 the same local store is 0xA1 instead of 0xA3. A compound form loads its target, applies the
// operator and stores back: "(+= x 2)" loads x, pushes 2, applies 0x02 and stores to x. When Load
// uses the value, an extra 0x36 pushes the assigned value. Past 255 the word form appears: a[299]
// stores to 299, written 0x2B 0x01 with the low byte first.
INSTANTIATE_TEST_SUITE_P(
    Assignments, CodegenBodies,
    ::testing::Values(
        // "ldi" is always the word form; "sal"/"sag" take the byte form below 256.
        BodyCase{"grouped", "(script 1)(local x)(procedure (P) (= x 5))", {0x34, 5, 0, 0xA3, 0, 0x48}},
        BodyCase{"bare", "(script 1)(local x)(procedure (P) = x 5)", {0x34, 5, 0, 0xA3, 0, 0x48}},
        BodyCase{"script0Grouped", "(script 0)(local x)(procedure (P) (= x 5))", {0x34, 5, 0, 0xA1, 0, 0x48}},
        BodyCase{"script0Bare", "(script 0)(local x)(procedure (P) = x 5)", {0x34, 5, 0, 0xA1, 0, 0x48}},
        BodyCase{"param", "(script 1)(procedure (P a b) (= b a))", {0x87, 1, 0xA7, 2, 0x48}},
        BodyCase{"constantIndex", "(script 1)(local a[3] b)(procedure (P) (= a[2] b))", {0x83, 3, 0xA3, 2, 0x48}},
        // The value is pushed, the index computed, and "ssli" stores from the stack.
        BodyCase{"computedIndex",
                 "(script 1)(local a[3] i)(procedure (P) (= a[i] 7))",
                 {0x38, 7, 0, 0x83, 3, 0xBB, 0, 0x48}},
        BodyCase{"property",
                 "(script 1)(class C (properties x 0 y 0))(procedure (P) of C (= y 1))",
                 {0x34, 1, 0, 0x65, 10, 0x48}},
        BodyCase{"compound", "(script 1)(local x)(procedure (P) (+= x 2))", {0x8B, 0, 0x34, 2, 0, 0x02, 0xA3, 0, 0x48}},
        BodyCase{"compoundShift",
                 "(script 1)(local x)(procedure (P) (<<= x 1))",
                 {0x8B, 0, 0x34, 1, 0, 0x0E, 0xA3, 0, 0x48}},
        BodyCase{"compoundProperty",
                 "(script 1)(class C (properties x 0))(procedure (P) of C (-= x 1))",
                 {0x67, 8, 0x34, 1, 0, 0x04, 0x65, 8, 0x48}},
        BodyCase{"increment", "(script 1)(local x)(procedure (P) (++ x))", {0xC3, 0, 0x48}},
        BodyCase{"decrementPushed", "(script 1)(local x)(procedure (P) Load(-- x))", {0x39, 1, 0xEB, 0, 0x43, 0, 2, 0x48}},
        BodyCase{"incrementComputed",
                 "(script 1)(local a[2] i)(procedure (P) (++ a[i]))",
                 {0x83, 2, 0xD3, 0, 0x48}},
        BodyCase{"incrementProperty",
                 "(script 1)(class C (properties x 0))(procedure (P) of C (++ x))",
                 {0x6B, 8, 0x48}},
        BodyCase{"assignmentPushed",
                 "(script 1)(local x)(procedure (P) Load((= x 1)))",
                 {0x39, 1, 0x34, 1, 0, 0xA3, 0, 0x36, 0x43, 0, 2, 0x48}},
        BodyCase{"wordVariable",
                 "(script 1)(local a[300])(procedure (P) (= a[299] 0))",
                 {0x34, 0, 0, 0xA2, 0x2B, 0x01, 0x48}}),
    [](const auto& info) { return std::string(info.param.name); });

// Values: numbers go out as a word "ldi" with the low byte first, so 300 is 0x2C 0x01 and -1 is
// 0xFF 0xFF. A value inside Load is pushed and counted in that call's 2-byte frame, the trailing
// 0x43 0 2. A group's value is its last element: in groupWithTwoElements the assignment runs, then
// x is loaded and only x is pushed.
INSTANTIATE_TEST_SUITE_P(
    Values, CodegenBodies,
    ::testing::Values(
        BodyCase{"number", "(script 1)(procedure (P) 300)", {0x34, 0x2C, 0x01, 0x48}},
        BodyCase{"negative", "(script 1)(procedure (P) -1)", {0x34, 0xFF, 0xFF, 0x48}},
        BodyCase{"hexPushed", "(script 1)(procedure (P) Load($1F))", {0x39, 1, 0x38, 0x1F, 0, 0x43, 0, 2, 0x48}},
        BodyCase{"scriptNumber", "(script 7)(procedure (P) scriptNumber)", {0x34, 7, 0, 0x48}},
        BodyCase{"selector", "(script 1)(procedure (P) #init)", {0x34, 7, 0, 0x48}},
        BodyCase{"temp", "(script 1)(procedure (P) (var t) t)", {0x3F, 1, 0x85, 0, 0x48}},
        BodyCase{"paramTotal", "(script 1)(procedure (P a) paramTotal)", {0x87, 0, 0x48}},
        BodyCase{"reservedLocal", "(script 1)(local a b)(procedure (P) local[1])", {0x83, 1, 0x48}},
        BodyCase{"globalPushed", "(script 0)(local g)(procedure (P) Load(g))", {0x39, 1, 0x89, 0, 0x43, 0, 2, 0x48}},
        BodyCase{"computedLoad",
                 "(script 1)(local a[4] i)(procedure (P) a[(+ i 1)])",
                 {0x8B, 4, 0x34, 1, 0, 0x02, 0x93, 0, 0x48}},
        BodyCase{"computedLoadPushed",
                 "(script 1)(local a[4] i)(procedure (P) Load(a[i]))",
                 {0x39, 1, 0x83, 4, 0x9B, 0, 0x43, 0, 2, 0x48}},
        BodyCase{"address", "(script 1)(local a b)(procedure (P) @b)", {0x5A, 2, 0, 1, 0, 0x48}},
        BodyCase{"addressIndexed",
                 "(script 1)(procedure (P p) (var t[4]) @t[p])",
                 {0x3F, 4, 0x87, 1, 0x5A, 0x14, 0, 0, 0, 0x48}},
        BodyCase{"addressConstant", "(script 0)(local a[5])(procedure (P) @a[3])", {0x5A, 0, 0, 3, 0, 0x48}},
        BodyCase{"property", "(script 1)(class C (properties x 0 y 0))(procedure (P) of C Load(x) y)",
                 {0x39, 1, 0x67, 8, 0x43, 0, 2, 0x63, 10, 0x48}},
        BodyCase{"pseudoProperties",
                 "(script 1)(procedure (P) objectName Load(objectType))",
                 {0x62, 6, 0, 0x39, 1, 0x66, 0xF4, 0xFF, 0x43, 0, 2, 0x48}},
        BodyCase{"selfElements", "(script 1)(procedure (P) self Load(self))", {0x5C, 0x39, 1, 0x7C, 0x43, 0, 2, 0x48}},
        BodyCase{"classElement", "(script 1)(class A)(class B)(procedure (P) B Load(B))",
                 {0x51, 1, 0x39, 1, 0x51, 1, 0x36, 0x43, 0, 2, 0x48}},
        BodyCase{"unary", "(script 1)(local x)(procedure (P) (not x) Load(neg x) bnot 1)",
                 {0x83, 0, 0x18, 0x39, 1, 0x83, 0, 0x16, 0x36, 0x43, 0, 2, 0x34, 1, 0, 0x00, 0x48}},
        BodyCase{"operation", "(script 1)(local x)(procedure (P) (- x 1))", {0x8B, 0, 0x34, 1, 0, 0x04, 0x48}},
        BodyCase{"nestedOperations",
                 "(script 1)(local x y)(procedure (P) (<=u x (* y 2)))",
                 {0x8B, 0, 0x8B, 1, 0x34, 2, 0, 0x06, 0x2C, 0x48}},
        BodyCase{"groupWithTwoElements",
                 "(script 1)(local x)(procedure (P) Load(((= x 1) x)))",
                 {0x39, 1, 0x34, 1, 0, 0xA3, 0, 0x83, 0, 0x36, 0x43, 0, 2, 0x48}}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls and sends. A kernel call pushes its argument count first and ends with the kernel and the
// frame size in bytes, two per argument: DrawPic(5 6 7) gives count 3 and frame 6. A send pushes,
// for each message, the selector, its argument count and its arguments, then sends with the frame
// size. So "(A:init(1) doit())" pushes 7, 1, 1 and then 8, 0: five words, a frame of 10. A bare
// last message such as "(self:x)" pushes count 0 like x(). A parameter is pushed in the selector's
// place.
INSTANTIATE_TEST_SUITE_P(
    Calls, CodegenBodies,
    ::testing::Values(
        BodyCase{"kernelNoArguments", "(script 1)(procedure (P) (Animate))", {0x39, 0, 0x43, 2, 0, 0x48}},
        BodyCase{"kernelEmptyGroup", "(script 1)(procedure (P) DrawPic())", {0x39, 0, 0x43, 1, 0, 0x48}},
        BodyCase{"kernelOneElement", "(script 1)(procedure (P) (DrawPic 5))", {0x39, 1, 0x38, 5, 0, 0x43, 1, 2, 0x48}},
        BodyCase{"kernelGroup",
                 "(script 1)(procedure (P) DrawPic(5 6 7))",
                 {0x39, 3, 0x38, 5, 0, 0x38, 6, 0, 0x38, 7, 0, 0x43, 1, 6, 0x48}},
        // `rest` is passed on with "&rest" and not counted.
        BodyCase{"rest", "(script 1)(procedure (P a b) DrawPic(a rest b))", {0x39, 1, 0x8F, 1, 0x59, 2, 0x43, 1, 2, 0x48}},
        BodyCase{"callResultPushed",
                 "(script 1)(procedure (P) Load(Animate()))",
                 {0x39, 1, 0x39, 0, 0x43, 2, 0, 0x36, 0x43, 0, 2, 0x48}},
        BodyCase{"sendToSelf", "(script 1)(procedure (P) (self:doit()))", {0x38, 8, 0, 0x39, 0, 0x55, 4, 0x48}},
        BodyCase{"sendToSelfLastMessageBare", "(script 1)(procedure (P) (self:x))", {0x38, 4, 0, 0x39, 0, 0x55, 4, 0x48}},
        BodyCase{"sendToClass",
                 "(script 1)(class A)(procedure (P) (A:init(1) doit()))",
                 {0x38, 7, 0, 0x39, 1, 0x38, 1, 0, 0x38, 8, 0, 0x39, 0, 0x51, 0, 0x4A, 10, 0x48}},
        BodyCase{"sendSelectorFromVariable",
                 "(script 1)(procedure (P s) (self:s(2)))",
                 {0x8F, 1, 0x39, 1, 0x38, 2, 0, 0x55, 6, 0x48}},
        BodyCase{"sendExpression",
                 "(script 1)(local obj)(procedure (P) (send obj:init()))",
                 {0x38, 7, 0, 0x39, 0, 0x83, 0, 0x4A, 4, 0x48}},
        BodyCase{"sendExpressionGroup",
                 "(script 1)(local a[2] i)(procedure (P) (send (+ i 1):doit()) )",
                 {0x38, 8, 0, 0x39, 0, 0x8B, 2, 0x34, 1, 0, 0x02, 0x4A, 4, 0x48}},
        BodyCase{"sendValuePushed",
                 "(script 1)(procedure (P) Load((self:x)))",
                 {0x39, 1, 0x38, 4, 0, 0x39, 0, 0x55, 4, 0x36, 0x43, 0, 2, 0x48}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodegenTest, BodiesStartEvenAfterOneOrTwoZeroBytes) {
  auto c = Generate("(script 1)(procedure (P) 5)(procedure (Q) (return))");
  // Each body is aligned before it starts and after its "ret": P after two zero bytes, then
  // "ldi 5" and "ret"; two zero bytes end P and two more start Q.
  EXPECT_EQ(c->procedures[0].codeOffset, 2);
  EXPECT_EQ(c->procedures[1].codeOffset, 10);
  // Q's body holds two 0x48 bytes, one for "(return)" and one for the "ret" that closes every
  // body, followed by the closing alignment.
  EXPECT_EQ(c->code, Bytes({0, 0, 0x34, 5, 0, 0x48, 0, 0, 0, 0, 0x48, 0x48, 0, 0}));
}

// There are eight temp words, one each for a, b, d, e, f and g and two for c, so "link 8"; b and c
// get no store. Stores go to temp indices 0, 4, 5, 6 and 7. 3 and 127 use the byte-form "ldi"
// 0x35, while 128, 300 and -1 use the word form.
TEST_F(CodegenTest, TempsWithInitialValues) {
  // "link" with the temp words; "ldi" byte form and "sat" for each temp that is not 0.
  EXPECT_EQ(Body("(script 1)(procedure (P) (var a = 3, b, c[2], d = 300, e = -1, f = 127, g = 128))"),
            Bytes({0x3F, 8, 0x35, 3, 0xA5, 0, 0x34, 0x2C, 0x01, 0xA5, 4, 0x34, 0xFF, 0xFF, 0xA5, 5, 0x35, 127,
                   0xA5, 6, 0x34, 128, 0, 0xA5, 7, 0x48}));
}

TEST_F(CodegenTest, MethodsUseTheirObjectsProperties) {
  auto c = Generate(
      "(script 1)(class A (properties x 1 y 2) (method (doit) (= y x)))\n"
      "(instance i of A (properties y 5) (method (init) (++ y) (super:init())))");
  // In class A, x is at offset 8 and y at 10, so "(= y x)" is a property load from 8 followed by a
  // store to 10.
  EXPECT_EQ(BodyBytes(*c, c->classes[0].methodOffsets[0]), Bytes({0x63, 8, 0x65, 10, 0x48}));
  // "(++ y)" increments the property at 10 in place. "super:init()" pushes selector 7 and count 0,
  // then ends with 0x57 0 4, sending with a 4-byte frame.
  EXPECT_EQ(BodyBytes(*c, c->instances[0].methodOffsets[0]),
            Bytes({0x6B, 10, 0x38, 7, 0, 0x39, 0, 0x57, 0, 4, 0x48}));
}

// The object file makes Print public 5 of script 255, so the call goes out as "calle" with the
// script as 0xFF 0, the public as 5 0, and frame 2.
TEST_F(CodegenTest, PrintFromAnObjectFileCallsTheOtherScript) {
  game.WriteObject("PrintLib.sco", PublicsObject(255, {{5, "Print"}}));
  auto c = Generate("(script 1)(use \"PrintLib\")(procedure (P) Print(\"Hello World!\"))");
  // "pushi" byte 1, "lofss" with the string's offset, "calle" 255 5 with frame size 2.
  EXPECT_EQ(ProcedureBytes(*c, "P"), Bytes({0x39, 1, 0x74, 0, 0, 0x46, 0xFF, 0, 5, 0, 2, 0x48}));
  // The string operand is written as 0 0, and one String reference records where that operand
  // lies.
  ASSERT_EQ(c->codeReferences.size(), 1u);
  EXPECT_EQ(c->codeReferences[0].kind, Ref::String);
  // Offset 3 is past "pushi 1" (two bytes) and the "lofss" opcode, at the first operand byte.
  EXPECT_EQ(c->codeReferences[0].position, c->procedures[0].codeOffset + 3);
  // The string block holds the text and its terminating zero byte, 13 bytes in all.
  EXPECT_EQ(std::string(c->stringBlock.begin(), c->stringBlock.end()), std::string("Hello World!\0", 13));
}

TEST_F(CodegenTest, ScriptZeroPublicsAreCalledWithCallb) {
  game.WriteObject("Main.sco", PublicsObject(0, {{3, "Tools"}}));
  // Script 0's public 3 is called as 0x45 3 2: the public number and the frame, one byte each,
  // with no script number as "calle" carries.
  EXPECT_EQ(Body("(script 1)(use \"Main\")(procedure (P) Tools(1))"),
            Bytes({0x39, 1, 0x38, 1, 0, 0x45, 3, 2, 0x48}));
}

TEST_F(CodegenTest, SendToAnInstanceWithTwoMessages) {
  auto c = Generate("(script 1)(class Door)(instance aDoor of Door)(procedure (P) (aDoor:posn(10 20) init()))");
  // The two messages push 6, 2, 10, 20 for posn and 7, 0 for init, which makes six words and a
  // frame of 12; the instance is loaded with 0x72 and a two-byte operand of zeros.
  EXPECT_EQ(ProcedureBytes(*c, "P"), Bytes({0x38, 6, 0, 0x39, 2, 0x38, 10, 0, 0x38, 20, 0, 0x38, 7, 0, 0x39, 0, 0x72,
                                            0, 0, 0x4A, 12, 0x48}));
  ASSERT_EQ(c->codeReferences.size(), 1u);
  EXPECT_EQ(c->codeReferences[0].kind, Ref::Instance);
  EXPECT_EQ(c->codeReferences[0].index, 0);
  // Offset 17 is that operand: sixteen bytes of pushes come before the 0x72 opcode.
  EXPECT_EQ(c->codeReferences[0].position, c->procedures[0].codeOffset + 17);
}

// Each string, said spec, instance and procedure call in P gets one reference, in source order.
TEST_F(CodegenTest, ReferencesOfStringsSaidSpecsProceduresAndInstances) {
  auto c = Generate(
      "(script 1)(string s = \"abc\")(instance obj of Cls)(class Cls)\n"
      "(procedure (Q))\n"
      "(procedure (P) \"hi\" s[2] 'look/door' obj (Q))");
  // P is the second procedure, after the empty Q.
  const int at = c->procedures[1].codeOffset;
  EXPECT_EQ(ProcedureBytes(*c, "P"),
            Bytes({0x72, 0x0E, 0, 0x72, 12, 0, 0x72, 0, 0, 0x72, 0, 0, 0x39, 0, 0x40, 0, 0, 0, 0x48}));
  // Each reference points one byte past its opcode: at+1, +4, +7 and +10 for the four 0x72 loads,
  // and at+15 for the call's operand after "pushi 0" and 0x40.
  ASSERT_EQ(c->codeReferences.size(), 5u);
  const std::vector<std::tuple<Ref, int, int>> expected = {
      {Ref::String, at + 1, 0}, {Ref::String, at + 4, 0}, {Ref::Said, at + 7, 0},
      {Ref::Instance, at + 10, 0}, {Ref::Procedure, at + 15, 0}};
  // Each check streams i, so a failure names the reference it concerns.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(c->codeReferences[i].kind, std::get<0>(expected[i])) << i;
    EXPECT_EQ(c->codeReferences[i].position, std::get<1>(expected[i])) << i;
    EXPECT_EQ(c->codeReferences[i].index, std::get<2>(expected[i])) << i;
  }
  // The said spec writes its word numbers high byte first: look's 0x001 as 0x00 0x01 and door's
  // 0x123 as 0x01 0x23.
  EXPECT_EQ(c->saidBlock, Bytes({0x00, 0x01, 0xF2, 0x01, 0x23, 0xFF}));
}

}  // namespace
}  // namespace kestrane::test
