#include "app/vocabedit/vocab_commands.h"

#include <algorithm>
#include <utility>

namespace kestrane {

bool VocabCommand::insertWord(int g, size_t index, const std::string& word) {
  if (!m_vocab.insertWord(g, index, word)) return false;
  m_view.showGroups(g, int(index));
  return true;
}

bool VocabCommand::removeWord(int g, size_t index, std::string& removed) {
  std::optional<std::string> word = m_vocab.removeWord(g, index);
  if (!word) return false;
  removed = std::move(*word);
  const size_t left = m_vocab.wordsOf(g).size();
  m_view.showGroups(g, left == 0 ? -1 : int(std::min(index, left - 1)));
  return true;
}

AddWordCommand::AddWordCommand(Vocabulary& vocabulary, VocabularyView& view, int g, std::string word)
    : VocabCommand("Add Word", vocabulary, view),
      m_group(g),
      m_index(Vocabulary::isGroup(g) ? vocabulary.wordsOf(g).size() : 0),
      m_word(std::move(word)) {}

void AddWordCommand::redo() { setObsolete(!insertWord(m_group, m_index, m_word)); }

void AddWordCommand::undo() { removeWord(m_group, m_index, m_word); }

DeleteWordCommand::DeleteWordCommand(Vocabulary& vocabulary, VocabularyView& view, int g, size_t index)
    : VocabCommand("Delete Word", vocabulary, view), m_group(g), m_index(index) {}

void DeleteWordCommand::redo() { setObsolete(!removeWord(m_group, m_index, m_word)); }

void DeleteWordCommand::undo() { insertWord(m_group, m_index, m_word); }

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
