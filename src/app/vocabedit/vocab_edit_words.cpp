// TWndVocabEdit: class checks, adding and deleting groups and words (each an undo step), Copy
// and Find Word.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>

#include "app/common/latin1_text.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/vocabedit/Addword.h"
#include "app/vocabedit/Vocabedit.h"
#include "app/vocabedit/Vocabfind.h"
#include "core/archive/game.h"
#include "core/textvocab/word_class.h"

namespace kestrane {

void TWndVocabEdit::typesClicked() {
  const int group = currentGroup();
  // Check changes made by showChecks while it fills the list are ignored, as is a click with no
  // group selected, so neither pushes an undo step.
  if (m_showingChecks || group < 0) return;
  ClassChecks checks{};
  // All checks are read after the click, and ClassAfterClick works out the new class from the
  // group's old class and these checks.
  for (int i = 0; i < kClassItemCount; ++i) checks[size_t(i)] = clbTypes->item(i)->checkState() == Qt::Checked;
  m_undo.push(new SetClassCommand(*m_vocab, *this, group, ClassAfterClick(m_vocab->classOf(group), checks)));
}

bool TWndVocabEdit::addWord(int group, const std::string& word) {
  // The vocabulary checks the word for this group and returns the form to store. A refusal pushes
  // nothing and returns false to the dialog's OK.
  std::optional<std::string> accepted = m_vocab->acceptNewWord(group, word, host());
  if (!accepted) return false;
  m_undo.push(new AddWordCommand(*m_vocab, *this, group, std::move(*accepted)));
  return true;
}

void TWndVocabEdit::runAddDialog(const QString& caption, const std::vector<int>& groups, int selected) {
  TDlgAddWord dialog(this, caption, groups, selected,
                     [this](int group, const std::string& word) { return addWord(group, word); });
  m_services.prompts().runModal(dialog);
}

void TWndVocabEdit::AddGroup1Click() {
  const std::vector<int> free = m_vocab->addGroupChoices(host());
  // With no free group the dialog does not open; otherwise the first free group is preselected.
  if (!free.empty()) runAddDialog("Add Group to Vocab", free, free.front());
}

void TWndVocabEdit::AddWord1Click() {
  const std::vector<int> groups = m_vocab->addWordChoices();
  const int group = currentGroup();
  // Add Word opens only when the current group is one that can take a word, so with no row
  // selected (-1) nothing happens.
  if (std::find(groups.begin(), groups.end(), group) != groups.end()) runAddDialog("Add Word to Group", groups, group);
}

void TWndVocabEdit::DeleteGroup1Click() {
  const int group = currentGroup();
  if (group < 0) return;
  // The question is titled with the window's caption.
  TitledHost asking(host(), windowTitle().toStdString());
  if (m_vocab->confirmDeleteGroup(group, asking)) m_undo.push(new DeleteGroupCommand(*m_vocab, *this, group));
}

void TWndVocabEdit::DeleteWord1Click() {
  const int group = currentGroup();
  const int word = lbWords->currentRow();
  // A list can have a current row that is not selected, so the word must be both current and
  // selected before the deletion is asked about.
  if (group < 0 || word < 0 || !lbWords->currentItem()->isSelected()) return;
  if (m_vocab->confirmDeleteWord(group, size_t(word), host()))
    m_undo.push(new DeleteWordCommand(*m_vocab, *this, group, size_t(word)));
}

void TWndVocabEdit::Copy1Click() {
  const int group = currentGroup();
  if (group >= 0) QGuiApplication::clipboard()->setText(BytesText(m_vocab->copyText(group)));
}

void TWndVocabEdit::FindWord1Click() {
  // The callback only selects the found group's row. The dialog reads the window's own vocabulary,
  // which outlives the modal run.
  TDlgVocabFind dialog(this, *m_vocab, [this](int group) { selectGroup(group); });
  m_services.prompts().runModal(dialog);
}

}  // namespace kestrane
