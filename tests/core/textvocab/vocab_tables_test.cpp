/*
 * Checks that the class table, selector name and kernel name readers agree with their builders,
 * and that they stop at damage with complete set to false when a table ends early.
 */
#include "core/textvocab/vocab_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using ::testing::ElementsAre;

TEST(ClassTable, ReadsScriptNumbersAndWritesZeroWords) {
  const Bytes body = {0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0xFF, 0x03, 0x77};
  // Each class is a 4-byte record whose second 16-bit word is the script number.
  EXPECT_THAT(ParseClassTable(body), ElementsAre(12, 1023));  // the trailing odd byte is no class
  // The builder writes zero into the first word of each record.
  EXPECT_EQ(BuildClassTable({12, 1023}), Bytes(body.begin(), body.end() - 1));
  EXPECT_TRUE(ParseClassTable(Bytes{1, 2, 3}).empty());
}

TEST(SelectorNames, BuildAndParseAgree) {
  const auto body = BuildSelectorNames({"y", "x", "init"});
  ASSERT_TRUE(body.has_value());
  // The first word is the highest index, 2 for three names. Offsets follow the 8-byte head, and
  // each name is a length word plus its bytes, giving 8, 8 + 3 = 11 and 11 + 3 = 14.
  const Bytes expected = {0x02, 0x00, 0x08, 0x00, 0x0B, 0x00, 0x0E, 0x00,  // highest, offsets
                          0x01, 0x00, 'y',  0x01, 0x00, 'x',  0x04, 0x00, 'i', 'n', 'i', 't'};
  EXPECT_EQ(*body, expected);
  const auto table = ParseSelectorNames(*body);
  EXPECT_TRUE(table.complete);
  EXPECT_THAT(table.names, ElementsAre("y", "x", "init"));
}

TEST(SelectorNames, DamagedTablesStopWhereTheyBreak) {
  Bytes body = *BuildSelectorNames({"y", "x", "init"});
  Bytes shortName = body;
  shortName.pop_back();  // "init" cut short
  auto t = ParseSelectorNames(shortName);
  EXPECT_FALSE(t.complete);
  EXPECT_THAT(t.names, ElementsAre("y", "x"));
  Bytes wildOffset = body;
  // This is the second offset, so "y" is read and the listing stops at "x".
  SetLe16(wildOffset.data() + 4, 0xFFF0);
  t = ParseSelectorNames(wildOffset);
  EXPECT_FALSE(t.complete);
  EXPECT_THAT(t.names, ElementsAre("y"));
  Bytes tooMany = body;
  SetLe16(tooMany.data(), 0xFFFF);  // 65536 offsets claimed, three present
  t = ParseSelectorNames(tooMany);
  EXPECT_FALSE(t.complete);
  EXPECT_EQ(t.names.size(), 3u);  // the first bytes of name data read as further offsets fail
  // A single byte cannot hold the first word.
  EXPECT_FALSE(ParseSelectorNames(Bytes{0x00}).complete);
}

TEST(SelectorNames, TableOverTheBufferIsRefused) {
  // 300 names of 250 bytes exceed the buffer, and an empty list is refused as well.
  EXPECT_FALSE(BuildSelectorNames(std::vector<std::string>(300, std::string(250, 's'))).has_value());
  EXPECT_FALSE(BuildSelectorNames({}).has_value());
}

TEST(KernelNames, ZeroTerminatedList) {
  const Bytes body = {'L', 'o', 'a', 'd', 0, 0, 'W', 'a', 'i', 't', 0};
  auto t = ParseKernelNames(body);
  EXPECT_TRUE(t.complete);
  // Two zeros in a row give an empty name, while a name cut before its zero is dropped and marks
  // the list incomplete.
  EXPECT_THAT(t.names, ElementsAre("Load", "", "Wait"));
  t = ParseKernelNames(Bytes{'L', 'o', 'a', 'd', 0, 'W', 'a'});
  EXPECT_FALSE(t.complete);
  EXPECT_THAT(t.names, ElementsAre("Load"));
  EXPECT_TRUE(ParseKernelNames(Bytes{}).names.empty());
}

TEST(KernelNames, OlderTableFormCountsFromTheFirstWord) {
  Bytes body = *BuildSelectorNames({"Load", "Wait"});
  SetLe16(body.data(), 2);  // the count itself, not the highest number
  auto t = ParseKernelNameTable(body);
  EXPECT_TRUE(t.complete);
  EXPECT_THAT(t.names, ElementsAre("Load", "Wait"));
}

}  // namespace
}  // namespace kestrane
