/*
 * Checks PlanVocabSave, which turns a vocabulary and a save request into an outcome: write into
 * the game, write a file, ask for a file name, or cancel. The outcome also carries the layout,
 * resource number and body to write. The request gives the loaded layout, the target, whether a
 * file name is set and a value for the game. Questions are answered in order from host.answers,
 * and every notice, warning and question is checked through the host. LayoutFromFileName and
 * VocabDefaultExtension map file names to layouts and back.
 */
#include "core/textvocab/vocab_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/archive/sci_version.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

using test::RecordingHost;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Asked when the game value shows no words vocab; Yes leads to NeedSaveAs and No cancels.
constexpr const char* kNoWordsQuestion =
    "The game you are saving the words vocab to does not support words vocabs. Would you like to save it to a "
    "file instead?";
// Shown, with no answer needed, before an SCI0 vocabulary is converted for a game that takes SCI1.
constexpr const char* kConvertNotice =
    "The game you are saving the words vocab to is a different version from the vocab you loaded. Kestrane will "
    "convert it to the compatible version.";
// Asked when an SCI0 vocabulary holds a byte above 127; Yes switches the save to the SCI1 layout.
constexpr const char* kHighCharQuestion =
    "The words file you are trying to save uses over 127 chars. SCI0 only supports 127 or less. Would you like to "
    "save it to a file instead?";

// Two words in group 5, both with class 0x010.
Vocabulary Apples() {
  Vocabulary v;
  v.appendWord(5, "apple", 0x010);
  v.appendWord(5, "apples", 0x010);
  return v;
}

TEST(VocabSave, Sci0VocabularyToAnSci1GameIsConvertedAfterTheNotice) {
  RecordingHost host;
  // A game value of 2 takes the SCI1 layout, so the body is rebuilt in that layout and goes to
  // resource 900.
  const auto out = PlanVocabSave(Apples(), {WordsLayout::Sci0, VocabTarget::Game, false, 2}, host);
  EXPECT_THAT(host.texts(), ElementsAre(kConvertNotice));
  ASSERT_EQ(out.kind, VocabSaveOutcome::WriteToGame);
  EXPECT_EQ(out.layout, WordsLayout::Sci1);
  EXPECT_EQ(out.resourceNumber, 900);
  EXPECT_EQ(out.body, BuildWordsBody(Apples(), WordsLayout::Sci1).body);
}

TEST(VocabSave, SameLayoutGameSavesWithoutMessages) {
  RecordingHost host;
  const auto out = PlanVocabSave(Apples(), {WordsLayout::Sci0, VocabTarget::Game, false, 1}, host);
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(out.kind, VocabSaveOutcome::WriteToGame);
  // A game value of 1 takes SCI0, which goes to resource 0.
  EXPECT_EQ(out.resourceNumber, 0);
  // 52 bytes come before the entries, plus 14 for the two words.
  EXPECT_EQ(out.body.size(), 52u + 14u);
}

TEST(VocabSave, GameWithoutWordsVocabAsksForAFile) {
  RecordingHost host;
  host.answers = {Button::No, Button::Yes};
  const VocabSaveRequest request{WordsLayout::Sci1, VocabTarget::Game, true, kUnused};
  // The first answer, No, cancels; the second call gets Yes and asks for a file name, keeping the
  // loaded SCI1 layout.
  EXPECT_EQ(PlanVocabSave(Apples(), request, host).kind, VocabSaveOutcome::Cancelled);
  const auto out = PlanVocabSave(Apples(), request, host);
  EXPECT_EQ(out.kind, VocabSaveOutcome::NeedSaveAs);
  EXPECT_EQ(out.layout, WordsLayout::Sci1);
  EXPECT_THAT(host.texts(), ElementsAre(kNoWordsQuestion, kNoWordsQuestion));
}

TEST(VocabSave, FileTargetWritesTheStandaloneFileInTheLoadedLayout) {
  RecordingHost host;
  const auto out = PlanVocabSave(Apples(), {WordsLayout::Sci1, VocabTarget::File, true, 1}, host);
  ASSERT_EQ(out.kind, VocabSaveOutcome::WriteToFile);
  EXPECT_EQ(out.layout, WordsLayout::Sci1);
  const Bytes file = out.fileBytes();
  // The file is the body with two header bytes in front, 0x86 then 0x00.
  ASSERT_EQ(file.size(), out.body.size() + 2);
  EXPECT_EQ(file[0], 0x86);
  EXPECT_EQ(file[1], 0x00);
  EXPECT_TRUE(host.reports.empty());
  // The same save without a file name asks for one instead.
  EXPECT_EQ(PlanVocabSave(Apples(), {WordsLayout::Sci1, VocabTarget::File, false, 1}, host).kind,
            VocabSaveOutcome::NeedSaveAs);
}

