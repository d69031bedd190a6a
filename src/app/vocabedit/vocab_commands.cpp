/*
 * Carries out the vocabulary editor's undo steps. Each redo makes its edit through the vocabulary
 * and marks itself obsolete when the vocabulary refuses, so no dead step stays on the stack. Each
 * edit or undo that succeeds ends by telling the view which group and word to show.
 */
#include "app/vocabedit/vocab_commands.h"

#include <algorithm>
#include <utility>

namespace kestrane {

bool WordCommand::put() {
  if (!m_vocab.insertWord(m_group, m_index, m_word)) return false;
  m_view.showGroups(m_group, int(m_index));
  return true;
}

bool WordCommand::take() {
  std::optional<std::string> word = m_vocab.removeWord(m_group, m_index);
  if (!word) return false;
  m_word = std::move(*word);
  const size_t left = m_vocab.wordsOf(m_group).size();
  // The selection keeps the removed word's index, or moves to the new last word. For example,
  // removing index 3 of 4 words leaves 3 words, so index 2 is selected. An emptied group selects
  // no word (-1).
  m_view.showGroups(m_group, left == 0 ? -1 : int(std::min(m_index, left - 1)));
  return true;
}

AddWordCommand::AddWordCommand(Vocabulary& vocabulary, VocabularyView& view, int g, std::string word)
    : WordCommand("Add Word", vocabulary, view, g, Vocabulary::isGroup(g) ? vocabulary.wordsOf(g).size() : 0) {
  m_word = std::move(word);
}

SetClassCommand::SetClassCommand(Vocabulary& vocabulary, VocabularyView& view, int g, uint16_t after)
    : VocabCommand("Change Type", vocabulary, view),
      m_group(g),
      m_before(Vocabulary::isGroup(g) ? vocabulary.classOf(g) : 0),
      m_after(after) {}

bool SetClassCommand::store(uint16_t wordClass) {
  if (!m_vocab.setClass(m_group, wordClass)) return false;
  m_view.showClass(m_group);
  return true;
}

void SetClassCommand::redo() { setObsolete(!store(m_after)); }

void SetClassCommand::undo() { store(m_before); }

DeleteGroupCommand::DeleteGroupCommand(Vocabulary& vocabulary, VocabularyView& view, int g)
    : VocabCommand("Delete Group", vocabulary, view), m_group(g) {}

void DeleteGroupCommand::redo() {
  std::optional<WordGroup> taken = m_vocab.takeGroup(m_group);
  setObsolete(!taken);
  if (!taken) return;
  m_taken = std::move(*taken);
  m_view.showGroups(0, -1);
}

void DeleteGroupCommand::undo() {
  if (m_vocab.putGroup(m_group, m_taken)) m_view.showGroups(m_group, -1);
}

}  // namespace kestrane
