/*
 * Exercises the word-group edits behind the vocabulary dialogs: adding, finding and deleting words
 * and groups, the choices the add dialogs offer, and the row texts. Each edit is a check or
 * question against a RecordingHost followed by the change itself. Each test checks both the
 * resulting vocabulary and the messages the host recorded, in the order they were made. Yes/No
 * answers are queued in host.answers before the questions are asked.
 */
#include "core/textvocab/vocabulary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "words_fixtures.h"

namespace kestrane {
namespace {

using test::RecordingHost;
using ::testing::ElementsAre;

// Group 5 holds apple and apples with class 0x010 and group 9 holds eat with 0x080, so 5 and 9 are
// the only used groups the tests start from.
Vocabulary Sample() { return test::WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x080}}); }

// The add dialog's OK: the checked word appended to the group.
bool AddWord(Vocabulary& v, int g, const std::string& word, RecordingHost& host) {
  // acceptNewWord gives the word as it will be stored, lower-cased as the tests show, or nothing
  // after reporting why through the host; insertWord then places it at index wordsOf(g).size(),
  // the group's end.
  const std::optional<std::string> accepted = v.acceptNewWord(g, word, host);
  return accepted && v.insertWord(g, v.wordsOf(g).size(), *accepted);
}

// Delete Word: the question, then the removal.
bool DeleteWord(Vocabulary& v, int g, size_t index, RecordingHost& host) {
  // Because of the short-circuit, removeWord runs only after a Yes, so a No leaves the group
  // unchanged.
  return v.confirmDeleteWord(g, index, host) && v.removeWord(g, index);
}

TEST(Vocabulary, AddWordLowerCasesAndRefusesDuplicatesAnywhere) {
  Vocabulary v = Sample();
  RecordingHost host;
  EXPECT_TRUE(AddWord(v, 9, "Door", host));
  EXPECT_THAT(v.wordsOf(9), ElementsAre("eat", "door"));
  // Duplicates are found in any group and regardless of case: door now in group 9 blocks it from
  // group 5 too, and the message names group 9, the group that holds it.
  EXPECT_FALSE(AddWord(v, 5, "door", host));
  EXPECT_FALSE(AddWord(v, 9, "DOOR", host));
  EXPECT_FALSE(AddWord(v, 9, "APPLES", host));
  EXPECT_FALSE(AddWord(v, 9, "", host));
  EXPECT_THAT(host.texts(), ElementsAre("Error! \"door\" already exists in group 9!",
                                        "Error! \"door\" already exists in group 9!",
                                        "Error! \"apples\" already exists in group 5!", "Error! No word entered!"));
  EXPECT_THAT(v.wordsOf(5), ElementsAre("apple", "apples"));
}

TEST(Vocabulary, AddWordRefusesOverlongWordsAndBadGroups) {
  Vocabulary v;
  RecordingHost host;
  // 255 characters is accepted and 256 refused, and groups 4096 and -1 are refused, which makes
  // three reports in all.
  EXPECT_TRUE(AddWord(v, 1, std::string(255, 'w'), host));
  EXPECT_FALSE(AddWord(v, 1, std::string(256, 'x'), host));
  EXPECT_FALSE(AddWord(v, 4096, "key", host));
  EXPECT_FALSE(AddWord(v, -1, "key", host));
  EXPECT_EQ(host.reports.size(), 3u);
  EXPECT_FALSE(v.findWord("key").has_value());
}

TEST(Vocabulary, FindWordReportsTheFirstGroup) {
  Vocabulary v = Sample();
  v.appendWord(2, "eat", 0x080);  // duplicates only come from loaded files
  // With eat in groups 2 and 9, findWord returns 2, the lower group.
  EXPECT_EQ(v.findWord("eat"), 2);
  // find lower-cases the query both for the lookup and for the status text.
  auto hit = v.find("APPLES");
  EXPECT_EQ(hit.status, "\"apples\" found in Group: 5.");
  EXPECT_EQ(hit.group, 5);
  auto miss = v.find("pear");
  EXPECT_EQ(miss.status, "\"pear\" not found!");
  EXPECT_FALSE(miss.group.has_value());
  EXPECT_EQ(v.find("").status, "Error: Please enter search string!");
}