TEST(VocabSave, HighCharactersInSci0AskAndSaveAsSci1ToAFile) {
  Vocabulary v = Apples();
  v.appendWord(6, "caf\xE9", 0x010);
  RecordingHost host;
  host.answers = {Button::No, Button::Yes, Button::Yes};
  // No cancels; the second call, to a named file, gets Yes and writes the SCI1 body.
  EXPECT_EQ(PlanVocabSave(v, {WordsLayout::Sci0, VocabTarget::File, true, 1}, host).kind,
            VocabSaveOutcome::Cancelled);
  const auto toFile = PlanVocabSave(v, {WordsLayout::Sci0, VocabTarget::File, true, 1}, host);
  ASSERT_EQ(toFile.kind, VocabSaveOutcome::WriteToFile);
  EXPECT_EQ(toFile.layout, WordsLayout::Sci1);
  EXPECT_EQ(toFile.body, BuildWordsBody(v, WordsLayout::Sci1).body);
  // From the game the target becomes a file, which has no name yet.
  const auto fromGame = PlanVocabSave(v, {WordsLayout::Sci0, VocabTarget::Game, false, 1}, host);
  // The question is asked again here, so all three answers are used.
  EXPECT_EQ(fromGame.kind, VocabSaveOutcome::NeedSaveAs);
  EXPECT_EQ(fromGame.layout, WordsLayout::Sci1);
  EXPECT_THAT(host.texts(), ElementsAre(kHighCharQuestion, kHighCharQuestion, kHighCharQuestion));
}

TEST(VocabSave, DuplicatesAreReportedOnceAsAWarning) {
  Vocabulary v = Apples();
  // The same spelling in a second group; saving still goes on, and the warning lists both groups.
  v.appendWord(9, "apple", 0x020);
  RecordingHost host;
  const auto out = PlanVocabSave(v, {WordsLayout::Sci0, VocabTarget::Game, false, 1}, host);
  EXPECT_EQ(out.kind, VocabSaveOutcome::WriteToGame);
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_EQ(host.reports[0].kind, MessageKind::Warning);
  EXPECT_THAT(host.reports[0].text, HasSubstr("apple (groups 5 9)"));
}

TEST(VocabSave, OversizedBodyIsRefused) {
  Vocabulary v;
  // Each word is 4 digits plus 196 letters, 200 characters, so 400 words pass 64000 bytes before
  // any other data is counted.
  for (int i = 0; i < 400; ++i) v.appendWord(1 + i, std::to_string(1000 + i) + std::string(196, 'q'), 0);
  RecordingHost host;
  EXPECT_EQ(PlanVocabSave(v, {WordsLayout::Sci1, VocabTarget::File, true, 2}, host).kind,
            VocabSaveOutcome::Cancelled);
  ASSERT_EQ(host.reports.size(), 1u);
  EXPECT_EQ(host.reports[0].kind, MessageKind::Error);
  EXPECT_THAT(host.reports[0].text, HasSubstr("64000"));
}

TEST(VocabSave, WordsTheSci1LayoutCannotHoldAreRefused) {
  Vocabulary v;
  // The embedded zero byte is what the SCI1 layout refuses, so the conversion started for game
  // value 2 ends in an error.
  v.appendWord(1, std::string("a\0b", 3), 0x010);
  RecordingHost host;
  EXPECT_EQ(PlanVocabSave(v, {WordsLayout::Sci0, VocabTarget::Game, false, 2}, host).kind,
            VocabSaveOutcome::Cancelled);
  ASSERT_EQ(host.reports.size(), 2u);  // the conversion notice, then the refusal
  EXPECT_EQ(host.reports[1].kind, MessageKind::Error);
  EXPECT_THAT(host.reports[1].text, HasSubstr("cannot be written in the SCI1 words layout"));
}

TEST(VocabSave, SaveAsTakesTheLayoutFromTheExtension) {
  struct Case {
    const char* name;
    std::optional<WordsLayout> layout;
  } cases[] = {
      {"words.900", WordsLayout::Sci1}, {"vocab.000", WordsLayout::Sci0}, {"/tmp/x/vocab.0123", WordsLayout::Sci0},
      {"w.912", WordsLayout::Sci1},     {"words.abc", std::nullopt},      {"words.90", std::nullopt},
      {"words", std::nullopt},          {"words.9a0", std::nullopt},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    // Each rejected name shows the same prompt once, and accepted names show nothing; "words.90"
    // and "words.9a0" are rejected, while "vocab.0123" reads as SCI0.
    EXPECT_EQ(LayoutFromFileName(c.name, host), c.layout) << c.name;
    if (!c.layout) {
      EXPECT_THAT(host.texts(),
                  ElementsAre("You must select the specific vocab type to save it as (vocab.000 or vocab.900)."));
    } else {
      EXPECT_TRUE(host.reports.empty());
    }
  }
  // The default extensions are the two that the prompt text above names.
  EXPECT_STREQ(VocabDefaultExtension(WordsLayout::Sci0), "000");
  EXPECT_STREQ(VocabDefaultExtension(WordsLayout::Sci1), "900");
}

}  // namespace
}  // namespace kestrane
