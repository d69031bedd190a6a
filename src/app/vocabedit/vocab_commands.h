#pragma once
// The vocabulary editor's undo steps. Each holds the group, the word index and the values of
// one edit (the word added or deleted, the class before and after, the group deleted), makes
// the edit through the vocabulary's own operations, and tells the window what to show.
#include <QUndoCommand>

#include "core/textvocab/vocabulary.h"

namespace kestrane {

// What the commands ask of the window after an edit or its undo.
class VocabularyView {
 public:
  virtual ~VocabularyView() = default;
  // Words or groups came or went: rebuild the rows, select group `group`'s row (the first row
  // when it has none) and its word `word` (-1: none).
  virtual void showGroups(int group, int word) = 0;
  // Group `group`'s class changed: refresh its row and its class checks, the row selected.
  virtual void showClass(int group) = 0;
};

// The vocabulary and the window a command works on. An edit the vocabulary refuses leaves no
// undo step.
class VocabCommand : public QUndoCommand {
 protected:
  VocabCommand(const QString& text, Vocabulary& vocabulary, VocabularyView& view)
      : QUndoCommand(text), m_vocab(vocabulary), m_view(view) {}

  Vocabulary& m_vocab;
  VocabularyView& m_view;
};

// A word in its place in a group: what Add Word puts there and Delete Word takes away.
class WordCommand : public VocabCommand {
 protected:
  WordCommand(const QString& text, Vocabulary& vocabulary, VocabularyView& view, int g, size_t index)
      : VocabCommand(text, vocabulary, view), m_group(g), m_index(index) {}
  // Inserts the word at its place and shows it selected.
  bool put();
  // Removes the word at the place, keeps it, and selects the word that takes its place.
  bool take();

  int m_group;
  size_t m_index;
  std::string m_word;
};

// The add dialog's OK (Add Word, Add Group): `word`, already checked, joins group `g` last.
class AddWordCommand : public WordCommand {
 public:
  AddWordCommand(Vocabulary& vocabulary, VocabularyView& view, int g, std::string word);
  void redo() override { setObsolete(!put()); }
  void undo() override { take(); }
};

// Delete Word after its question: word `index` of group `g` goes; undo puts it back in place.
class DeleteWordCommand : public WordCommand {
 public:
  DeleteWordCommand(Vocabulary& vocabulary, VocabularyView& view, int g, size_t index)
      : WordCommand("Delete Word", vocabulary, view, g, index) {}
  void redo() override { setObsolete(!take()); }
  void undo() override { put(); }
};

// A click in the class checks: group `g`'s class becomes `after`.
class SetClassCommand : public VocabCommand {
 public:
  SetClassCommand(Vocabulary& vocabulary, VocabularyView& view, int g, uint16_t after);
  void redo() override;
  void undo() override;

 private:
  // Sets the class and shows it.
  bool store(uint16_t wordClass);

  int m_group;
  uint16_t m_before;
  uint16_t m_after;
};

// Delete Group after its question: group `g` is emptied and group 0 made current; undo gives
// it back its class and words.
class DeleteGroupCommand : public VocabCommand {
 public:
  DeleteGroupCommand(Vocabulary& vocabulary, VocabularyView& view, int g);
  void redo() override;
  void undo() override;

 private:
  int m_group;
  WordGroup m_taken;
};

}  // namespace kestrane
