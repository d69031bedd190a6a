/*
 * Checks the text lines that TextSummary, MessageSummary and VocabSummary produce for hand-built
 * resource bodies, including truncated and corrupt ones. VocabSummary picks a reading from the
 * resource number together with a row of kSciVersions, so the same body can be listed for one
 * generation and refused for another. Each vocab listing opens with "Vocab Information" and an
 * empty line, which VocabPart checks and strips. The damaged-body cases show that a listing stops
 * at the first record it cannot read and keeps the lines already made.
 */
#include "core/textvocab/summaries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/textvocab/vocab_tables.h"
#include "words_fixtures.h"

namespace kestrane {
namespace {

using test::Append;
using test::WordEntryBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Looks up a generation by its index into kSciVersions; the row constants below name the rows
// these tests rely on.
const SciVersion& Row(int row) { return kSciVersions[size_t(row)]; }
constexpr int kSci0Row = 1;  // id 1, scriptFormat 2
constexpr int kSci1Row = 2;  // id 2, scriptFormat 3
constexpr int kVgaRow = 5;   // id 5

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Defaults to the SCI0 row, so most cases need only a body and a resource number.
SummaryLines Vocab(const Bytes& body, int number, int row = kSci0Row) { return VocabSummary(body, number, Row(row)); }

// The lines after "Vocab Information" and its empty line.
SummaryLines VocabPart(const Bytes& body, int number, int row = kSci0Row) {
  SummaryLines lines = Vocab(body, number, row);
  EXPECT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Vocab Information");
  EXPECT_EQ(lines[1], "");
  return SummaryLines(lines.begin() + 2, lines.end());
}

TEST(TextSummary, OneLinePerMessage) {
  // A leading zero byte yields an empty message 0, and a last message without its zero is still
  // listed; an empty body gives no lines.
  EXPECT_THAT(TextSummary(B(std::string("Hello\0World\0", 12))), ElementsAre("0: Hello", "1: World"));
  EXPECT_THAT(TextSummary(B(std::string("\0Tail", 5))), ElementsAre("0: ", "1: Tail"));
  EXPECT_TRUE(TextSummary(Bytes{}).empty());
}

// A message body: count at 8, 11-byte records from 10 with the text offset 5 bytes in.
Bytes MessageBody(const std::vector<std::string>& texts) {
  // Makes room for the 10-byte head and one 11-byte record per text, with the texts appended after
  // the records. For {"Hi there.", "Bye."} the body is 32 bytes, the first text offset is 32 and
  // the second is 32 + 9 + 1 = 42.
  Bytes body(10 + 11 * texts.size(), 0);
  SetLe16(body.data() + 8, uint32_t(texts.size()));
  for (size_t i = 0; i < texts.size(); ++i) {
    // Takes the size before appending, which is exactly where this text will start.
    SetLe16(body.data() + 10 + 11 * i + 5, uint32_t(body.size()));
    Append(body, B(texts[i]));
    body.push_back(0);
  }
  return body;
}

// Each message is shown with a comma after it, following the count line and an empty line.
TEST(MessageSummary, CountThenEachMessageWithAComma) {
  EXPECT_THAT(MessageSummary(MessageBody({"Hi there.", "Bye."})),
              ElementsAre("Total Messages: 2", "", "Hi there.,", "Bye.,"));
}

TEST(MessageSummary, DamagedBodiesEndWhereTheyBreak) {
  Bytes body = MessageBody({"One", "Two"});
  Bytes cut = body;
  cut.pop_back();  // "Two" loses its zero byte
  // With the last zero gone "Two" is not listed, though the count line still states 2.
  EXPECT_THAT(MessageSummary(cut), ElementsAre("Total Messages: 2", "", "One,"));
  Bytes wild = body;
  // Points the first record's text offset past the end, so no message is listed at all, not even
  // the second readable one.
  SetLe16(wild.data() + 10 + 5, 0xFFFF);
  EXPECT_THAT(MessageSummary(wild), ElementsAre("Total Messages: 2", ""));
  Bytes claimsMore = body;
  // The count now claims more records than are present; the listing stops at the first unreadable
  // record instead of producing 500 lines.
  SetLe16(claimsMore.data() + 8, 500);
  const auto lines = MessageSummary(claimsMore);
  EXPECT_EQ(lines[0], "Total Messages: 500");
  EXPECT_LT(lines.size(), 10u);
  // Nine bytes cannot hold the count word at offset 8, so nothing is shown, not even the count
  // line.
  EXPECT_TRUE(MessageSummary(Bytes(9, 0)).empty());
}

Bytes Sci0Words() {
  Bytes body = test::EmptyWordsBody(WordsLayout::Sci0);
  // Points the first index word at 52, where the entries appended below begin, so the listing
  // finds them.
  SetLe16(body.data(), 52);
  Append(body, WordEntryBytes(WordsLayout::Sci0, 0, "apple", 0x010, 5));
  // Keeps the first 5 characters of the previous word and adds "s", which the listing shows as
  // "apples".
  Append(body, WordEntryBytes(WordsLayout::Sci0, 5, "s", 0x010, 5));
  return body;
}

Bytes Sci1Words() {
  Bytes body = test::EmptyWordsBody(WordsLayout::Sci1);
  // The SCI1 index has one 16-bit slot per character code; the slot for 'l' points at 510, where
  // the entries appended below begin.
  SetLe16(body.data() + 2 * 'l', 510);
  Append(body, WordEntryBytes(WordsLayout::Sci1, 0, "look", 0x080, 1));
  // Keeps one character of "look" and adds "ight", giving "light".
  Append(body, WordEntryBytes(WordsLayout::Sci1, 1, "ight", 0x010, 2));
  return body;
}

TEST(VocabSummary, WordsInEachLayoutForTheirGenerations) {
  EXPECT_THAT(VocabPart(Sci0Words(), 0, kSci0Row), ElementsAre("Type: Words", "", "apple", "apples"));
  // Row 0 reads the SCI0 layout too, and row 3 below reads SCI1 the same way kSci1Row does.
  EXPECT_THAT(VocabPart(Sci0Words(), 0, 0), ElementsAre("Type: Words", "", "apple", "apples"));
  EXPECT_THAT(VocabPart(Sci1Words(), 900, kSci1Row), ElementsAre("Type: Words", "", "look", "light"));
  EXPECT_THAT(VocabPart(Sci1Words(), 900, 3), ElementsAre("Type: Words", "", "look", "light"));
}

TEST(VocabSummary, WordsOfAnotherGenerationAreUnsupported) {
  // The refusal line takes the place of the type line, after the two common opening lines.
  EXPECT_THAT(Vocab(Sci0Words(), 0, kSci1Row), ElementsAre("Vocab Information", "", "Unsupported vocab resource!"));
  EXPECT_THAT(VocabPart(Sci1Words(), 900, kSci0Row), ElementsAre("Unsupported vocab resource!"));
  EXPECT_THAT(VocabPart(Sci1Words(), 900, kVgaRow), ElementsAre("Unsupported vocab resource!"));
  // With empty bodies, 901 is refused on the SCI1 row and 902 on the SCI0 row, although the
  // Suffixes test accepts 901 on SCI0 and 902 on SCI1; 123 names no vocab kind.
  EXPECT_THAT(VocabPart(Bytes{}, 901, kSci1Row), ElementsAre("Unsupported vocab resource!"));
  EXPECT_THAT(VocabPart(Bytes{}, 902, kSci0Row), ElementsAre("Unsupported vocab resource!"));
  EXPECT_THAT(VocabPart(Bytes{}, 123, kSci0Row), ElementsAre("Unsupported vocab resource!"));
}

TEST(VocabSummary, DamagedWordsEndAtTheCutEntry) {
  Bytes body = Sci0Words();
  // Dropping two bytes cuts the second entry, so only "apple" is listed.
  body.resize(body.size() - 2);
  EXPECT_THAT(VocabPart(body, 0), ElementsAre("Type: Words", "", "apple"));
  // Ten zero bytes still read as a words body but hold no readable entry, which leaves only the
  // heading and the empty line.
  EXPECT_THAT(VocabPart(Bytes(10, 0), 0), ElementsAre("Type: Words", ""));
}

Bytes SuffixEntry(const std::string& s1, uint16_t c1, const std::string& s2, uint16_t c2) {
  // Each entry is two zero-terminated strings, each followed by its 16-bit class word.
  Bytes b = B(s1);
  b.push_back(0);
  PutLe16(b, c1);
  Append(b, B(s2));
  b.push_back(0);
  PutLe16(b, c2);
  return b;
}

TEST(VocabSummary, Suffixes) {
  Bytes body = SuffixEntry("*ies", 0x010, "*y", 0x010);
  // Class 0x4FF is shown as "anyword", and 0x030 as two names joined by " | ", as the expected
  // lines below show.
  Append(body, SuffixEntry("*ing", 0x4FF, "*", 0x030));
  const std::vector<std::string> expected = {"Type: Suffixes", "",
                                             "\"*ies\" of (noun) -> \"*y\" of (noun)",
                                             "\"*ing\" of (anyword) -> \"*\" of (noun | indicative verb)"};
  EXPECT_THAT(VocabPart(body, 901, kSci0Row), ElementsAreArray(expected));
  EXPECT_THAT(VocabPart(body, 902, kSci1Row), ElementsAreArray(expected));
  EXPECT_THAT(VocabPart(body, 912, kSci1Row), ElementsAreArray(expected));
  // Each way of cutting the second entry keeps only the first line.
  for (size_t cut = 1; cut < 10; ++cut) {
    // The second entry is 11 bytes long, so cuts of 1 to 9 leave between 10 and 2 of its bytes,
    // and in every case the whole entry is dropped.
    Bytes damaged(body.begin(), body.end() - std::ptrdiff_t(cut));
    EXPECT_THAT(VocabPart(damaged, 901), ElementsAreArray(expected.begin(), expected.end() - 1)) << cut;
  }
}

TEST(VocabSummary, DebugInfoSegments) {
  // Count word 2 and the offset 6 of the first segment; the third word is filled in next.
  Bytes body = {0x02, 0x00, 0x06, 0x00, 0x00, 0x00};
  // Segment 1 starts after the 6-byte head, segment 0's 2-byte length word and its 9 bytes, at 17.
  SetLe16(body.data() + 4, 6 + 2 + 9);
  PutLe16(body, 9);
  Append(body, B("one\ntwo\n\n"));
  PutLe16(body, 5);
  Append(body, B("a\nlst"));  // no final line feed
  // Two empty lines come before each segment heading. The text is split at line feeds, so
  // "one\ntwo\n\n" gives "one", "two" and "", and the unterminated "lst" is still a line.
  EXPECT_THAT(VocabPart(body, 995),
              ElementsAre("Type: Debug Info", "String Segments: 2", "", "", "Segment #0", "Length: 9", "", "one",
                          "two", "", "", "", "Segment #1", "Length: 5", "", "a", "lst"));
  // Cutting the second segment drops it together with the empty lines that would come before its
  // heading.
  Bytes cut(body.begin(), body.end() - 1);
  EXPECT_THAT(VocabPart(cut, 995), ElementsAre("Type: Debug Info", "String Segments: 2", "", "", "Segment #0",
                                               "Length: 9", "", "one", "two", ""));
  // A single byte cannot hold the count word, so only the type line appears.
  EXPECT_THAT(VocabPart(Bytes{0x01}, 995), ElementsAre("Type: Debug Info"));
}

TEST(VocabSummary, ClassTable) {
  const Bytes body = BuildClassTable({0, 255});
  EXPECT_THAT(VocabPart(body, 996), ElementsAre("Type: Class Table", "Total Classes: 2", "",
                                                "Class #0 is in SCRIPT.000", "Class #1 is in SCRIPT.255"));
  // Seven bytes hold one whole 4-byte record, and the remaining three bytes are not counted as a
  // class.
  EXPECT_THAT(VocabPart(Bytes(7, 0), 996),
              ElementsAre("Type: Class Table", "Total Classes: 1", "", "Class #0 is in SCRIPT.000"));
}

TEST(VocabSummary, SelectorNames) {
  std::vector<std::string> names;
  for (int i = 0; i < 11; ++i) names.push_back("sel" + std::to_string(i));
  const auto lines = VocabPart(*BuildSelectorNames(names), 997);
  // The heading, the total and an empty line come first, then one line per selector.
  ASSERT_EQ(lines.size(), 3u + 11u);
  EXPECT_THAT(SummaryLines(lines.begin(), lines.begin() + 4),
              ElementsAre("Type: Selector Names", "Total Selectors: 11", "", "$000: 0: sel0"));
  // The first number is three hexadecimal digits and the second is decimal, so 10 shows as "$00A:
  // 10".
  EXPECT_EQ(lines.back(), "$00A: 10: sel10");
  // A first value of 0 lists exactly one selector.
  EXPECT_THAT(VocabPart(*BuildSelectorNames({"x"}), 997),
              ElementsAre("Type: Selector Names", "Total Selectors: 1", "", "$000: 0: x"));
  Bytes damaged = *BuildSelectorNames({"x", "y"});
  // Cutting the last byte breaks "y", so only "x" is listed, though the total still says 2.
  damaged.pop_back();
  EXPECT_THAT(VocabPart(damaged, 997),
              ElementsAre("Type: Selector Names", "Total Selectors: 2", "", "$000: 0: x"));
}

// An opcode table: count word, offsets, entries of (name length + 2, 0, type, 0, name).
Bytes OpcodeBody(uint16_t countWord, const std::vector<std::pair<std::string, uint8_t>>& ops) {
  Bytes body;
  PutLe16(body, countWord);
  // Entries start after the count word and one 16-bit offset per opcode. Each entry takes 4 bytes
  // plus its name, so for bnot and callb the offsets are 6 and 14.
  size_t offset = 2 + 2 * ops.size();
  for (const auto& op : ops) {
    PutLe16(body, uint32_t(offset));
    offset += 4 + op.first.size();
  }
  for (const auto& [name, type] : ops) {
    // The length word counts the name plus 2.
    PutLe16(body, uint32_t(name.size() + 2));
    PutLe16(body, type);
    Append(body, B(name));
  }
  return body;
}

TEST(VocabSummary, OpcodeNames) {
  // The total is one less than the count word, so 3 lists two opcodes. Names are padded to nine
  // columns and followed by a space before the tab, so the ten-letter "superclass" still gets one
  // space.
  const Bytes body = OpcodeBody(3, {{"bnot", 0}, {"callb", 11}});
  EXPECT_THAT(VocabPart(body, 998), ElementsAre("Type: Opcode Names", "Total Opcodes: 2", "", "00: bnot      \t0",
                                                "01: callb     \t11"));
  const Bytes longName = OpcodeBody(2, {{"superclass", 3}});
  EXPECT_THAT(VocabPart(longName, 998),
              ElementsAre("Type: Opcode Names", "Total Opcodes: 1", "", "00: superclass \t3"));
  // A first value of 1 lists none.
  EXPECT_THAT(VocabPart(OpcodeBody(1, {{"bnot", 0}}), 998), ElementsAre("Type: Opcode Names", "Total Opcodes: 0", ""));
  Bytes cut(body.begin(), body.end() - 1);
  // Cutting the last name byte drops only "callb".
  EXPECT_THAT(VocabPart(cut, 998), ElementsAre("Type: Opcode Names", "Total Opcodes: 2", "", "00: bnot      \t0"));
  Bytes badLength = body;
  badLength[2 + 2 * 2] = 1;  // a length byte below 2 names no entry
  // Because the first entry fails, neither opcode is listed, though the total still says 2.
  EXPECT_THAT(VocabPart(badLength, 998), ElementsAre("Type: Opcode Names", "Total Opcodes: 2", ""));
}

TEST(VocabSummary, KernelNamesByScriptFormat) {
  const Bytes list = {'L', 'o', 'a', 'd', 0, 'W', 'a', 'i', 't', 0};
  // With script format 3 the names are read as a zero-terminated list, and the total comes last,
  // after an empty line.
  EXPECT_THAT(VocabPart(list, 999, kSci1Row),
              ElementsAre("Type: Kernel Names", "", "Load", "Wait", "", "Total Kernels: 2"));
  // Without its last zero, "Wait" is dropped and the total line is not shown either.
  EXPECT_THAT(VocabPart(Bytes(list.begin(), list.end() - 1), 999, kSci1Row),
              ElementsAre("Type: Kernel Names", "", "Load"));
  Bytes table = *BuildSelectorNames({"Load", "Wait"});
  // The SCI0 row reads the table form, and here the first word is the count itself.
  SetLe16(table.data(), 2);
  EXPECT_THAT(VocabPart(table, 999, kSci0Row),
              ElementsAre("Type: Kernel Names", "Total Kernels: 2", "", "$000: 0: Load", "$001: 1: Wait"));
  // Removing three bytes cuts "Wait", so only "Load" is listed.
  table.resize(table.size() - 3);
  EXPECT_THAT(VocabPart(table, 999, kSci0Row),
              ElementsAre("Type: Kernel Names", "Total Kernels: 2", "", "$000: 0: Load"));
}

TEST(VocabSummary, EmptyBodiesOfEveryKindShowTheirHeadingOnly) {
  struct Case {
    int number;
    int row;
    const char* heading;
  } cases[] = {{0, kSci0Row, "Type: Words"},        {900, kSci1Row, "Type: Words"},
               {901, kSci0Row, "Type: Suffixes"},    {995, kSci0Row, "Type: Debug Info"},
               {997, kSci0Row, "Type: Selector Names"}, {998, kSci0Row, "Type: Opcode Names"},
               {999, kSci0Row, "Type: Kernel Names"}};
  for (const auto& c : cases) {
    // Each kind listed keeps its heading as the first line even when the body is empty.
    const auto lines = VocabPart(Bytes{}, c.number, c.row);
    ASSERT_FALSE(lines.empty()) << c.number;
    EXPECT_EQ(lines[0], c.heading);
  }
}

}  // namespace
}  // namespace kestrane
