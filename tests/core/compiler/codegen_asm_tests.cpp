// Code generation: `asm` forms, their operand kinds, labels and messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "core/scripts/compiler/asm_labels.h"

namespace kestrane::test {
namespace {

using ::testing::ElementsAre;
using Ref = CodeReference::Kind;

TEST_F(CodegenTest, AsmLabelOperandIsTheDistanceFromTheEndOfTheJump) {
  // The jump ends at at + 6 and the label follows the one-byte push1, so the resolved distance is
  // 1.
  auto c = Generate("(script 1)(procedure (P) (asm lal 2 bnt done push1 done: ret))");
  const int at = c->procedures[0].codeOffset;
  // Until the layout resolves it the operand holds the end of its instruction.
  EXPECT_EQ(ProcedureBytes(*c, "P"), Bytes({0x82, 2, 0, 0x30, uint8_t(at + 6), 0, 0x78, 0x48, 0x48}));
  ASSERT_TRUE(ResolveAsmLabels(*c));
  EXPECT_EQ(ProcedureBytes(*c, "P"), Bytes({0x82, 2, 0, 0x30, 1, 0, 0x78, 0x48, 0x48}));
}

TEST_F(CodegenTest, AsmLabelUsedBeforeTheFormThatDefinesIt) {
  auto c = Generate(
      "(script 1)\n(procedure (P) (asm jmp later))\n(procedure (Q) 1 (asm later: ldi 2) (asm bt later))");
  // P jumps forward to a label defined in a later procedure's form, so resolution must run after
  // the whole script is generated.
  ASSERT_TRUE(ResolveAsmLabels(*c));
  const int p = c->procedures[0].codeOffset;
  const int q = c->procedures[1].codeOffset;
  // The label sits after Q's three-byte leading "1".
  const int label = q + 3;
  EXPECT_EQ(ProcedureBytes(*c, "P"), Bytes({0x32, uint8_t(label - (p + 3)), 0, 0x48}));
  // A backward use in a later form of the same script.
  EXPECT_EQ(ProcedureBytes(*c, "Q"), Bytes({0x34, 1, 0, 0x34, 2, 0, 0x2E, 0xFA, 0xFF, 0x48}));
}

TEST_F(CodegenTest, AsmOperandsOfEveryKind) {
  auto c = Generate(
      "(script 1)\n"
      "(class A (properties x 0) (method (m p) (var t)\n"
      " (asm pToa x pTos objectName lofsa \"hi\" lofss obj lofsa A lofss 'look' class A super A 2\n"
      "  callk DrawPic 4 callb 3 2 calle 255 5 2 lea 1 2 &rest p link 2 ldi -1 pushi #init\n"
      "  pushi Q send 4 self 2 +ag 1 lat t eq? dup call lbl 0 lbl: ret)))\n"
      "(instance obj of A)\n"
      "(procedure (Q))");
  // The label lbl is resolved here; the check then covers the final bytes.
  ASSERT_TRUE(ResolveAsmLabels(*c));
  const int at = c->classes[0].methodOffsets[0];
  EXPECT_EQ(BodyBytes(*c, at),
            Bytes({0x3F, 1,                                // link: the temp
                   0x62, 8, 0, 0x66, 6, 0,                 // pToa x, pTos objectName
                   0x72, 6, 0, 0x74, 0, 0, 0x72, 0, 0,     // lofsa "hi", lofss obj, lofsa A
                   0x74, 0, 0,                             // lofss 'look'
                   0x50, 0, 0, 0x56, 0, 0, 2,              // class A, super A 2
                   0x42, 1, 0, 4, 0x44, 3, 0, 2,           // callk DrawPic 4, callb 3 2
                   0x46, 0xFF, 0, 5, 0, 2,                 // calle 255 5 2
                   0x5A, 1, 0, 2, 0, 0x58, 1, 0,           // lea 1 2, &rest p
                   0x3E, 2, 0, 0x34, 0xFF, 0xFF,           // link 2, ldi -1
                   0x38, 7, 0, 0x38, 0, 0,                 // pushi #init, pushi Q
                   0x4A, 4, 0x54, 2,                       // send 4, self 2
                   0xC0, 1, 0, 0x84, 0, 0, 0x1A, 0x3C,     // +ag 1, lat t, eq?, dup
                   0x40, 0, 0, 0,                          // call lbl 0
                   0x48, 0x48}));
  std::vector<std::tuple<Ref, int, int>> refs;
  // Positions are taken relative to the method's start, so 9 is the operand of lofsa "hi", after
  // link (2 bytes), pToa x and pTos objectName (3 each).
  for (const auto& r : c->codeReferences) refs.emplace_back(r.kind, r.position - at, r.index);
  // Only the lofsa and lofss operands become code references; the class and super operands are
  // written without one.
  EXPECT_THAT(refs, ElementsAre(std::make_tuple(Ref::String, 9, 0), std::make_tuple(Ref::Instance, 12, 0),
                                std::make_tuple(Ref::Class, 15, 0), std::make_tuple(Ref::Said, 18, 0)));
  // The said string 'look' is compiled into the script's said block, which the lofss operand
  // refers to as index 0.
  EXPECT_EQ(c->saidBlock, Bytes({0x00, 0x01, 0xFF}));
}

// ".b" right after an instruction name takes the byte form: opcode index × 2 + 1, and every
// operand one byte (a frame or argument byte stays one).
TEST_F(CodegenTest, AsmByteFormsOfEveryOperandKind) {
  auto c = Generate(
      "(script 1)\n"
      "(class A (properties x 0) (method (m p)\n"
      " (asm link.b 2 pToa.b x pTos.b objectType class.b A super.b A 2 callk.b DrawPic 4 callb.b 3 2\n"
      "  calle.b 255 5 2 lea.b 1 2 lal.b 3 pushi.b #init self.b 2 send.b 4 ret.b)))");
  // Every operand here, including words such as the kernel and selector numbers, takes a single
  // byte.
  EXPECT_EQ(BodyBytes(*c, c->classes[0].methodOffsets[0]),
            Bytes({0x3F, 2, 0x63, 8, 0x67, 0xF4, 0x51, 0, 0x57, 0, 2, 0x43, 1, 4, 0x45, 3, 2,  //
                   0x47, 0xFF, 5, 2, 0x5B, 1, 2, 0x83, 3, 0x39, 7, 0x55, 2, 0x4B, 4, 0x49, 0x48}));
}

TEST_F(CodegenTest, AsmValueIsPushedLikeAnyElement) {
  // The asm form's value is pushed as Load's argument like any other element.
  EXPECT_EQ(Body("(script 1)(procedure (P) Load((asm ldi 5)))"),
            Bytes({0x39, 1, 0x34, 5, 0, 0x36, 0x43, 0, 2, 0x48}));
  // Inner parentheses only nest.
  EXPECT_EQ(Body("(script 1)(procedure (P) (asm (push0) ((ret))))"), Bytes({0x76, 0x48, 0x48}));
}

INSTANTIATE_TEST_SUITE_P(
    AsmMessages, CodegenFailureTable,
    FailureRows(
        FailureFrame{"(script 1)(local v)(instance obj of A)(class A (properties x 0))\n", ""},
        FailureCase{"noOpcode", "(procedure (P) (asm foo ret))", "[Error]: test.sc(2): \"foo\" is not a valid SCI opcode!"},
        FailureCase{"opcodeOutsideAsm", "(procedure (P) (asm ldi 1) eq?)", "[Error]: test.sc(2): Undefined symbol \"eq\"."},
        FailureCase{"kernel", "(procedure (P) (asm callk Nope 0))",
                   "[Error]: test.sc(2): Kernel name expected in argument #0!"},
        FailureCase{"labelTooLong", "(procedure (P) (asm " + std::string(64, 'L') + ": ret))",
                   "[Error]: test.sc(2): Label name (\"" + std::string(64, 'L') + "\") too long!"},
        FailureCase{"labelTwice", "(procedure (P) (asm a: ret a: ret))",
                   "[Error]: test.sc(2): Label name (\"a\") already defined!"},
        FailureCase{"word", "(procedure (P) (asm ldi foo))", "[Error]: test.sc(2): Integer expected."},
        FailureCase{"byteRange", "(procedure (P) (asm send 300))",
                   "[Error]: test.sc(2): The value 300 does not fit a byte operand."},
        FailureCase{"propertyInPlainProcedure", "(procedure (P) (asm pToa x))",
                   "[Error]: test.sc(2): Variable name expected."},
        FailureCase{"classNotInstance", "(procedure (P) (asm class obj))", "[Error]: test.sc(2): Class name expected."},
        FailureCase{"object", "(procedure (P) (asm lofsa 5))", "[Error]: test.sc(2): Instance name expected."},
        FailureCase{"emptySaid", "(procedure (P) (asm lofsa ''))", "[Error]: test.sc(2): Invalid said string"},
        FailureCase{"labelOperand", "(procedure (P) (asm jmp 5))", "[Error]: test.sc(2): Label name expected."},
        FailureCase{"unclosed", "(procedure (P) (asm ret", "[Error]: test.sc(2): Out bracket (')') expected."},
        FailureCase{"byteFormSuffix", "(procedure (P) (asm ldi.w 1))",
                   "[Error]: test.sc(2): \"ldi.w\" is not a valid SCI opcode!"},
        FailureCase{"byteFormOfALabel", "(procedure (P) (asm jmp.b there there:))",
                   "[Error]: test.sc(2): \"jmp\" has no byte form in an asm form."},
        FailureCase{"byteFormOfAnObject", "(procedure (P) (asm lofsa.b obj))",
                   "[Error]: test.sc(2): \"lofsa\" has no byte form in an asm form."},
        FailureCase{"byteFormRange", "(procedure (P) (asm ldi.b 256))",
                   "[Error]: test.sc(2): The value 256 does not fit a byte operand."}),
    FailureRowName);

TEST_F(CodegenTest, AsmLabelLimits) {
  std::string labels;
  // 385 labels in one form pass the limit of 384.
  for (int i = 0; i < 385; ++i) labels += " l" + std::to_string(i) + ":";
  EXPECT_EQ(Failure("(script 1)(procedure (P) (asm" + labels + "))"),
            "[Error]: test.sc(1): Maximum labels reached (384)!");
  std::string uses;
  // 129 jumps to the one label x are refused as over used.
  for (int i = 0; i < 129; ++i) uses += " jmp x";
  EXPECT_EQ(Failure("(script 1)(procedure (P) (asm" + uses + " x:))"),
            "[Error]: test.sc(1): Label name (\"x\") over used!");
}

TEST_F(CodegenTest, AsmLabelNeverDefinedFailsTheResolution) {
  auto c = Generate("(script 1)\n(procedure (P)\n (asm jmp nowhere))");
  EXPECT_FALSE(ResolveAsmLabels(*c));
  EXPECT_THAT(Texts(c->messages.lines()), ElementsAre("[Error]: test.sc(3): Label name (\"nowhere\") not defined!"));
}

}  // namespace
}  // namespace kestrane::test
