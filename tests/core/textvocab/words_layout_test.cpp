/*
 * Checks how a Vocabulary is written to and read from the two words-resource layouts. SCI0 has a
 * 52-byte index of 26 letter slots and ends each word with bit 7 on its last character; SCI1 has a
 * 510-byte index of 255 character slots and ends each word with a zero byte. Bodies are built by
 * hand with WordEntryBytes, Append and SetSlot. They are then loaded with LoadWords, read entry by
 * entry with ReadWordEntries, or compared with what BuildWordsBody writes. Round trips within a
 * layout and across layouts must reproduce the canonical bytes, and malformed bodies must be
 * refused with one report.
 */
#include "core/textvocab/words_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "words_fixtures.h"

namespace kestrane {
namespace {

using test::Append;
using test::RecordingHost;
using test::SetSlot;
using test::WordsOf;
using test::WordEntryBytes;
using ::testing::ElementsAre;

constexpr auto Sci0 = WordsLayout::Sci0;
constexpr auto Sci1 = WordsLayout::Sci1;

TEST(WordsSave, AppleAndApplesInTheSci0Layout) {
  const auto built = BuildWordsBody(WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}}), Sci0);
  ASSERT_EQ(built.error, WordsBuildError::None);
  Bytes expected(52, 0);
  // Slot a points at offset 52, the first byte after the index, where apple begins; no other
  // letter has words.
  expected[0] = 52;  // the index entry of a; all others 0
  // apple is stored whole with prefix 0; apples shares five characters with it, so it stores
  // prefix 5 and only s. Each entry's last character has bit 7 set and is followed by the class
  // low byte, a shared byte and the group low byte.
  const Bytes words = {0x00, 'a', 'p', 'p', 'l', 'e' | 0x80, 0x10, 0x00, 0x05,
                       0x05, 's' | 0x80, 0x10, 0x00, 0x05};
  Append(expected, words);
  EXPECT_EQ(built.body, expected);
}

TEST(WordsSave, ClassAndGroupByteOrder) {
  const Vocabulary v = WordsOf({{0x123, "x", 0x456}});
  for (auto layout : {Sci0, Sci1}) {
    const auto body = BuildWordsBody(v, layout).body;
    ASSERT_GE(body.size(), 3u);
    // Class 0x456 and group 0x123 pack as 0x56, then (0x4 << 4) | 0x1 = 0x41, then 0x23: the
    // middle byte holds the high nibbles of both.
    EXPECT_THAT(Bytes(body.end() - 3, body.end()), ElementsAre(0x56, 0x41, 0x23));
    const auto read = ReadWordEntries(body, layout);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].wordClass, 0x456);
    EXPECT_EQ(read.entries[0].group, 0x123);
  }
}

// A vocab.000 as the writer lays it out: words not beginning with a letter first, then letter
// by letter, each run sorted without regard to case, prefix counts across runs.
Bytes CanonicalSci0() {
  Bytes body = test::EmptyWordsBody(Sci0);
  Append(body, WordEntryBytes(Sci0, 0, "1st", 0x004, 40));
  // In SCI0, 1st has no letter slot, so it sits before the a run and slot 0 is set after it to
  // point at an.
  SetSlot(body, 0);
  Append(body, WordEntryBytes(Sci0, 0, "an", 0x002, 2));
  // apple shares one character with an, so its prefix is 1; door then gets 0 because it shares
  // nothing with apples.
  Append(body, WordEntryBytes(Sci0, 1, "pple", 0x010, 5));
  Append(body, WordEntryBytes(Sci0, 5, "s", 0x010, 5));
  SetSlot(body, 'd' - 'a');
  Append(body, WordEntryBytes(Sci0, 0, "door", 0x010, 0x123));
  SetSlot(body, 'z' - 'a');
  // zoo uses group 4095 and class 0x4FF, the highest values loaded back below.
  Append(body, WordEntryBytes(Sci0, 0, "zoo", 0x4FF, 4095));
  return body;
}

