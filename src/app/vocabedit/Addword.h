#pragma once
// TDlgAddWord, the add dialog of the vocabulary editor ("Add Group to Vocab", "Add Word to
// Group"): a group number chosen from a list and the word to add. OK hands both to the
// editor, which refuses a bad word with a message; the dialog then stays open.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

class TDlgAddWord : public QDialog {
  Q_OBJECT
 public:
  // Adds the word to the group; false when the word was refused.
  using Accept = std::function<bool(int group, const std::string& word)>;
  // `groups` fill the list, `selected` is chosen in it.
  TDlgAddWord(QWidget* parent, const QString& caption, const std::vector<int>& groups, int selected, Accept accept);

  // Runs the editor's add; closes the dialog when the word was taken.
  void OKClick();
  int group() const;

  QComboBox* cbGroup;
  QLineEdit* edWord;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  Accept m_accept;
};

}  // namespace kestrane
