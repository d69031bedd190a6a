// TWndVocabEdit: New, Open, Save (in either layout), Save As, Save To Game and Exit.
#include <QDir>
#include <QFileInfo>

#include "app/explorer/Explorer.h"
#include "app/shell/Main.h"
#include "app/textedit/editor_chrome.h"
#include "app/vocabedit/Vocabedit.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/textvocab/vocab_save.h"

namespace kestrane {

namespace {
// The vocabFormat of a generation without a words vocabulary.
constexpr uint16_t kNoWordsVocab = 0xFFFF;
}  // namespace

bool TWndVocabEdit::saveEditor() {
  Save1Click();
  return !record()->modified();
}

void TWndVocabEdit::New1Click() {
  if (!mayReplaceModel()) return;
  record()->fileName.clear();
  replaceVocabulary(Vocabulary(), WordsLayout::Sci0);
  refreshCaption();
  host().status("New vocab created successfully.");
}

void TWndVocabEdit::Open1Click() {
  if (!mayReplaceModel()) return;
  const auto file = chooseFileToOpen(kVocabOpenFilter);
  if (!file) return;
  const auto& [path, bytes] = *file;
  const std::optional<LoadedWords> loaded = ParseVocabFile(bytes, QFileInfo(path).fileName().toStdString(), host());
  if (!loaded) return;
  replaceVocabulary(loaded->vocabulary, loaded->layout);
  fileOpened(path);
}

bool TWndVocabEdit::Save1Click() {
  VocabSaveRequest request;
  request.loaded = m_layout;
  request.target = m_toGame ? VocabTarget::Game : VocabTarget::File;
  request.hasFileName = !record()->fileName.isEmpty();
  request.gameVocabFormat = m_main.hasGame() ? m_main.game().version().vocabFormat : kNoWordsVocab;
  const VocabSaveOutcome outcome = PlanVocabSave(*m_vocab, request, host());
  switch (outcome.kind) {
    case VocabSaveOutcome::Cancelled: return false;
    case VocabSaveOutcome::NeedSaveAs:
      m_layout = outcome.layout;
      setTarget(false);
      return SaveAs1Click();
    case VocabSaveOutcome::WriteToGame: {
      m_layout = outcome.layout;
      TWndExplorer* explorer = m_main.explorer();
      ResourceEntry* entry = explorer ? explorer->AddResourceData(RtVocab, outcome.body, outcome.resourceNumber) : nullptr;
      if (!entry) return false;
      TakeIdentity(record(), *entry);
      break;
    }
    case VocabSaveOutcome::WriteToFile:
      m_layout = outcome.layout;
      if (!WriteWholeFile(record()->fileName, outcome.fileBytes(), host())) return false;
      break;
  }
  m_undo.setClean();
  SetModified(record(), false);
  m_named = true;
  refreshCaption();
  return true;
}

bool TWndVocabEdit::SaveAs1Click() {
  QString proposal = record()->fileName;
  if (proposal.isEmpty() && m_main.hasGame())
    proposal = QDir(QString::fromStdString(m_main.game().GamePath()))
                   .filePath(QString::fromStdString(ResourceName(RtVocab, WordsResourceNumber(m_layout))));
  // The extension picks the layout; a name without a layout number asks again.
  for (;;) {
    const QString file = m_main.prompts().chooseSaveFile(this, "Save As", proposal, kVocabSaveFilter,
                                                         VocabDefaultExtension(m_layout));
    if (file.isEmpty()) return false;
    if (const std::optional<WordsLayout> layout = LayoutFromFileName(file.toStdString(), host())) {
      m_layout = *layout;
      setTarget(false);
      record()->fileName = file;
      return Save1Click();
    }
    proposal = file;
  }
}

bool TWndVocabEdit::SaveToGame1Click() {
  if (!m_main.hasGame()) return false;
  setTarget(true);
  return Save1Click();
}

void TWndVocabEdit::Exit1Click() { CloseEditorWindow(record()); }

}  // namespace kestrane
