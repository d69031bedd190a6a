#pragma once
// TWndVocabEdit, the vocabulary editor: the words vocabulary (vocab.000 or vocab.900) as word
// groups with their classes and words; groups and words are added, deleted and found, classes
// set with check boxes, and the vocabulary saved into the game or a file in either layout.
// Every edit is an undo step.

#include "app/common/model_editor.h"
#include "app/vocabedit/vocab_commands.h"
#include "core/textvocab/vocabulary.h"
#include "core/textvocab/words_layout.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace kestrane {

inline constexpr const char* kVocabOpenFilter =
    "Vocabulary Resource (vocab.000,vocab.900)|vocab.000;vocab.900|Vocabulary Resource 0 (vocab.000)|vocab.000|"
    "Vocabulary Resource 1 (vocab.900)|vocab.900";
inline constexpr const char* kVocabSaveFilter =
    "Vocabulary Resource 0 (vocab.000)|vocab.000|Vocabulary Resource 1 (vocab.900)|vocab.900";

class TWndVocabEdit : public ModelEditorWindow, private VocabularyView {
  Q_OBJECT
 public:
  // Loads the words body in `context.data` (a game resource or a stand-alone file's body, as
  // the record says), or starts a new vocabulary. A file whose body is refused leaves a new
  // vocabulary that Save asks a file for.
  explicit TWndVocabEdit(const EditorContext& context);

  // ---- the commands (New, Open, Save To Game and Exit are the base's)
  // Saves in the loaded layout to the target.
  bool Save1Click() override;
  // Asks for a file until its extension names a layout; the file becomes the target.
  bool SaveAs1Click() override;
  void Copy1Click();
  void FindWord1Click();
  void AddGroup1Click();
  void DeleteGroup1Click();
  void AddWord1Click();
  void DeleteWord1Click();

  // ---- what the window holds (tests read these)
  const Vocabulary& vocabulary() const { return *m_vocab; }
  WordsLayout layout() const { return m_layout; }
  // The current group (the selected row's), or -1 with no row selected.
  int currentGroup() const;
  // Selects the group's row and scrolls it into view (Goto); false when it has no row.
  bool selectGroup(int group);

  // Controls named as the form names them.
  QToolBar* tbVocab;
  QTreeWidget* lvGroups;
  QPushButton* btnAddGroup;
  QPushButton* btnDeleteGroup;
  QGroupBox* gbGroup;
  QListWidget* clbTypes;
  QListWidget* lbWords;
  QPushButton* btnAddWord;
  QPushButton* btnDeleteWord;
  QAction *Copy1, *FindWord1;
  QAction *AddGroup1, *DeleteGroup1, *AddWord1, *DeleteWord1;

 private:
  void clearModel() override;
  bool loadFile(const QString& path, const Bytes& bytes) override;
  void buildActions();
  // The groups list beside the group panel.
  QWidget* buildBody();
  // Rebuilds the rows (one per group with words) and selects the group's row (the first row
  // when it has none).
  void fillList(int group);
  void refreshGroupRow(int group);
  void selectionChanged();
  void showChecks(uint16_t wordClass);
  void typesClicked();
  // Adds a word through the add dialog's OK; false when refused.
  bool addWord(int group, const std::string& word);
  void runAddDialog(const QString& caption, const std::vector<int>& groups, int selected);
  // What the undo steps show after an edit or its undo.
  void showGroups(int group, int word) override;
  void showClass(int group) override;
  // Replaces the whole vocabulary (load, New): no undo history, not modified.
  void replaceVocabulary(const Vocabulary& vocabulary, WordsLayout layout);
  // 4096 groups: kept on the heap.
  std::unique_ptr<Vocabulary> m_vocab = std::make_unique<Vocabulary>();
  WordsLayout m_layout = WordsLayout::Sci0;
  bool m_showingChecks = false; // the class checks are being set: their changes are ignored
};

// The vocabulary editor's kind: the parser's word list (vocab.000 in SCI0 games, vocab.900 in
// SCI1 EGA games; the others are made by the script compiler).
EditorKind VocabEditorKind();

}  // namespace kestrane
