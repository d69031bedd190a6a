#pragma once
// TDlgVocabFind ("Vocabulary Editor: Find Word"): looks a word up in every group; Goto shows
// the group found in the editor.
#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class Vocabulary;

class TDlgVocabFind : public QDialog {
  Q_OBJECT
 public:
  // `vocabulary` must outlive the dialog; `gotoGroup` selects a group in the editor.
  TDlgVocabFind(QWidget* parent, const Vocabulary& vocabulary, std::function<void(int)> gotoGroup);

  // "&Find it!": lower-cases the text, searches, shows the outcome in the status line and
  // enables OK and Goto when the word was found.
  void FindItClick();
  // "&Goto": shows the found group's row in the editor.
  void GotoClick();
  std::optional<int> found() const { return m_found; }

  QLineEdit* edFind;
  QPushButton* btnFindIt;
  QPushButton* btnOK;
  QPushButton* btnGoto;
  QPushButton* btnCancel;
  QLabel* StatusBar;

 private:
  const Vocabulary& m_vocabulary;
  std::function<void(int)> m_goto;
  std::optional<int> m_found;
};

}  // namespace kestrane