Bytes CanonicalSci1() {
  Bytes body = test::EmptyWordsBody(Sci1);
  // SCI1 slots are indexed by the character code itself, so slot '1' is set before 1st's entry.
  SetSlot(body, '1');
  Append(body, WordEntryBytes(Sci1, 0, "1st", 0x004, 40));
  SetSlot(body, 'a');
  Append(body, WordEntryBytes(Sci1, 0, "an", 0x002, 2));
  Append(body, WordEntryBytes(Sci1, 1, "pple", 0x010, 5));
  Append(body, WordEntryBytes(Sci1, 5, "s", 0x010, 5));
  SetSlot(body, 'd');
  Append(body, WordEntryBytes(Sci1, 0, "door", 0x010, 0x123));
  SetSlot(body, 'z');
  Append(body, WordEntryBytes(Sci1, 0, "zoo", 0x4FF, 4095));
  return body;
}

TEST(WordsLoad, BothLayoutsLoadAndSaveByteForByte) {
  for (auto [layout, body] : {std::pair{Sci0, CanonicalSci0()}, std::pair{Sci1, CanonicalSci1()}}) {
    RecordingHost host;
    const auto loaded = LoadWords(body, host);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->layout, layout);
    const auto& v = loaded->vocabulary;
    // usedGroups comes back in ascending order, whatever order the entries have in the file.
    EXPECT_THAT(v.usedGroups(), ElementsAre(2, 5, 40, 0x123, 4095));
    EXPECT_THAT(v.wordsOf(5), ElementsAre("apple", "apples"));
    EXPECT_EQ(v.classOf(4095), 0x4FF);
    EXPECT_EQ(v.classOf(0x123), 0x010);
    const auto saved = BuildWordsBody(v, layout);
    EXPECT_EQ(saved.error, WordsBuildError::None);
    // Saving what was loaded must give back the same body, prefix counts and index slots included.
    EXPECT_EQ(saved.body, body);
    EXPECT_TRUE(host.reports.empty());
  }
}

TEST(WordsSave, ConvertingBetweenLayouts) {
  RecordingHost host;
  const auto sci0 = LoadWords(CanonicalSci0(), host);
  ASSERT_TRUE(sci0.has_value());
  // Loading in one layout and building in the other gives the other canonical fixture byte for
  // byte.
  EXPECT_EQ(BuildWordsBody(sci0->vocabulary, Sci1).body, CanonicalSci1());
  const auto sci1 = LoadWords(CanonicalSci1(), host);
  ASSERT_TRUE(sci1.has_value());
  EXPECT_EQ(BuildWordsBody(sci1->vocabulary, Sci0).body, CanonicalSci0());
  EXPECT_EQ(WordsResourceNumber(Sci0), 0);
  EXPECT_EQ(WordsResourceNumber(Sci1), 900);
}

TEST(WordsLoad, LastClassInFileOrderWinsAndWordsKeepFileOrder) {
  Bytes body = test::EmptyWordsBody(Sci0);
  SetSlot(body, 'b' - 'a');
  Append(body, WordEntryBytes(Sci0, 0, "bar", 0x010, 7));
  Append(body, WordEntryBytes(Sci0, 0, "baz", 0x020, 7));
  RecordingHost host;
  const auto loaded = LoadWords(body, host);
  ASSERT_TRUE(loaded.has_value());
  // Both entries name group 7; baz comes later in the file, so its class 0x020 replaces bar's
  // 0x010.
  EXPECT_EQ(loaded->vocabulary.classOf(7), 0x020);
  EXPECT_THAT(loaded->vocabulary.wordsOf(7), ElementsAre("bar", "baz"));
}

