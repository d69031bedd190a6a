#pragma once
// The script editor's Find and Replace dialogs: the text, whole word, match case and the
// direction; Replace adds the replacement and Replace All.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class TDlgFind : public QDialog {
  Q_OBJECT
 public:
  // `replace`: the Replace dialog, with its replacement field and Replace All.
  TDlgFind(QWidget* parent, bool replace, const QString& text, const QString& replacement);
  // Whether Replace All closed the dialog.
  bool replaceAll() const { return m_replaceAll; }

  QLineEdit* edFind;
  QLineEdit* edReplace = nullptr;  // the Replace dialog only
  QCheckBox* cbWholeWord;
  QCheckBox* cbMatchCase;
  QRadioButton* rbUp;
  QRadioButton* rbDown;
  QPushButton* btnOK;
  QPushButton* btnReplaceAll = nullptr;
  QPushButton* btnCancel;

 private:
  bool m_replaceAll = false;
};

}  // namespace kestrane
