// TWndVocabEdit: class checks, adding and deleting groups and words, Copy and Find Word, and
// their undo steps.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>

#include "app/shell/gui_host.h"
#include "app/shell/user_prompts.h"
#include "core/archive/game.h"
#include "app/textedit/editor_chrome.h"
#include "app/vocabedit/Addword.h"
#include "app/vocabedit/Vocabedit.h"
#include "app/vocabedit/Vocabfind.h"
#include "core/textvocab/word_class.h"

namespace kestrane {

void TWndVocabEdit::pushEdit(const QString& what, State before) {
  m_undo.push(new SnapshotCommand<State>(what, std::move(before), state(), [this](const State& s) { applyState(s); }));
}

void TWndVocabEdit::typesClicked() {
  const int group = currentGroup();
  if (m_showingChecks || group < 0) return;
  ClassChecks checks{};
  for (int i = 0; i < kClassItemCount; ++i) checks[size_t(i)] = clbTypes->item(i)->checkState() == Qt::Checked;
  State before = state();
  m_vocab->setClass(group, ClassAfterClick(m_vocab->classOf(group), checks));
  showChecks(m_vocab->classOf(group));
  refreshGroupRow(group);
  pushEdit("Change Type", std::move(before));
}

bool TWndVocabEdit::addWord(int group, const std::string& word) {
  State before = state();
  if (!m_vocab->addWord(group, word, host())) return false;
  fillList(group);
  pushEdit("Add Word", std::move(before));
  return true;
}

void TWndVocabEdit::runAddDialog(const QString& caption, const std::vector<int>& groups, int selected) {
  TDlgAddWord dialog(this, caption, groups, selected,
                     [this](int group, const std::string& word) { return addWord(group, word); });
  m_services.prompts().runModal(dialog);
}

void TWndVocabEdit::AddGroup1Click() {
  const std::vector<int> free = m_vocab->addGroupChoices(host());
  if (!free.empty()) runAddDialog("Add Group to Vocab", free, free.front());
}

void TWndVocabEdit::AddWord1Click() {
  const std::vector<int> groups = m_vocab->addWordChoices();
  const int group = currentGroup();
  if (std::find(groups.begin(), groups.end(), group) != groups.end()) runAddDialog("Add Word to Group", groups, group);
}

void TWndVocabEdit::DeleteGroup1Click() {
  const int group = currentGroup();
  if (group < 0) return;
  State before = state();
  // The question is titled with the window's caption.
  TitledHost asking(host(), windowTitle().toStdString());
  if (!m_vocab->deleteGroup(group, asking)) return;
  fillList(0);
  pushEdit("Delete Group", std::move(before));
}

void TWndVocabEdit::DeleteWord1Click() {
  const int group = currentGroup();
  const int word = lbWords->currentRow();
  if (group < 0 || word < 0 || !lbWords->currentItem()->isSelected()) return;
  State before = state();
  if (!m_vocab->deleteWord(group, size_t(word), host())) return;
  fillList(group);
  lbWords->setCurrentRow(std::min(word, lbWords->count() - 1));
  pushEdit("Delete Word", std::move(before));
}

void TWndVocabEdit::Copy1Click() {
  const int group = currentGroup();
  if (group >= 0) QGuiApplication::clipboard()->setText(BytesText(m_vocab->copyText(group)));
}

void TWndVocabEdit::FindWord1Click() {
  TDlgVocabFind dialog(this, *m_vocab, [this](int group) { selectGroup(group); });
  m_services.prompts().runModal(dialog);
}

}  // namespace kestrane