TEST(WordsLoad, BodiesInNeitherLayoutAreRefused) {
  Bytes sci0 = CanonicalSci0();
  Bytes badIndex = sci0;
  // Slot b pointing at the body's length leaves no entry there to read.
  SetLe16(badIndex.data() + 2, uint32_t(badIndex.size()));  // an index offset at the length
  Bytes cut = sci0;
  cut.pop_back();  // the last entry loses a group byte
  Bytes unterminated = test::EmptyWordsBody(Sci1);
  Append(unterminated, {0, 'a', 'b', 'c'});
  // The cases are: shorter than the SCI0 index, a bad index offset, a truncated entry, a
  // zero-filled body one byte short of the SCI1 index, and an SCI1 word with no zero terminator.
  const Bytes cases[] = {Bytes(51, 0), badIndex, cut, Bytes(509, 0), unterminated};
  for (const auto& body : cases) {
    RecordingHost host;
    EXPECT_FALSE(LoadWords(body, host).has_value()) << body.size();
    // Each refusal records exactly one message, kNotWordsMessage.
    EXPECT_THAT(host.texts(), ElementsAre(kNotWordsMessage));
  }
  EXPECT_EQ(std::string(kNotWordsMessage),
            "The vocab you are trying to load has been confirmed as neither an SCI0 Words file (vocab.000) nor an "
            "SCI1 Words file (vocab.900). You are either trying to load different vocab type of resource, or the "
            "vocab is corrupt!");
}

TEST(WordsLoad, DetectsEachLayoutAndEmptyBodies) {
  // An all-zero 52-byte body is an empty SCI0 vocabulary; an empty body matches neither layout.
  EXPECT_EQ(DetectWordsLayout(Bytes(52, 0)), Sci0);
  EXPECT_EQ(DetectWordsLayout(CanonicalSci1()), Sci1);
  EXPECT_EQ(DetectWordsLayout(CanonicalSci0()), Sci0);
  EXPECT_EQ(DetectWordsLayout(Bytes{}), std::nullopt);
}

TEST(WordsLoad, PrefixLongerThanThePreviousWordTakesWhatThereIs) {
  Bytes body = test::EmptyWordsBody(Sci1);
  Append(body, WordEntryBytes(Sci1, 0, "ab", 0, 1));
  // A prefix of 200 after ab takes only the two characters there, giving abc, and the read still
  // counts as complete.
  Append(body, WordEntryBytes(Sci1, 200, "c", 0, 2));
  const auto read = ReadWordEntries(body, Sci1);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[1].word, "abc");
  EXPECT_TRUE(read.complete);
}

TEST(WordsFile, StandaloneHeaderIsChecked) {
  Bytes file = {0x86, 0x00};
  Append(file, CanonicalSci0());
  RecordingHost host;
  // The two header bytes come before the body; once the first one is changed the file is refused,
  // and the message names the file.
  const auto loaded = ParseVocabFile(file, "vocab.000", host);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_THAT(host.statuses, ElementsAre("Loading vocab...", "Vocab loaded."));
  file[0] = 0x83;
  EXPECT_FALSE(ParseVocabFile(file, "text.000", host).has_value());
  EXPECT_THAT(host.texts(), ElementsAre("The file your are trying to open, text.000, is not a valid SCI vocab "
                                        "resource, or does not contain a valid header"));
}

TEST(WordsSave, WordsBeginningWithACapitalGoWithTheirLetter) {
  const auto built = BuildWordsBody(WordsOf({{1, "Bob", 0x010}, {2, "bee", 0x010}}), Sci0);
  ASSERT_EQ(built.error, WordsBuildError::None);
  const auto read = ReadWordEntries(built.body, Sci0);
  ASSERT_EQ(read.entries.size(), 2u);
  // Sorting ignores case, so bee comes before Bob in the b run; with no a words, slot b points at
  // 52.
  EXPECT_EQ(read.entries[0].word, "bee");
  EXPECT_EQ(read.entries[1].word, "Bob");
  EXPECT_EQ(Le16(built.body.data() + 2), 52);
}

