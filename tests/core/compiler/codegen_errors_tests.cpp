// Code generation: the messages of bodies, and the limits that end a compile with an error
// instead of emitting wrong code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace kestrane::test {
namespace {

struct BodyFailure {
  const char* name;
  std::string body;  // procedure P (param p) of class C (properties x), locals a b
  std::string message;
};

class CodegenFailures : public CodegenTest, public ::testing::WithParamInterface<BodyFailure> {};

TEST_P(CodegenFailures, ReportTheirMessage) {
  EXPECT_EQ(Failure("(script 1)(local a b)(class C (properties x 0))\n(procedure (P p) of C\n " + GetParam().body + ")"),
            GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CodegenFailures,
    ::testing::Values(
        BodyFailure{"undefined", "(foo)", "[Error]: test.sc(3): Undefined symbol \"foo\"."},
        BodyFailure{"missingValue", "(= a)", "[Error]: test.sc(3): Undefined symbol \")\"."},
        BodyFailure{"assignToNumber", "(= 5 3)", "[Error]: test.sc(3): Variable name expected."},
        BodyFailure{"assignToPseudoProperty", "(= objectName 3)", "[Error]: test.sc(3): Variable name expected."},
        BodyFailure{"incrementKernel", "(++ DrawPic)", "[Error]: test.sc(3): Variable name expected."},
        BodyFailure{"tempNoName", "(var 5)", "[Error]: test.sc(3): Variable name expected."},
        BodyFailure{"tempTaken", "(var p)", "[Error]: test.sc(3): Variable name \"p\" already defined. You must use another."},
        BodyFailure{"tempValue", "(var t = a)", "[Error]: test.sc(3): Integer expected."},
        BodyFailure{"tempSeparator", "(var t u)", "[Error]: test.sc(3): Out bracket (')') expected."},
        BodyFailure{"tempArraySize", "(var t[0])", "[Error]: test.sc(3): Array size (0) invalid. It must be greater than zero."},
        BodyFailure{"indexNotClosed", "a[1 b", "[Error]: test.sc(3): Array end bracket (']') expected."},
        BodyFailure{"computedIndexNotClosed", "(= a[b 1)", "[Error]: test.sc(3): Array end bracket (']') expected."},
        BodyFailure{"restOfNoParam", "DrawPic(rest a)", "[Error]: test.sc(3): Paramater variable expected."},
        BodyFailure{"superWithoutSuperclass", "(super:doit())", "[Error]: test.sc(3): Class (\"C\") has no SuperClass."},
        BodyFailure{"selectorConstant", "#nope", "[Error]: test.sc(3): Selector name expected."},
        BodyFailure{"addressOfProperty", "@x", "[Error]: test.sc(3): Adresses cannot be obtained from properties."},
        BodyFailure{"addressOfPseudoProperty", "@objectName", "[Error]: test.sc(3): Adresses cannot be obtained from properties."},
        BodyFailure{"addressOfNothing", "@DrawPic", "[Error]: test.sc(3): Variable name expected."},
        BodyFailure{"sendWithoutColon", "(send a)", "[Error]: test.sc(3): Colon (\":\") expected for send instruction."},
        BodyFailure{"sendExpressionSyntax", "(send a b:doit())", "[Error]: test.sc(3): Bad syntax. Format: (<varname><:>...)."},
        BodyFailure{"sendWithoutMessage", "(self:)", "[Error]: test.sc(3): Selector name expected."},
        BodyFailure{"undefinedElse", "(else 1)", "[Error]: test.sc(3): Undefined symbol \"else\"."},
        // Choices where the language leaves the outcome open: refused, never miscompiled.
        BodyFailure{"oneOperand", "(- a)", "[Error]: test.sc(3): The operator \"-\" takes exactly two operands."},
        BodyFailure{"threeOperands", "(+ a b 1)", "[Error]: test.sc(3): The operator \"+\" takes exactly two operands."},
        BodyFailure{"noOperands", "(*)", "[Error]: test.sc(3): The operator \"*\" takes exactly two operands."},
        BodyFailure{"compoundComputedIndex", "(+= a[b] 1)",
                    "[Error]: test.sc(3): A compound assignment cannot have a computed index."},
        BodyFailure{"messageNeitherSelectorNorVariable", "(self:nope())",
                    "[Error]: test.sc(3): \"nope\" is neither a selector nor a variable."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodegenTest, SuperOutsideAnObjectIsUndefined) {
  EXPECT_EQ(Failure("(script 1)(procedure (P) super)"), "[Error]: test.sc(1): Undefined symbol \"super\".");
}

TEST_F(CodegenTest, ArgumentsAndSendFramesMustFitTheirByte) {
  auto call = [](int args) {
    std::string s = "(script 1)(procedure (P) DrawPic(";
    for (int i = 0; i < args; ++i) s += " 1";
    return s + "))";
  };
  EXPECT_EQ(Body(call(127)).back(), 0x48);
  EXPECT_EQ(Body(call(127))[Body(call(127)).size() - 2], 254);
  EXPECT_EQ(Failure(call(128)), "[Error]: test.sc(1): Too many arguments (at most 127).");
  // 2 words per message: 63 messages fit, 64 do not.
  auto send = [](int messages) {
    std::string s = "(script 1)(procedure (P) (self:";
    for (int i = 0; i < messages; ++i) s += " x()";
    return s + "))";
  };
  const Bytes fits = Body(send(63));
  EXPECT_EQ(fits[fits.size() - 3], 0x55);
  EXPECT_EQ(fits[fits.size() - 2], 252);
  EXPECT_EQ(Failure(send(64)), "[Error]: test.sc(1): Too many words pushed for one send (at most 127).");
}

TEST_F(CodegenTest, CodePastTheBlockEndsTheCompile) {
  // Each "1" is a 3-byte "ldi": 5500 of them pass the 16383 bytes of the code block.
  std::string body;
  for (int i = 0; i < 5500; ++i) body += " 1";
  bool ok = true;
  auto c = game.Generate("(script 1)(procedure (P)" + body + ")", &ok);
  EXPECT_FALSE(ok);
  EXPECT_THAT(Texts(c->messages.lines()),
              ::testing::ElementsAre("[Error]: test.sc(1): The code block is full (at most 16383 bytes)."));
  EXPECT_LE(c->code.size(), kMaxBlock);
  // 5400 fit.
  EXPECT_EQ(Body("(script 1)(procedure (P)" + body.substr(0, 5400 * 2) + ")").size(), 5400u * 3 + 1);
}

TEST_F(CodegenTest, DeepNestingIsRefusedBeforeTheStackRunsOut) {
  const std::string deep = std::string(300, '(') + "1" + std::string(300, ')');
  EXPECT_EQ(Failure("(script 1)(procedure (P) " + deep + ")"),
            "[Error]: test.sc(1): Elements nested too deeply (at most 200 levels).");
  const std::string fine = std::string(150, '(') + "1" + std::string(150, ')');
  EXPECT_EQ(Body("(script 1)(procedure (P) " + fine + ")"), Bytes({0x34, 1, 0, 0x48}));
}

}  // namespace
}  // namespace kestrane::test
