/*
 * Checks how message text bodies are split into zero-terminated messages and built back, with
 * carriage returns dropped and a 64000-byte limit. It also covers how the standalone text file's
 * two-byte header is parsed and written, and how TextEntries edits a list of named messages.
 * Errors, statuses and notices go to a RecordingHost, whose reports, statuses and texts the tests
 * compare.
 */
#include "core/textvocab/text_resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/textvocab/text_entries.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

using test::RecordingHost;
using ::testing::ElementsAre;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(TextBody, SplitsZeroTerminatedMessagesAndBuildsThemBack) {
  const Bytes body = B(std::string("Hello\0World\0", 12));
  EXPECT_THAT(SplitTextBody(body), ElementsAre("Hello", "World"));
  RecordingHost host;
  // The round trip reproduces the body byte for byte and reports nothing.
  EXPECT_EQ(BuildTextBody(SplitTextBody(body), host), body);
  EXPECT_TRUE(host.reports.empty());
}

TEST(TextBody, SplitEdgeCases) {
  struct Case {
    std::string body;
    std::vector<std::string> messages;
  } cases[] = {
      {"", {}},
      {std::string("\0", 1), {""}},
      {"Last", {"Last"}},  // the last string lacks its zero byte
      {std::string("a\0\0b\0", 5), {"a", "", "b"}},
      {std::string("line1\nline2\0", 12), {"line1\nline2"}},
  };
  // A body without any zero byte still yields one message, and each zero ends one, so two zeros in
  // a row give an empty message.
  for (const auto& c : cases) EXPECT_EQ(SplitTextBody(B(c.body)), c.messages) << c.body;
}

TEST(TextBody, BuildDropsCarriageReturnsAndTerminatesEveryMessage) {
  RecordingHost host;
  // "\r\n" becomes "\n", and every message gets its own zero byte, the empty and the last
  // included: 9 + 1 + 1 + 4 + 1 = 16 bytes.
  EXPECT_EQ(BuildTextBody({"two\r\nlines", "", "Last"}, host), B(std::string("two\nlines\0\0Last\0", 16)));
}

TEST(TextBody, BodyOverTheLimitIsRefusedWithAMessage) {
  RecordingHost host;
  // 64000 bytes exactly fits: one message of 63999 characters and its zero.
  EXPECT_TRUE(BuildTextBody({std::string(63999, 'x')}, host).has_value());
  EXPECT_TRUE(host.reports.empty());
  // An extra empty message adds one zero byte, making 64001, which is refused with one error that
  // names the limit.
  EXPECT_FALSE(BuildTextBody({std::string(63999, 'x'), ""}, host).has_value());
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_EQ(host.reports[0].kind, MessageKind::Error);
  EXPECT_THAT(host.reports[0].text, ::testing::HasSubstr("64000"));
}

TEST(TextFile, ParsesTheStandaloneFormAndRefusesOtherHeaders) {
  RecordingHost host;
  const Bytes file = {0x83, 0x00, 'H', 'i', 0};
  // The header 0x83 0x00 is stripped, and loading shows two status lines.
  EXPECT_THAT(*ParseTextFile(file, "text.001", host), ElementsAre("Hi"));
  EXPECT_THAT(host.statuses, ElementsAre("Loading text...", "Text loaded."));
  EXPECT_EQ(TextFileBytes(Bytes{'H', 'i', 0}), file);

  // A wrong first byte, a nonzero second byte, a lone byte and an empty file are all refused with
  // the same message, which names the file.
  for (const Bytes& bad : {Bytes{0x86, 0x00, 'H', 0}, Bytes{0x83, 0x01, 'H', 0}, Bytes{0x83}, Bytes{}}) {
    RecordingHost h;
    EXPECT_FALSE(ParseTextFile(bad, "text.002", h).has_value());
    EXPECT_THAT(h.texts(), ElementsAre("The file your are trying to open, text.002, is not a valid SCI text "
                                       "resource, or does not contain a valid header"));
  }
}

TEST(TextEntries, NameValidation) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {{"_door", true}, {"door2", true}, {"Door_Open", true}, {"", true},
               {"2door", false}, {"door-1", false}, {"a b", false}, {"d\xC3\xA9j\xC3\xA0", false}};
  // Names may hold ASCII letters, digits and underscores but may not start with a digit; the empty
  // name is allowed, and accented letters are not.
  for (const auto& c : cases) EXPECT_EQ(IsValidEntryName(c.name), c.valid) << c.name;
}