TEST(WordsSave, DuplicateWordsAreWrittenOnceWithTheLowestGroup) {
  const Vocabulary v = WordsOf({{9, "key", 0x020}, {3, "key", 0x010}});
  // key in groups 9 and 3 is written once, with group 3 and group 3's class 0x010; DuplicateWords
  // lists each such word with its groups in ascending order.
  const auto read = ReadWordEntries(BuildWordsBody(v, Sci1).body, Sci1);
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].group, 3);
  EXPECT_EQ(read.entries[0].wordClass, 0x010);
  const auto dups = DuplicateWords(v);
  ASSERT_EQ(dups.size(), 1u);
  EXPECT_EQ(dups[0].word, "key");
  EXPECT_THAT(dups[0].groups, ElementsAre(3, 9));
}

TEST(WordsSave, HighCharactersFailSci0ButNotSci1) {
  const Vocabulary v = WordsOf({{1, "caf\xE9", 0x010}, {2, "\xE9t\xE9", 0x010}});
  const auto sci0 = BuildWordsBody(v, Sci0);
  // SCI0 marks a word's end with bit 7, so 0xE9 cannot be stored; the build fails and its body is
  // empty.
  EXPECT_EQ(sci0.error, WordsBuildError::HighCharacter);
  EXPECT_TRUE(sci0.body.empty());
  const auto sci1 = BuildWordsBody(v, Sci1);
  ASSERT_EQ(sci1.error, WordsBuildError::None);
  // Both words survive a reload, the one beginning with 0xE9 under its index slot.
  EXPECT_EQ(Le16(sci1.body.data() + 2 * 0xE9), 510 + 9);
  RecordingHost host;
  const auto back = LoadWords(sci1.body, host);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->vocabulary.findWord("\xE9t\xE9"), 2);
  EXPECT_EQ(back->vocabulary.findWord("caf\xE9"), 1);
}

TEST(WordsSave, Sci1RefusesWordsItCannotHold) {
  // 0xFF is past the last of the 255 slots (0..254), and a zero byte would end an SCI1 word early,
  // so each case is refused and named in built.word.
  const std::string cases[] = {"\xFFx", std::string("a\0b", 3), std::string("\0a", 2)};
  for (const auto& word : cases) {
    const auto built = BuildWordsBody(WordsOf({{1, word, 0}}), Sci1);
    EXPECT_EQ(built.error, WordsBuildError::UnwritableWord);
    EXPECT_EQ(built.word, word);
    EXPECT_TRUE(built.body.empty());
  }
}

TEST(WordsLoad, ZeroBytesInsideSci0WordsSurviveAnSci0Save) {
  Bytes body = test::EmptyWordsBody(Sci0);
  // SCI0 ends words by bit 7, so a leading zero byte is just a character and comes through the
  // load and save unchanged.
  Append(body, WordEntryBytes(Sci0, 0, std::string("\0x", 2), 0x010, 3));
  RecordingHost host;
  const auto loaded = LoadWords(body, host);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->vocabulary.wordsOf(3)[0], std::string("\0x", 2));
  EXPECT_EQ(BuildWordsBody(loaded->vocabulary, Sci0).body, body);
}

TEST(WordsSave, BodyOverTheLimitIsRefused) {
  Vocabulary v;
  // 400 words of 200 characters, unique in their first characters: far over 64000 bytes.
  for (int i = 0; i < 400; ++i) v.appendWord(1 + i, std::to_string(1000 + i) + std::string(196, 'q'), 0);
  // 400 entries of about 200 characters each is roughly 80000 bytes, so the build reports
  // TooLarge.
  EXPECT_EQ(BuildWordsBody(v, Sci1).error, WordsBuildError::TooLarge);
}

TEST(WordsSave, EmptyVocabularyIsJustTheIndex) {
  EXPECT_EQ(BuildWordsBody(Vocabulary{}, Sci0).body, Bytes(52, 0));
  EXPECT_EQ(BuildWordsBody(Vocabulary{}, Sci1).body, Bytes(510, 0));
}

}  // namespace
}  // namespace kestrane
