// Code generation: the messages of bodies, and the limits that end a compile with an error
// instead of emitting wrong code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace kestrane::test {
namespace {

// The one test of every failure table (the other codegen_*_tests.cpp instantiate theirs).
TEST_P(CodegenFailureTable, ReportsTheRowsMessage) {
  // Each parameter pairs a frame shared by one suite with one row, and the row's source is placed
  // between the frame's two halves.
  const auto& [frame, row] = GetParam();
  EXPECT_EQ(Failure(frame.before + row.source + frame.after), row.message);
}

// Bodies of procedure P (param p) bound to class C (property x), with locals a and b.
INSTANTIATE_TEST_SUITE_P(
    BodyMessages, CodegenFailureTable,
    FailureRows(
        FailureFrame{"(script 1)(local a b)(class C (properties x 0))\n(procedure (P p) of C\n ", ")"},
        FailureCase{"undefined", "(foo)", "[Error]: test.sc(3): Undefined symbol \"foo\"."},
        FailureCase{"missingValue", "(= a)", "[Error]: test.sc(3): Undefined symbol \")\"."},
        FailureCase{"assignToNumber", "(= 5 3)", "[Error]: test.sc(3): Variable name expected."},
        FailureCase{"assignToPseudoProperty", "(= objectName 3)", "[Error]: test.sc(3): Variable name expected."},
        FailureCase{"incrementKernel", "(++ DrawPic)", "[Error]: test.sc(3): Variable name expected."},
        FailureCase{"tempNoName", "(var 5)", "[Error]: test.sc(3): Variable name expected."},
        FailureCase{"tempTaken", "(var p)", "[Error]: test.sc(3): Variable name \"p\" already defined. You must use another."},
        FailureCase{"tempValue", "(var t = a)", "[Error]: test.sc(3): Integer expected."},
        FailureCase{"tempSeparator", "(var t u)", "[Error]: test.sc(3): Out bracket (')') expected."},
        FailureCase{"tempArraySize", "(var t[0])", "[Error]: test.sc(3): Array size (0) invalid. It must be greater than zero."},
        FailureCase{"indexNotClosed", "a[1 b", "[Error]: test.sc(3): Array end bracket (']') expected."},
        FailureCase{"computedIndexNotClosed", "(= a[b 1)", "[Error]: test.sc(3): Array end bracket (']') expected."},
        FailureCase{"restOfNoParam", "DrawPic(rest a)", "[Error]: test.sc(3): Paramater variable expected."},
        FailureCase{"superWithoutSuperclass", "(super:doit())", "[Error]: test.sc(3): Class (\"C\") has no SuperClass."},
        FailureCase{"selectorConstant", "#nope", "[Error]: test.sc(3): Selector name expected."},
        FailureCase{"addressOfProperty", "@x", "[Error]: test.sc(3): Adresses cannot be obtained from properties."},
        FailureCase{"addressOfPseudoProperty", "@objectName", "[Error]: test.sc(3): Adresses cannot be obtained from properties."},
        FailureCase{"addressOfNothing", "@DrawPic", "[Error]: test.sc(3): Variable name expected."},
        FailureCase{"sendWithoutColon", "(send a)", "[Error]: test.sc(3): Colon (\":\") expected for send instruction."},
        FailureCase{"sendExpressionSyntax", "(send a b:doit())", "[Error]: test.sc(3): Bad syntax. Format: (<varname><:>...)."},
        FailureCase{"sendWithoutMessage", "(self:)", "[Error]: test.sc(3): Selector name expected."},
        FailureCase{"undefinedElse", "(else 1)", "[Error]: test.sc(3): Undefined symbol \"else\"."},
        // Choices where the language leaves the outcome open: refused, never miscompiled.
        FailureCase{"oneOperand", "(- a)", "[Error]: test.sc(3): The operator \"-\" takes exactly two operands."},
        FailureCase{"threeOperands", "(+ a b 1)", "[Error]: test.sc(3): The operator \"+\" takes exactly two operands."},
        FailureCase{"noOperands", "(*)", "[Error]: test.sc(3): The operator \"*\" takes exactly two operands."},
        FailureCase{"compoundComputedIndex", "(+= a[b] 1)",
                    "[Error]: test.sc(3): A compound assignment cannot have a computed index."},
        FailureCase{"messageNeitherSelectorNorVariable", "(self:nope())",
                    "[Error]: test.sc(3): \"nope\" is neither a selector nor a variable."}),
    FailureRowName);

// Outside an object, "super" is not a known name at all, so this gives the undefined-symbol
// message instead of the no-superclass message that the BodyMessages row gets inside class C.
TEST_F(CodegenTest, SuperOutsideAnObjectIsUndefined) {
  EXPECT_EQ(Failure("(script 1)(procedure (P) super)"), "[Error]: test.sc(1): Undefined symbol \"super\".");
}

TEST_F(CodegenTest, ArgumentsAndSendFramesMustFitTheirByte) {
  // Builds a DrawPic call with the argument 1 repeated args times.
  auto call = [](int args) {
    std::string s = "(script 1)(procedure (P) DrawPic(";
    for (int i = 0; i < args; ++i) s += " 1";
    return s + "))";
  };
  EXPECT_EQ(Body(call(127)).back(), 0x48);
  // The byte before "ret" is the frame size: 127 arguments at two bytes each make 254.
  EXPECT_EQ(Body(call(127))[Body(call(127)).size() - 2], 254);
  // 128 arguments are refused outright, so no frame size above 254 is ever emitted.
  EXPECT_EQ(Failure(call(128)), "[Error]: test.sc(1): Too many arguments (at most 127).");
  // 2 words per message: 63 messages fit, 64 do not.
  auto send = [](int messages) {
    // Each "x()" message pushes its selector and its count of zero.
    std::string s = "(script 1)(procedure (P) (self:";
    for (int i = 0; i < messages; ++i) s += " x()";
    return s + "))";
  };
  const Bytes fits = Body(send(63));
  EXPECT_EQ(fits[fits.size() - 3], 0x55);
  // 63 messages are 126 words, a 252-byte frame after the send opcode 0x55; 64 messages would be
  // 128 words, over the limit of 127.
  EXPECT_EQ(fits[fits.size() - 2], 252);
  EXPECT_EQ(Failure(send(64)), "[Error]: test.sc(1): Too many words pushed for one send (at most 127).");
}

TEST_F(CodegenTest, CodePastTheBlockEndsTheCompile) {
  // Each "1" is a 3-byte "ldi" after the code's first two bytes: 21842 of them and the "ret"
  // pass the 65528 bytes of the code block; 21841 fit, with the alignment after the "ret".
  std::string body;
  for (int i = 0; i < 21842; ++i) body += " 1";
  bool ok = true;
  auto c = game.Generate("(script 1)(procedure (P)" + body + ")", &ok);
  EXPECT_FALSE(ok);
  EXPECT_THAT(Texts(c->messages.lines()),
              ::testing::ElementsAre("[Error]: test.sc(1): The code block is full (at most 65528 bytes)."));
  // Even when the compile fails, the emitted code does not grow past the block size.
  EXPECT_LE(c->code.size(), kMaxBlock);
  // substr(2) drops one " 1", which leaves the 21841 that fit.
  c = game.Generate("(script 1)(procedure (P)" + body.substr(2) + ")", &ok);
  // On failure, the last message is printed.
  EXPECT_TRUE(ok) << (c->messages.lines().empty() ? "" : c->messages.lines().back().text);
  // With 21841 values the code fills the block exactly: 2 + 21841×3 + 1 + 2 = 65528.
  EXPECT_EQ(c->code.size(), kMaxBlock);
}

TEST_F(CodegenTest, DeepNestingIsRefusedBeforeTheStackRunsOut) {
  // 300 levels exceed the 200 that are allowed.
  const std::string deep = std::string(300, '(') + "1" + std::string(300, ')');
  EXPECT_EQ(Failure("(script 1)(procedure (P) " + deep + ")"),
            "[Error]: test.sc(1): Elements nested too deeply (at most 200 levels).");
  const std::string fine = std::string(150, '(') + "1" + std::string(150, ')');
  // 150 levels are within the limit, and the groups add no bytes: the body is only "ldi 1" and
  // "ret".
  EXPECT_EQ(Body("(script 1)(procedure (P) " + fine + ")"), Bytes({0x34, 1, 0, 0x48}));
}

}  // namespace
}  // namespace kestrane::test