TEST(TextEntries, InvalidNameIsRefusedAndTheStoredNameKept) {
  RecordingHost host;
  EXPECT_TRUE(CheckEntryName("door", host));
  EXPECT_FALSE(CheckEntryName("2door", host));
  // A name longer than 64 characters gets the same message as a badly formed one, so the two
  // refusals give two identical texts.
  EXPECT_FALSE(CheckEntryName(std::string(65, 'n'), host));
  EXPECT_TRUE(CheckEntryName(std::string(64, 'n'), host));
  EXPECT_THAT(host.texts(), ElementsAre(kInvalidNameMessage, kInvalidNameMessage));
  EXPECT_EQ(std::string(kInvalidNameMessage),
            "String is not a valid name! The Name may only contain alphanumeric characters and underscores, and "
            "can not begin with a number!");

  auto list = TextEntries::FromMessages({"a"});
  EXPECT_TRUE(list.replace(0, {"door", "a"}));
  // A refused replace returns false and leaves the stored entry untouched.
  EXPECT_FALSE(list.replace(0, {"2door", "a"}));
  EXPECT_FALSE(list.replace(0, {std::string(65, 'n'), "a"}));
  EXPECT_EQ(list.entries()[0].name, "door");
}

std::vector<std::string> Texts(const TextEntries& list) {
  std::vector<std::string> t;
  for (const auto& e : list.entries()) t.push_back(e.text);
  return t;
}

TEST(TextEntries, DeleteSelectsTheEntryAboveAndRenumbers) {
  auto list = TextEntries::FromMessages({"0", "1", "2", "3", "4", "5"});
  // erase returns the removed entry, and entries made from messages have empty names.
  EXPECT_EQ(list.erase(3), (TextEntry{"", "3"}));
  // The row above the deleted one is chosen, here 3 - 1 = 2. Deleting row 0 keeps row 0, and
  // emptying the list gives no row.
  EXPECT_EQ(RowAfterErase(3, list.size()), 2u);
  EXPECT_THAT(Texts(list), ElementsAre("0", "1", "2", "4", "5"));
  EXPECT_TRUE(list.erase(0));
  EXPECT_EQ(RowAfterErase(0, list.size()), 0u);  // the new first entry
  EXPECT_THAT(Texts(list), ElementsAre("1", "2", "4", "5"));
  // An index past the end erases nothing.
  EXPECT_EQ(list.erase(9), std::nullopt);
  auto single = TextEntries::FromMessages({"only"});
  EXPECT_TRUE(single.erase(0));
  EXPECT_EQ(RowAfterErase(0, single.size()), std::nullopt);
  EXPECT_TRUE(single.empty());
}

TEST(TextEntries, MovesToNeighboursAndWithinTheList) {
  auto list = TextEntries::FromMessages({"a", "b", "c"});
  // Moving a row onto itself succeeds without change, while a target equal to the size fails.
  EXPECT_TRUE(list.move(0, 0));  // Move Up at the top: nothing moves
  EXPECT_FALSE(list.move(2, 3));
  EXPECT_THAT(Texts(list), ElementsAre("a", "b", "c"));
  EXPECT_TRUE(list.move(2, 1));
  EXPECT_THAT(Texts(list), ElementsAre("a", "c", "b"));
  EXPECT_TRUE(list.move(0, 1));
  EXPECT_THAT(Texts(list), ElementsAre("c", "a", "b"));
  // move takes the entry out and puts it at the target index, so moving from 0 to 2 sends "c" to
  // the end.
  EXPECT_TRUE(list.move(0, 2));
  EXPECT_THAT(Texts(list), ElementsAre("a", "b", "c"));
}

TEST(TextEntries, AddedAndEditedEntriesSaveWithTheirNumbers) {
  auto list = TextEntries::FromBody(B(std::string("Hello\0", 6)));
  EXPECT_TRUE(list.insert(1, {}));
  EXPECT_TRUE(list.insert(2, {}));
  EXPECT_TRUE(list.replace(2, {"", "two\r\nlines"}));  // typed in the text box
  RecordingHost host;
  // The inserted empty entry saves as a lone zero byte and the typed "\r\n" as "\n", for 6 + 1 +
  // 10 = 17 bytes.
  EXPECT_EQ(list.body(host), B(std::string("Hello\0\0two\nlines\0", 17)));
}

TEST(TextEntries, EmptyListSavesNothingAndSaysNothing) {
  TextEntries list;
  RecordingHost host;
  // An empty list gives no body, and unlike the over-limit case it reports nothing.
  EXPECT_EQ(list.body(host), std::nullopt);
  EXPECT_TRUE(host.reports.empty());
}

TEST(TextEntries, ScriptHeaderListsNamedEntriesOnly) {
  auto list = TextEntries::FromMessages({"a", "b", "c", "d", "e"});
  list.replace(0, {"hello", "a"});
  list.replace(4, {"bye", "e"});
  // Only entries with names appear, each as a define with its index, in list order and each ending
  // in "\r\n".
  EXPECT_EQ(list.scriptHeader(), "(define hello 0)\r\n(define bye 4)\r\n");
  EXPECT_EQ(TextEntries::FromMessages({"x"}).scriptHeader(), "");
}

}  // namespace
}  // namespace kestrane
