// Code generation: conditions with `and`/`or`, if/else, loops with `break`, switch, return.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace kestrane::test {
namespace {

struct ControlCase {
  const char* name;
  std::string body;  // procedure P's body, with locals a, b, c (0, 1, 2)
  Bytes expected;
};

class CodegenControl : public CodegenTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(CodegenControl, CompilesToItsJumps) {
  EXPECT_EQ(Body("(script 1)(local a b c)(procedure (P) " + GetParam().body + ")"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CodegenControl,
    ::testing::Values(
        ControlCase{"if", "(if (a) (b))", {0x83, 0, 0x30, 2, 0, 0x83, 1, 0x48}},
        // The else form follows the closed if form; the body jumps over it.
        ControlCase{"ifElse", "(if (a) (b))(else (c))", {0x83, 0, 0x30, 5, 0, 0x83, 1, 0x32, 2, 0, 0x83, 2, 0x48}},
        ControlCase{"ifNoElseAfter", "(if (a) (b)) (c)", {0x83, 0, 0x30, 2, 0, 0x83, 1, 0x83, 2, 0x48}},
        // A true a jumps to the body; a false a tests b; a false b leaves the if.
        ControlCase{"orThenAnd",
                    "(if ((a) or (b) and (c)) 1)",
                    {0x83, 0, 0x2E, 10, 0, 0x83, 1, 0x30, 8, 0, 0x83, 2, 0x30, 3, 0, 0x34, 1, 0, 0x48}},
        // A false a falls to the next alternative (the "bt", which does not jump on a false).
        ControlCase{"andThenOr",
                    "(if ((a) and (b) or (c)) 1)",
                    {0x83, 0, 0x30, 2, 0, 0x83, 1, 0x2E, 5, 0, 0x83, 2, 0x30, 3, 0, 0x34, 1, 0, 0x48}},
        ControlCase{"ifValuePushed",
                    "Load((if (a) 1))",
                    {0x39, 1, 0x83, 0, 0x30, 3, 0, 0x34, 1, 0, 0x36, 0x43, 0, 2, 0x48}},
        ControlCase{"while", "(while (a) (++ b))", {0x83, 0, 0x30, 5, 0, 0xC3, 1, 0x32, 0xF6, 0xFF, 0x48}},
        ControlCase{"breakInIfInWhile",
                    "(while (a) (if (b) (break)) (++ c))",
                    {0x83, 0, 0x30, 13, 0, 0x83, 1, 0x30, 3, 0, 0x32, 5, 0, 0xC3, 2, 0x32, 0xEE, 0xFF, 0x48}},
        // `break` leaves the do loop, even when the condition has an `or`.
        ControlCase{"doBreak",
                    "(do (++ a) (break)) while ((b) or (c))",
                    {0xC3, 0, 0x32, 10, 0, 0x83, 1, 0x2E, 0xF6, 0xFF, 0x83, 2, 0x2E, 0xF1, 0xFF, 0x48}},
        // The update comes after the body, then the jump back to the condition.
        ControlCase{"for",
                    "(for ((= a 0)) ((< a 10)) ((++ a)) (b))",
                    {0x34, 0, 0, 0xA3, 0, 0x8B, 0, 0x34, 10, 0, 0x22, 0x30, 7, 0, 0x83, 1, 0xC3, 0, 0x32, 0xF0, 0xFF,
                     0x48}},
        ControlCase{"forOrEntersTheBody",
                    "(for ((= c 0)) ((a) or (b)) ((++ c)) 1)",
                    {0x34, 0, 0, 0xA3, 2, 0x83, 0, 0x2E, 5, 0, 0x83, 1, 0x30, 8, 0, 0x34, 1, 0, 0xC3, 2, 0x32, 0xEE,
                     0xFF, 0x48}},
        ControlCase{"forBreak",
                    "(for (= a 0) (< a 3) (++ a) (break))",
                    {0x34, 0, 0, 0xA3, 0, 0x8B, 0, 0x34, 3, 0, 0x22, 0x30, 8, 0, 0x32, 5, 0, 0xC3, 0, 0x32, 0xEF, 0xFF,
                     0x48}},
        ControlCase{"switch",
                    "(switch a (case 1 (b)) (default (c)))",
                    {0x8B, 0, 0x3C, 0x34, 1, 0, 0x1A, 0x30, 5, 0, 0x83, 1, 0x32, 2, 0, 0x83, 2, 0x3A, 0x48}},
        ControlCase{"switchTwoCases",
                    "(switch a (case 1) (case 2 (b)))",
                    {0x8B, 0, 0x3C, 0x34, 1, 0, 0x1A, 0x30, 3, 0, 0x32, 13, 0, 0x3C, 0x34, 2, 0, 0x1A, 0x30, 5, 0,
                     0x83, 1, 0x32, 0, 0, 0x3A, 0x48}},
        ControlCase{"returnAlone", "(return)", {0x48, 0x48}},
        // A token after `return` that is no '(' is the next element, after the "ret".
        ControlCase{"returnThenElement", "(return a)", {0x48, 0x83, 0, 0x48}},
        ControlCase{"returnGroup", "(return (a))", {0x83, 0, 0x48, 0x48}},
        ControlCase{"returnExpression", "(return (+ a 1))", {0x8B, 0, 0x34, 1, 0, 0x02, 0x48, 0x48}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ControlMessages, CodegenFailureTable,
    FailureRows(
        FailureFrame{"(script 1)(local a b c)\n(procedure (P)\n ", ")"},
        FailureCase{"elseInsideIf", "(if (a) (b) (else (c)))", "[Error]: test.sc(3): Undefined symbol \"else\"."},
        FailureCase{"conditionWithoutBracket", "(if a (b))", "[Error]: test.sc(3): In bracket ('(') expected."},
        FailureCase{"forUpdateWithoutBracket", "(for (= a 0) (< a 3) a (b))",
                    "[Error]: test.sc(3): In bracket ('(') expected."},
        FailureCase{"doWithoutWhile", "(do (++ a)) (b)", "[Error]: test.sc(3): While (\"while\") keyword expected."},
        FailureCase{"breakOutsideLoop", "(if (a) (break))",
                    "[Error]: test.sc(3): 'break' statements can only be used within loops."},
        FailureCase{"breakInSwitchOutsideLoop", "(switch a (case 1 (break)))",
                    "[Error]: test.sc(3): 'break' statements can only be used within loops."},
        FailureCase{"clauseWord", "(switch a (when 1))", "[Error]: test.sc(3): Case (\"case\") keyword expected."},
        FailureCase{"unclosedBody", "(if (a) (b)", "[Error]: test.sc(3): Out bracket (')') expected."}),
    FailureRowName);

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(CodegenTest, SixteenCaseClausesFitTheSeventeenthIsRefused) {
  auto source = [](int cases) {
    std::string s = "(script 1)(local a)(procedure (P) (switch a";
    for (int i = 0; i < cases; ++i) s += " (case " + std::to_string(i) + " 1)";
    return s + "))";
  };
  // Per clause: dup, ldi, eq?, bnt, ldi, jmp (14 bytes); the value, the toss and the ret.
  EXPECT_EQ(Body(source(16)).size(), 2u + 16 * 14 + 2);
  EXPECT_EQ(Failure(source(17)), "[Error]: test.sc(1): Too many case clauses in one switch (at most 16).");
}

TEST_F(CodegenTest, AJumpListHoldsThirtyTwoJumps) {
  // 31 `and`s and the if's own "bnt" make 32 false jumps; one more is refused.
  auto source = [](int ands) {
    return "(script 1)(local a)(procedure (P) (if ((a)" + Repeat(" and (a)", ands) + ") 1))";
  };
  auto c = Generate(source(31));
  const Bytes body = ProcedureBytes(*c, "P");
  ASSERT_EQ(body.size(), 2u + 31 * 5 + 3 + 3 + 1);
  // The last "and" jump, like the first, lands after the body.
  EXPECT_EQ(body[2], 0x30);
  EXPECT_EQ(Le16(&body[3]), body.size() - 1 - 5);
  EXPECT_EQ(Failure(source(32)),
            "[Error]: test.sc(1): Too many jumps to one place (at most 32): split the condition or the loop.");
}

}  // namespace
}  // namespace kestrane::test
