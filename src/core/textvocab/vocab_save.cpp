/*
 * Decides how the words vocabulary is saved. PlanVocabSave picks the target and layout, asks the
 * host its questions, builds the body with BuildWordsBody and returns what the editor must do
 * next. After a NeedSaveAs outcome, the editor runs Save As with VocabDefaultExtension and
 * LayoutFromFileName and then calls PlanVocabSave again. Duplicate words are reported only after
 * the body has been built without error.
 */
#include "core/textvocab/vocab_save.h"

#include <filesystem>

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/textvocab/body_reader.h"

namespace kestrane {

namespace {

// vocabFormat 1 maps to the SCI0 layout and 2 to SCI1; any other value means the game has no words
// vocab.
std::optional<WordsLayout> GameLayout(uint16_t vocabFormat) {
  if (vocabFormat == 1) return WordsLayout::Sci0;
  if (vocabFormat == 2) return WordsLayout::Sci1;
  return std::nullopt;
}

void WarnDuplicates(const Vocabulary& vocabulary, Host& host) {
  const auto duplicates = DuplicateWords(vocabulary);
  if (duplicates.empty()) return;
  std::string text = "These words are in more than one group; each is saved with its lowest group only:";
  for (const auto& d : duplicates) {
    text += "\n" + d.word + " (groups";
    for (int g : d.groups) text += Format(" %d", g);
    text += ")";
  }
  host.report(MessageKind::Warning, text);
}

// A default outcome has the kind Cancelled and an empty body.
VocabSaveOutcome Cancel() { return {}; }

VocabSaveOutcome NeedSaveAs(WordsLayout layout) {
  VocabSaveOutcome out;
  out.kind = VocabSaveOutcome::NeedSaveAs;
  out.layout = layout;
  return out;
}

}  // namespace

Bytes VocabSaveOutcome::fileBytes() const { return MakeStandalone(RtVocab, body); }

VocabSaveOutcome PlanVocabSave(const Vocabulary& vocabulary, const VocabSaveRequest& request, Host& host) {
  VocabTarget target = request.target;
  WordsLayout layout = request.loaded;
  // A file target with no name goes to Save As before any question is asked or any body is built.
  if (target == VocabTarget::File && !request.hasFileName) return NeedSaveAs(layout);
  if (target == VocabTarget::Game) {
    const auto gameLayout = GameLayout(request.gameVocabFormat);
    if (!gameLayout) {
      const auto answer = host.report(MessageKind::Warning | MessageKind::YesNo,
                                      "The game you are saving the words vocab to does not support words vocabs. "
                                      "Would you like to save it to a file instead?");
      return answer == Button::Yes ? NeedSaveAs(layout) : Cancel();
    }
    // The notice only informs the user; the layout switches to the game's without asking.
    if (*gameLayout != layout) {
      host.report(MessageKind::Message,
                  "The game you are saving the words vocab to is a different version from the vocab you loaded. "
                  "Kestrane will convert it to the compatible version.");
      layout = *gameLayout;
    }
  }

  WordsBuild build = BuildWordsBody(vocabulary, layout);
  if (build.error == WordsBuildError::HighCharacter) {
    const auto answer = host.report(MessageKind::Warning | MessageKind::YesNo,
                                    "The words file you are trying to save uses over 127 chars. SCI0 only supports "
                                    "127 or less. Would you like to save it to a file instead?");
    if (answer != Button::Yes) return Cancel();
    layout = WordsLayout::Sci1;
    // The SCI1 body cannot go into the game or into a file with no name, so those cases go to Save
    // As first; a named file target is rebuilt in SCI1 and written there.
    if (target == VocabTarget::Game || !request.hasFileName) return NeedSaveAs(layout);
    target = VocabTarget::File;
    // The rebuild can still fail with UnwritableWord or TooLarge, which the checks below handle.
    build = BuildWordsBody(vocabulary, layout);
  }
  if (build.error == WordsBuildError::UnwritableWord) {
    host.report(MessageKind::Error,
                Format("The word \"%s\" cannot be written in the SCI1 words layout: it holds a zero byte or "
                       "begins with the byte 255. Change or remove it and save again.",
                       build.word.c_str()));
    return Cancel();
  }
  if (build.error == WordsBuildError::TooLarge) {
    host.report(MessageKind::Error, Format("The words vocab is too large to save: a resource holds at most %zu bytes.",
                                           kBodyLimit));
    return Cancel();
  }
  WarnDuplicates(vocabulary, host);

  VocabSaveOutcome out;
  out.kind = target == VocabTarget::Game ? VocabSaveOutcome::WriteToGame : VocabSaveOutcome::WriteToFile;
  out.layout = layout;
  out.resourceNumber = WordsResourceNumber(layout);
  out.body = std::move(build.body);
  return out;
}

std::optional<WordsLayout> LayoutFromFileName(const std::string& fileName, Host& host) {
  std::string ext = std::filesystem::path(fileName).extension().string();
  // Drops the dot, so "vocab.900" gives "900"; a name with no extension leaves an empty string and
  // is refused.
  if (!ext.empty()) ext.erase(0, 1);
  bool digits = ext.size() >= 3;
  for (size_t i = 0; digits && i < 3; ++i) digits = ext[i] >= '0' && ext[i] <= '9';
  if (!digits) {
    host.report(MessageKind::Error, "You must select the specific vocab type to save it as (vocab.000 or vocab.900).");
    return std::nullopt;
  }
  // Only the first digit decides: "000" and "099" are SCI0, while "900" and "123" are SCI1.
  return ext[0] == '0' ? WordsLayout::Sci0 : WordsLayout::Sci1;
}

const char* VocabDefaultExtension(WordsLayout layout) { return layout == WordsLayout::Sci0 ? "000" : "900"; }

}  // namespace kestrane
