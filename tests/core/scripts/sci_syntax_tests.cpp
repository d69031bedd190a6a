// The highlighting tokenizer: each rule of the next-token walk, the range carried from line to
// line, and the characters that must not start a rule of their own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/scripts/sci_syntax.h"

namespace kestrane {
namespace {

using K = SciTokenKind;
using Tokens = std::vector<std::pair<std::string, SciTokenKind>>;

// The tokens of `line` as (text, kind), after checking that they tile the line.
Tokens TextsOf(const std::string& line, const SciLineTokens& result) {
  // Each token must start where the previous one ended, be non-empty, and the last must end at the
  // line's end. A gap, overlap or dropped tail fails even when the kinds are right.
  Tokens out;
  std::size_t next = 0;
  for (const SciToken& token : result.tokens) {
    EXPECT_EQ(token.pos, next) << "tokens must follow each other";
    EXPECT_GT(token.length, 0u);
    out.emplace_back(line.substr(token.pos, token.length), token.kind);
    next = token.pos + token.length;
  }
  EXPECT_EQ(next, line.size()) << "tokens must end at the line's end";
  return out;
}

// `in` is the range carried from the previous line and `out` the range this line leaves for the
// next.
struct LineCase {
  const char* what;
  std::string line;
  SciRange in;
  Tokens tokens;
  SciRange out;
};

// SCOPED_TRACE tags every failure with the case's description.
void ExpectLines(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SciLineTokens result = TokenizeSciLine(c.line, c.in);
    EXPECT_EQ(TextsOf(c.line, result), c.tokens);
    EXPECT_EQ(result.range, c.out);
  }
}

constexpr SciRange R0 = SciRange::Normal;
constexpr SciRange R1 = SciRange::BlockComment;

// `$` starts a hex number that stops at the first non-hex letter. A number begun with a digit also
// runs on through hex letters and `$`. In 0x1F the x is not a hex digit, so only 0 is a number. A
// slash ends the operator run before it and starts its own, which can go on into `=` as in `/=`.
TEST(SciSyntaxTest, WordsNumbersAndOperators) {
  ExpectLines({
      {"reserved words are case-sensitive", "objectName ObjectName", R0,
       {{"objectName", K::ReservedWord}, {" ", K::Space}, {"ObjectName", K::Normal}}, R0},
      {"an instance header", "(instance public Hello of Game", R0,
       {{"(", K::Symbol}, {"instance", K::ReservedWord}, {" ", K::Space}, {"public", K::ReservedWord},
        {" ", K::Space}, {"Hello", K::Normal}, {" ", K::Space}, {"of", K::ReservedWord}, {" ", K::Space},
        {"Game", K::Normal}},
       R0},
      {"words hold letters, digits and underscores", "_a1_b if2 x", R0,
       {{"_a1_b", K::Normal}, {" ", K::Space}, {"if2", K::Normal}, {" ", K::Space}, {"x", K::Normal}}, R0},
      {"a number stops at the first non-hex letter", "$1Fz", R0, {{"$1F", K::Number}, {"z", K::Normal}}, R0},
      {"hex letters of either case continue a decimal number", "12abEF$3 0x1F", R0,
       {{"12abEF$3", K::Number}, {" ", K::Space}, {"0", K::Number}, {"x1F", K::Normal}}, R0},
      {"operator characters run together, a parenthesis included", "= SomeVar (* 20 30)", R0,
       {{"=", K::Symbol}, {" ", K::Space}, {"SomeVar", K::Normal}, {" ", K::Space}, {"(*", K::Symbol},
        {" ", K::Space}, {"20", K::Number}, {" ", K::Space}, {"30", K::Number}, {")", K::Symbol}},
       R0},
      {"every operator character", "!#%&()*+-<=>[]^|@", R0, {{"!#%&()*+-<=>[]^|@", K::Symbol}}, R0},
      {"a slash ends an operator run and stands alone", "(/a/=b", R0,
       {{"(", K::Symbol}, {"/", K::Symbol}, {"a", K::Normal}, {"/=", K::Symbol}, {"b", K::Normal}}, R0},
      {"punctuation is normal, one character at a time", "a:b,c.;?\\`{}~", R0,
       {{"a", K::Normal}, {":", K::Normal}, {"b", K::Normal}, {",", K::Normal}, {"c", K::Normal},
        {".", K::Normal}, {";", K::Normal}, {"?", K::Normal}, {"\\", K::Normal}, {"`", K::Normal},
        {"{", K::Normal}, {"}", K::Normal}, {"~", K::Normal}},
       R0},
  });
}

// A NUL ends scanning: the rest of the line is one EndOfLine token and the range stays as it was,
// even inside a block comment. An empty line likewise passes its range through.
TEST(SciSyntaxTest, SpaceAndControlCharacters) {
  ExpectLines({
      {"blanks and control characters form one run", " \t\x01\x1f x", R0,
       {{" \t\x01\x1f ", K::Space}, {"x", K::Normal}}, R0},
      {"each line feed is a token of its own", "\n\n", R0, {{"\n", K::Space}, {"\n", K::Space}}, R0},
      {"a carriage return is a normal character", "a\r", R0, {{"a", K::Normal}, {"\r", K::Normal}}, R0},
      {"DEL and bytes 128 to 255 are normal, one at a time", "caf\xe9\x7f\xff\x80", R0,
       {{"caf", K::Normal}, {"\xe9", K::Normal}, {"\x7f", K::Normal}, {"\xff", K::Normal}, {"\x80", K::Normal}}, R0},
      {"a NUL ends the line: the rest is left uncoloured", std::string("a\0\"b c", 6), R0,
       {{"a", K::Normal}, {std::string("\0\"b c", 5), K::EndOfLine}}, R0},
      {"a NUL inside a block comment keeps the comment open", std::string("x\0*/", 4), R1,
       {{"x", K::Comment}, {std::string("\0*/", 3), K::EndOfLine}}, R1},
      {"an empty line keeps the range", "", R1, {}, R1},
  });
}

// A backslash takes the next character into the literal, so `\\` is used up as a pair and the
// quote after it closes. A quote closes only a literal of its own kind. An unclosed literal stops
// at a carriage return or the line's end and leaves the range Normal.
TEST(SciSyntaxTest, Literals) {
  ExpectLines({
      {"a said literal with a slash is one string", "'look/tree'", R0, {{"'look/tree'", K::String}}, R0},
      {"an escaped quote stays inside", "\"say \\\"hi\\\"\" x", R0,
       {{"\"say \\\"hi\\\"\"", K::String}, {" ", K::Space}, {"x", K::Normal}}, R0},
      {"an escaped backslash does not escape the quote", "\"a\\\\\" b", R0,
       {{"\"a\\\\\"", K::String}, {" ", K::Space}, {"b", K::Normal}}, R0},
      {"the other quote character does not close", "\"it's\"'a\"b'", R0,
       {{"\"it's\"", K::String}, {"'a\"b'", K::String}}, R0},
      {"an unclosed quote runs to the end of the line only", "Print(\"abc", R0,
       {{"Print", K::Normal}, {"(", K::Symbol}, {"\"abc", K::String}}, R0},
      {"a carriage return ends an unclosed literal", "'ab\rc", R0,
       {{"'ab", K::String}, {"\r", K::Normal}, {"c", K::Normal}}, R0},
      {"a backslash at the end of the line", "\"a\\", R0, {{"\"a\\", K::String}}, R0},
  });
}

TEST(SciSyntaxTest, Comments) {
  ExpectLines({
      {"a line comment", "x // note */ (y)", R0, {{"x", K::Normal}, {" ", K::Space}, {"// note */ (y)", K::Comment}}, R0},
      {"a block comment opens a range", "(a) /* start", R0,
       {{"(", K::Symbol}, {"a", K::Normal}, {")", K::Symbol}, {" ", K::Space}, {"/* start", K::Comment}}, R1},
      {"the range's next line closes it", "end */ (foo)", R1,
       {{"end */", K::Comment}, {" ", K::Space}, {"(", K::Symbol}, {"foo", K::Normal}, {")", K::Symbol}}, R0},
      {"a line inside the range is one comment", "still (no) \"code\"", R1, {{"still (no) \"code\"", K::Comment}}, R1},
      {"a closed block comment inside a line", "a/**/b", R0, {{"a", K::Normal}, {"/**/", K::Comment}, {"b", K::Normal}}, R0},
      {"the opening star does not close the comment", "/*/ x", R0, {{"/*/ x", K::Comment}}, R1},
      {"an opening mark alone", "/*", R0, {{"/*", K::Comment}}, R1},
      {"a carriage return inside the range", "a\rb */", R1, {{"a", K::Comment}, {"\r", K::Normal}, {"b */", K::Comment}}, R0},
      {"a line feed inside the range", "\n*/", R1, {{"\n", K::Space}, {"*/", K::Comment}}, R0},
  });
}

TEST(SciSyntaxTest, TokensCarryTheirPositions) {
  // The three fields are position, length and kind, checked here directly rather than through
  // TextsOf.
  const SciLineTokens result = TokenizeSciLine("(foo 12)", R0);
  const std::vector<SciToken> expected = {
      {0, 1, K::Symbol}, {1, 3, K::Normal}, {4, 1, K::Space}, {5, 2, K::Number}, {7, 1, K::Symbol}};
  EXPECT_EQ(result.tokens, expected);
}

// range() gives the range after the token just read. In the first line the comment opens and
// closes within one token, so all five tokens leave Normal.
TEST(SciSyntaxTest, TheScannerCarriesTheRangeAsItGoes) {
  SciLineScanner scanner("a /* b */ c", R0);
  SciToken token;
  std::vector<SciRange> ranges;
  while (scanner.next(token)) ranges.push_back(scanner.range());
  EXPECT_EQ(ranges, (std::vector<SciRange>{R0, R0, R0, R0, R0}));
  SciLineScanner open("a /* b", R0);
  ASSERT_TRUE(open.next(token));
  EXPECT_EQ(open.range(), R0);
  ASSERT_TRUE(open.next(token));
  ASSERT_TRUE(open.next(token));
  EXPECT_EQ(open.range(), R1);
  EXPECT_FALSE(open.next(token));
}

TEST(SciSyntaxTest, TheFiftyReservedWords) {
  const char* words[] = {"and", "asm", "bnot", "break", "case", "class", "default", "define", "do", "else",
                         "for", "global", "if", "include", "instance", "local", "method", "neg", "not",
                         "objectFunctionArea", "objectInfo", "objectLocal", "objectName", "objectSize",
                         "objectSpecies", "objectSuperclass", "objectTotalProperties", "objectType", "of", "or",
                         "param", "paramTotal", "preload", "procedure", "properties", "public", "rest", "return",
                         "script", "scriptNumber", "self", "send", "string", "super", "switch", "synonyms", "temp",
                         "use", "var", "while"};
  for (const char* word : words) {
    EXPECT_TRUE(IsSciReservedWord(word)) << word;
    std::string capital = word;
    // Every listed word starts with a lowercase ASCII letter, so this offset turns it into its
    // capital.
    capital[0] = char(capital[0] - 'a' + 'A');
    // A capitalised word and one with an s added are both refused, so matching is exact and
    // case-sensitive.
    EXPECT_FALSE(IsSciReservedWord(capital)) << capital;
    EXPECT_FALSE(IsSciReservedWord(std::string(word) + "s")) << word << "s";
  }
  for (const char* other : {"", "objectname", "script#", "Print", "then", "elseif", "methods"})
    EXPECT_FALSE(IsSciReservedWord(other)) << other;
}

TEST(SciSyntaxTest, IdentifierCharacters) {
  // Checks all 256 byte values: only ASCII letters, digits and underscore count, and bytes 128 to
  // 255 do not.
  for (int c = 0; c < 256; ++c) {
    const bool expected = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    EXPECT_EQ(IsSciIdentChar(static_cast<unsigned char>(c)), expected) << c;
  }
}

}  // namespace
}  // namespace kestrane
