/*
 * Checks the compiler's message layer. FormatMessage fills printf-style %d, %03d, %s and %% from a
 * list of string or int arguments. CompileMessageText maps message numbers to fixed texts.
 * CompileMessages collects status, warning and error lines with their prefixes. The tests also pin
 * down the error policy: after the first error only a follow-up error is added, and a continuation
 * joins the previous line.
 */
#include <gtest/gtest.h>

#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {
namespace {

TEST(CompileMessages, FormatsStringsNumbersAndPadding) {
  EXPECT_EQ(FormatMessage("Unable to save file: script.%03d", {7}), "Unable to save file: script.007");
  EXPECT_EQ(FormatMessage("Array size (%d) less than string length (%d)", {2, 3}),
            "Array size (2) less than string length (3)");
  // "%%" prints one percent sign, and a negative int keeps its sign.
  EXPECT_EQ(FormatMessage("%s is %d%%", {std::string("x"), -4}), "x is -4%");
  // Missing or mismatched arguments print nothing rather than reading past the list.
  EXPECT_EQ(FormatMessage("a%sb%dc", {5}), "abc");
}

TEST(CompileMessages, TableHoldsTheNumberedTexts) {
  EXPECT_EQ(CompileMessageText(1), "In bracket ('(') expected.");
  EXPECT_EQ(CompileMessageText(12), "Quote ('\"') expected.");
  EXPECT_EQ(CompileMessageText(37), "Invalid argument initalization.");
  EXPECT_EQ(CompileMessageText(51), "Paramater variable expected.");
  EXPECT_EQ(CompileMessageText(58), "Adresses cannot be obtained from properties.");
  EXPECT_EQ(CompileMessageText(75), "Not all publics prototyped!");
  // Numbers with no text in the table give an empty string.
  for (int unused : {6, 8, 16, 21, 22, 27, 29, 30, 31, 32, 34, 35, 40, 48, 52, 55})
    EXPECT_EQ(CompileMessageText(unused), "") << unused;
  // 0 and 76 lie on either side of the table and also give an empty string.
  EXPECT_EQ(CompileMessageText(0), "");
  EXPECT_EQ(CompileMessageText(76), "");
}

TEST(CompileMessages, EachKindHasItsPrefix) {
  CompileMessages m;
  m.Status("Compiling test.sc");
  m.Warning("Unable to write file: vocab.996! File skipped.");
  // Continue adds to the warning's line instead of starting a new one, so three lines result.
  m.Continue(" (more)");
  // Message 15 takes the name as its %s and keeps the file and line with the error.
  m.Numbered(15, "test.sc", 4, {std::string("x")});
  ASSERT_EQ(m.lines().size(), 3u);
  EXPECT_EQ(m.lines()[0].text, "[Compile]: Compiling test.sc");
  EXPECT_EQ(m.lines()[1].text, "[Warning]: Unable to write file: vocab.996! File skipped. (more)");
  EXPECT_EQ(m.lines()[2].text, "[Error]: test.sc(4): Variable name \"x\" already defined. You must use another.");
  EXPECT_EQ(m.lines()[2].kind, CompileMessageKind::NumberedError);
  EXPECT_EQ(m.lines()[2].file, "test.sc");
  EXPECT_EQ(m.lines()[2].line, 4);
  EXPECT_EQ(m.lastIndex(), 2);
  EXPECT_TRUE(m.failed());
}

TEST(CompileMessages, OnlyTheFirstErrorIsKeptExceptAFollowUp) {
  CompileMessages m;
  EXPECT_FALSE(m.failed());
  m.PlainError("Incorrect object version in %s!", {std::string("a.sco")});
  m.FollowUpError("Wanted %d.%d.%d got %d.%d.%d!", {1, 0, 0, 1, 0, 1});
  // After the first error and its follow-up, later errors, numbered or plain, add no line.
  m.Numbered(3, "test.sc", 1);
  m.PlainError("another");
  ASSERT_EQ(m.lines().size(), 2u);
  EXPECT_EQ(m.lines()[0].text, "[Error]: Incorrect object version in a.sco!");
  EXPECT_EQ(m.lines()[1].text, "[Error]: Wanted 1.0.0 got 1.0.1!");
}

TEST(CompileMessages, ContinuationOfAnEmptyListAddsNothing) {
  CompileMessages m;
  m.Continue("x");
  EXPECT_TRUE(m.lines().empty());
  EXPECT_EQ(m.lastIndex(), -1);
}

}  // namespace
}  // namespace kestrane
