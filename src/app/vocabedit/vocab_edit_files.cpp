// TWndVocabEdit: loading a words file, Save (in either layout) and Save As.
#include <QFileInfo>

#include "app/common/whole_file.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/vocabedit/Vocabedit.h"
#include "core/archive/game.h"
#include "core/textvocab/vocab_save.h"

namespace kestrane {

namespace {
// The vocabFormat of a generation without a words vocabulary.
constexpr uint16_t kNoWordsVocab = 0xFFFF;
}  // namespace

void TWndVocabEdit::clearModel() { replaceVocabulary(Vocabulary(), WordsLayout::Sci0); }

bool TWndVocabEdit::loadFile(const QString& path, const Bytes& bytes) {
  // Only the file name, not its folder, goes to the parser with the bytes. A refused body returns
  // false before the current vocabulary is replaced.
  const std::optional<LoadedWords> loaded = ParseVocabFile(bytes, QFileInfo(path).fileName().toStdString(), host());
  if (!loaded) return false;
  replaceVocabulary(loaded->vocabulary, loaded->layout);
  return true;
}

bool TWndVocabEdit::Save1Click() {
  VocabSaveRequest request;
  request.loaded = m_layout;
  request.target = m_toGame ? VocabTarget::Game : VocabTarget::File;
  request.hasFileName = !record()->fileName.isEmpty();
  const Game* game = m_services.openGame();
  // With no game open, the no-words-vocabulary value is passed in place of the game's format.
  request.gameVocabFormat = game ? game->version().vocabFormat : kNoWordsVocab;
  const VocabSaveOutcome outcome = PlanVocabSave(*m_vocab, request, host());
  if (outcome.kind == VocabSaveOutcome::Cancelled) return false;
  // The layout the planner chose is stored before any branch, so a following Save As proposes and
  // defaults to that layout.
  m_layout = outcome.layout;
  if (outcome.kind == VocabSaveOutcome::NeedSaveAs) {
    // The target is switched to a file before Save As, because Save As ends by calling Save again.
    setTarget(false);
    return SaveAs1Click();
  }
  const bool written = outcome.kind == VocabSaveOutcome::WriteToGame
                           ? addToGame(outcome.body, outcome.resourceNumber)
                           : WriteWholeFile(record()->fileName, outcome.fileBytes(), host());
  if (!written) return false;
  host().status("Vocabulary saved.");
  saved();
  return true;
}

bool TWndVocabEdit::SaveAs1Click() {
  QString proposal = saveAsProposal(true, WordsResourceNumber(m_layout));
  // The extension picks the layout; a name without a layout number asks again.
  for (;;) {
    const QString file = m_services.prompts().chooseSaveFile(this, "Save As", proposal, kVocabSaveFilter,
                                                         VocabDefaultExtension(m_layout));
    if (file.isEmpty()) return false;
    if (const std::optional<WordsLayout> layout = LayoutFromFileName(file.toStdString(), host())) {
      m_layout = *layout;
      setTarget(false);
      record()->fileName = file;
      // The call back into Save writes the chosen file in the layout its name picked. Save's
      // result becomes Save As's result.
      return Save1Click();
    }
    // A name that picks no layout is offered again as the next proposal.
    proposal = file;
  }
}

}  // namespace kestrane