TEST(Vocabulary, DeleteWordAsksAndRefusesTheLastWord) {
  Vocabulary v = Sample();
  RecordingHost host;
  host.answers = {Button::No, Button::Yes, Button::Yes};
  // Answers are used in order: No refuses the first delete, Yes removes apples, and the third Yes
  // still ends in a refusal because apple is now group 5's only word; the question is asked before
  // the refusal.
  EXPECT_FALSE(DeleteWord(v, 5, 1, host));
  EXPECT_TRUE(DeleteWord(v, 5, 1, host));
  EXPECT_FALSE(DeleteWord(v, 5, 0, host));
  EXPECT_THAT(v.wordsOf(5), ElementsAre("apple"));
  EXPECT_THAT(host.texts(), ElementsAre("Are you sure you want to delete \"apples\" from group 5?",
                                        "Are you sure you want to delete \"apples\" from group 5?",
                                        "Are you sure you want to delete \"apple\" from group 5?",
                                        "Can not delete last word in group!"));
  // The question's report carries the YesNo kind bit, tested by masking.
  EXPECT_EQ(host.reports[0].kind & MessageKind::YesNo, MessageKind::YesNo);
}

TEST(Vocabulary, DeleteGroupWithYesRemovesItsRow) {
  Vocabulary v = Sample();
  RecordingHost host;
  host.answers = {Button::No, Button::Yes};
  EXPECT_FALSE((v.confirmDeleteGroup(5, host) && v.takeGroup(5)));
  EXPECT_THAT(v.usedGroups(), ElementsAre(5, 9));
  EXPECT_TRUE((v.confirmDeleteGroup(5, host) && v.takeGroup(5)));
  EXPECT_THAT(v.usedGroups(), ElementsAre(9));
  // A removed group's class reads back as 0.
  EXPECT_EQ(v.classOf(5), 0);
  EXPECT_THAT(host.texts(), ElementsAre("Are you sure you want to delete group 5?",
                                        "Are you sure you want to delete group 5?"));
}

TEST(Vocabulary, AddDialogChoices) {
  Vocabulary v = Sample();
  v.appendWord(0, "zero", 0);
  EXPECT_THAT(v.addWordChoices(), ElementsAre(5, 9));  // group 0 is never offered
  RecordingHost host;
  auto free = v.addGroupChoices(host);
  // Groups 1..4095 are candidates; 5 and 9 are used, leaving 4093, and group 0 is left out even
  // though it holds zero.
  EXPECT_EQ(free.size(), 4095u - 2u);
  EXPECT_EQ(free.front(), 1);
  EXPECT_TRUE(host.reports.empty());

  Vocabulary full;
  // Gives every group from 1 to kGroupCount - 1 a word, so no group is free.
  for (int g = 1; g < kGroupCount; ++g) full.appendWord(g, "w" + std::to_string(g), 0);
  EXPECT_TRUE(full.addGroupChoices(host).empty());
  EXPECT_THAT(host.texts(), ElementsAre("No more free groups!"));
}

TEST(Vocabulary, RowTextsAndCopy) {
  Vocabulary v = Sample();
  EXPECT_EQ(v.wordsText(5), "apple | apples");
  // copyText puts the group number and TypeText of its class (010h : noun) in front of the same
  // joined word list.
  EXPECT_EQ(v.copyText(5), "Group:5, Type:010h : noun, apple | apples");
  v.clear();
  EXPECT_TRUE(v.usedGroups().empty());
  // clear resets classes too, so a former group's class reads 0.
  EXPECT_EQ(v.classOf(9), 0);
}

}  // namespace
}  // namespace kestrane
