/*
 * Tests the Lexer's tokenizing rules, define substitution, line counting and UngetToken, its
 * readers for string literals and said text, SkipForm, and the IsIdentifier, IsNumber and
 * NumberValue helpers. A Lexer is built over text with a file name and a CompileMessages sink.
 * Each NextToken call moves it on, and token(), line(), braceToken() and atEnd() describe the
 * token just read. Errors go into the sink with the file name and line, and end the token stream.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scripts/compiler/lexer.h"
#include "core/scripts/compiler/skip_form.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Collects the tokens up to the end of the text. A null define table turns substitution off.
std::vector<std::string> Tokens(const std::string& text, bool assembler = false, const DefineTable* defines = nullptr) {
  CompileMessages messages;
  Lexer lex(text, "t.sc", messages);
  lex.setAssemblerMode(assembler);
  lex.setDefines(defines);
  std::vector<std::string> out;
  // The 100-step guard stops the loop if the lexer never reaches its end. atEnd is checked after
  // NextToken, so the end itself is never added as a token.
  for (int guard = 0; guard < 100; ++guard) {
    lex.NextToken();
    if (lex.atEnd()) break;
    out.push_back(lex.token());
  }
  return out;
}

struct TokenCase {
  const char* name;
  const char* text;
  std::vector<std::string> tokens;
};

class TokenRules : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenRules, CutsTheTextAsTheRulesSay) {
  EXPECT_THAT(Tokens(GetParam().text), ElementsAreArray(GetParam().tokens));
}

INSTANTIATE_TEST_SUITE_P(
    Lexer, TokenRules,
    ::testing::Values(
        TokenCase{"MinusBeforeDigitIsANumber", "x-1", {"x", "-1"}},
        TokenCase{"MinusBeforeSpaceIsAnOperator", "(- x 1)", {"(", "-", "x", "1", ")"}},
        TokenCase{"PlusBeforeDigitIsANumber", "(+ +5 x)", {"(", "+", "+5", "x", ")"}},
        TokenCase{"IncrementAndDecrement", "++x --y", {"++", "x", "--", "y"}},
        TokenCase{"UnsignedComparisons", "<=u >=u <u >u <= >=", {"<=u", ">=u", "<u", ">u", "<=", ">="}},
        TokenCase{"LessUsageIsLessUnsignedThenWord", "<usage", {"<u", "sage"}},
        TokenCase{"TwoCharacterOperators", "<< >> <> >< == < > =", {"<<", ">>", "<>", "><", "==", "<", ">", "="}},
        TokenCase{"BraceTokenHoldsSpaces", "(instance {My Name} of", {"(", "instance", "My Name", "of"}},
        TokenCase{"UnclosedBraceRunsToTheEnd", "{abc def", {"abc def"}},
        TokenCase{"SemicolonEndsTheText", "(a)\n; (b)", {"(", "a", ")"}},
        TokenCase{"OtherStrayCharactersEndTheText", "a ~ b", {"a"}},
        TokenCase{"HighBytesEndTheText", "a \xC3\xA9 b", {"a"}},
        TokenCase{"LineComment", "a // b c\nd", {"a", "d"}},
        TokenCase{"BlockCommentNotNested", "a /* b /* c */ d */", {"a", "d", "*", "/"}},
        TokenCase{"UnclosedBlockCommentRunsToTheEnd", "a /* b c", {"a"}},
        TokenCase{"LoneSlashIsDivision", "(/ a b)", {"(", "/", "a", "b", ")"}},
        TokenCase{"HexNumber", "$1F $ab", {"$1F", "$ab"}},
        TokenCase{"AmpersandRestAndAnd", "&rest & x", {"&rest", "&", "x"}},
        TokenCase{"Punctuation", "!#%'*,.:?@[]^|}", {"!", "#", "%", "'", "*", ",", ".", ":", "?", "@", "[", "]", "^", "|", "}"}},
        TokenCase{"QuestionMarkOutsideAssemblerIsItsOwnToken", "eq?", {"eq", "?"}},
        TokenCase{"WordsWithUnderscoresAndDigits", "_a1 b_2c", {"_a1", "b_2c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lexer, AssemblerModeKeepsSignsAndQuestionMarksInWords) {
  // In assembler mode, "?" and a leading sign stay part of a word. A sign standing alone is still
  // its own token.
  EXPECT_THAT(Tokens("eq? +ag -spi + 5 ++", true), ElementsAre("eq?", "+ag", "-spi", "+", "5", "++"));
}

TEST(Lexer, DefinesAreSubstitutedOnlyWhenActive) {
  DefineTable defines;
  defines.Add("MAX", "10");
  defines.Add("MAX", "20");  // the first definition wins
  defines.Add("NAME", "My Name");
  // Without a table, names come through unchanged.
  EXPECT_THAT(Tokens("(a MAX NAME {MAX})"), ElementsAre("(", "a", "MAX", "NAME", "MAX", ")"));
  // NAME becomes a single token that contains a space. A brace token is never substituted, so
  // {MAX} stays "MAX".
  EXPECT_THAT(Tokens("(a MAX NAME {MAX})", false, &defines), ElementsAre("(", "a", "10", "My Name", "MAX", ")"));
}

TEST(Lexer, CountsLinesAndUngetRestoresThem) {
  CompileMessages messages;
  Lexer lex("a\n/* x\n y */ b // c\n\r\n{d\ne} f", "t.sc", messages);
  lex.NextToken();
  EXPECT_EQ(lex.line(), 1);
  lex.NextToken();
  EXPECT_EQ(lex.token(), "b");
  EXPECT_EQ(lex.line(), 3);
  lex.NextToken();
  EXPECT_EQ(lex.token(), "d\ne");
  EXPECT_TRUE(lex.braceToken());
  // line() gives the line where the token ends, so a brace token that crosses a line break reports
  // the later line.
  EXPECT_EQ(lex.line(), 6);
  lex.UngetToken();
  // UngetToken puts back the line count from before the token was read, the line where "b" was.
  EXPECT_EQ(lex.line(), 3);
  lex.NextToken();
  lex.NextToken();
  EXPECT_EQ(lex.token(), "f");
  EXPECT_FALSE(lex.braceToken());
}

TEST(Lexer, EmptyBraceTokenIsATokenNotTheEnd) {
  CompileMessages messages;
  Lexer lex("{} x", "t.sc", messages);
  lex.NextToken();
  // An empty brace token counts as a token of its own and does not mark the end of the text.
  EXPECT_FALSE(lex.atEnd());
  EXPECT_TRUE(lex.braceToken());
  EXPECT_EQ(lex.token(), "");
}

TEST(Lexer, OverlongTokenEndsTheCompileWithAnError) {
  CompileMessages messages;
  Lexer lex("\n" + std::string(kMaxTokenLength, 'a') + " " + std::string(kMaxTokenLength + 1, 'b'), "t.sc", messages);
  lex.NextToken();
  EXPECT_EQ(lex.token().size(), kMaxTokenLength);
  lex.NextToken();
  // The overlong token produces an error and ends the token stream instead of being cut short.
  EXPECT_TRUE(lex.atEnd());
  ASSERT_EQ(messages.lines().size(), 1u);
  EXPECT_EQ(messages.lines()[0].text, "[Error]: t.sc(2): Token longer than 2047 characters.");
}

struct LiteralCase {
  const char* name;
  const char* text;  // after the opening quote
  std::optional<std::string> value;
  const char* rest;  // what the next token is
};

class StringLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(StringLiterals, ReadEscapesAndContinuations) {
  CompileMessages messages;
  Lexer lex(std::string("\"") + GetParam().text, "t.sc", messages);
  lex.NextToken();
  // The opening quote comes back as a token of its own; ReadStringLiteral then reads the rest of
  // the literal.
  ASSERT_EQ(lex.token(), "\"");
  EXPECT_EQ(lex.ReadStringLiteral(), GetParam().value);
  // The token after the literal is checked only when the literal was read.
  if (GetParam().value) {
    lex.NextToken();
    EXPECT_EQ(lex.token(), GetParam().rest);
  }
  // No case writes a message, not even an unterminated literal, which only gives nullopt.
  EXPECT_TRUE(messages.lines().empty());
}

// A "+" right after the closing quote joins the next literal onto this one, even across spaces and
// line breaks. A space before the "+" means it is no continuation, so "+" is the next token.
INSTANTIATE_TEST_SUITE_P(
    Lexer, StringLiterals,
    ::testing::Values(LiteralCase{"Plain", "abc\" x", "abc", "x"},
                      LiteralCase{"DoubleBackslashThenClosingQuote", "a\\\\\" x", "a\\", "x"},
                      LiteralCase{"EscapedQuotesAroundAWord", "say \\\"hi\\\"\" x", "say \"hi\"", "x"},
                      LiteralCase{"NewlineAndTab", "a\\nb\\tc\"", "a\nb\tc", ""},
                      LiteralCase{"OtherEscapesDropTheBackslash", "\\q\\(\"", "q(", ""},
                      LiteralCase{"Continuation", "abc\"+\"def\" )", "abcdef", ")"},
                      LiteralCase{"ContinuationAcrossLines", "abc\"+ \n\t\"def\"", "abcdef", ""},
                      LiteralCase{"PlusAfterSpaceIsNoContinuation", "abc\" +\"def\"", "abc", "+"},
                      LiteralCase{"Unterminated", "abc", std::nullopt, ""},
                      LiteralCase{"EndsAfterBackslash", "abc\\", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lexer, ContinuationCountsItsLineFeeds) {
  CompileMessages messages;
  Lexer lex("\"a\"+\n\n\"b\" c", "t.sc", messages);
  lex.NextToken();
  EXPECT_EQ(lex.ReadStringLiteral(), "ab");
  EXPECT_EQ(lex.line(), 3);
}

TEST(Lexer, ContinuationWithoutAQuoteIsMessage67) {
  CompileMessages messages;
  Lexer lex("\n\"abc\"+\n x", "t.sc", messages);
  lex.NextToken();
  EXPECT_FALSE(lex.ReadStringLiteral());
  ASSERT_EQ(messages.lines().size(), 1u);
  EXPECT_EQ(messages.lines()[0].text, "[Error]: t.sc(3): String expected!");
  EXPECT_EQ(messages.lines()[0].line, 3);
}

TEST(Lexer, SaidTextRunsToTheNextSingleQuote) {
  CompileMessages messages;
  Lexer lex("'look / door' x", "t.sc", messages);
  lex.NextToken();
  EXPECT_EQ(lex.ReadSaidText(), "look / door");
  lex.NextToken();
  EXPECT_EQ(lex.token(), "x");
  Lexer open("'look", "t.sc", messages);
  open.NextToken();
  // A said text with no closing single quote gives nullopt.
  EXPECT_FALSE(open.ReadSaidText());
}

struct SkipCase {
  const char* name;
  const char* text;  // after an opening '('
  bool ok;
  const char* next;  // the token after the form, or the error line
};

class SkippingForms : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkippingForms, FindTheClosingBracket) {
  CompileMessages messages;
  // The text starts just after an opening bracket, so SkipForm begins one level deep.
  Lexer lex(GetParam().text, "t.sc", messages);
  EXPECT_EQ(SkipForm(lex), GetParam().ok);
  if (GetParam().ok) {
    lex.NextToken();
    EXPECT_EQ(lex.token(), GetParam().next);
    EXPECT_TRUE(messages.lines().empty());
  } else {
    ASSERT_EQ(messages.lines().size(), 1u);
    EXPECT_EQ(messages.lines()[0].text, GetParam().next);
  }
}

// Brackets inside string literals and said text are not counted. A method word two levels deep is
// allowed, but three deep it ends the skip, and so does a form word such as local right after a
// third bracket. A script word three deep is allowed. Errors are reported on the line of the word
// that ended the skip.
INSTANTIATE_TEST_SUITE_P(
    Lexer, SkippingForms,
    ::testing::Values(
        SkipCase{"Nested", "a (b (c)) d) next", true, "next"},
        SkipCase{"BracketsInLiteralsAndSaids", "a \")(\" '(' b) next", true, "next"},
        SkipCase{"MethodTwoDeep", "class A (method (x) y)) next", true, "next"},
        SkipCase{"ScriptWordDeep", "a (b (script 1))) next", true, "next"},
        SkipCase{"EndOfText", "a (b", false, "[Error]: t.sc(1): Out bracket (')') expected."},
        SkipCase{"UnterminatedLiteral", "a \"b)", false, "[Error]: t.sc(1): Out bracket (')') expected."},
        SkipCase{"MethodThreeDeep", "a (b\n (c method)))", false, "[Error]: t.sc(2): Out bracket (')') expected."},
        SkipCase{"FormWordAfterBracketThreeDeep", "a (b (\nlocal x)))", false,
                 "[Error]: t.sc(2): Out bracket (')') expected."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tokens, IdentifiersAndNumbers) {
  EXPECT_TRUE(IsIdentifier("_a1", false));
  // With the second argument true, a name containing a space is accepted.
  EXPECT_TRUE(IsIdentifier("My Name", true));
  EXPECT_FALSE(IsIdentifier("1a", false));
  EXPECT_FALSE(IsIdentifier("a-b", false));
  EXPECT_FALSE(IsIdentifier("", false));
  // "scriptNumber" counts as a number, but the check is case-sensitive, as the "scriptnumber"
  // rejected below shows.
  for (const char* yes : {"0", "-5", "+5", "$1f", "$FF", "scriptNumber", "65535"}) EXPECT_TRUE(IsNumber(yes)) << yes;
  for (const char* no : {"-", "+", "$", "$g", "1a", "", "--1", "scriptnumber"}) EXPECT_FALSE(IsNumber(no)) << no;
}

TEST(Tokens, NumberValues) {
  EXPECT_EQ(NumberValue("$1F", -1), 31);
  EXPECT_EQ(NumberValue("$ff", -1), 255);
  EXPECT_EQ(NumberValue("-5", -1), -5);
  EXPECT_EQ(NumberValue("+12", -1), 12);
  // The second argument gives the value of scriptNumber. With -1 it has none, and the result is
  // nullopt.
  EXPECT_EQ(NumberValue("scriptNumber", 42), 42);
  EXPECT_EQ(NumberValue("scriptNumber", -1), std::nullopt);
  EXPECT_EQ(NumberValue("x", 0), std::nullopt);
  EXPECT_EQ(NumberValue(std::string(40, '9'), 0), 0x7FFFFFFF);  // saturates instead of overflowing
}

}  // namespace
}  // namespace kestrane
