/*
 * Builds the add dialog of the vocabulary editor: a list of the given group numbers, a word field
 * no longer than kMaxWordLength, and OK and Cancel. OK passes the chosen group and the word's
 * bytes to the editor's callback and closes the dialog only when the callback returns true. Cancel
 * rejects the dialog at once.
 */
#include "app/vocabedit/Addword.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/latin1_text.h"
#include "core/textvocab/vocabulary.h"

namespace kestrane {

TDlgAddWord::TDlgAddWord(QWidget* parent, const QString& caption, const std::vector<int>& groups, int selected,
                         Accept accept)
    : QDialog(parent), m_accept(std::move(accept)) {
  setObjectName("DlgAddWord");
  setWindowTitle(caption);
  cbGroup = new QComboBox(this);
  cbGroup->setObjectName("cbGroup");
  // Each item keeps its group number as data, which group() reads back.
  for (int g : groups) cbGroup->addItem(QString::number(g), g);
  // findData gives -1 when `selected` is not among the groups; the first group is chosen then.
  cbGroup->setCurrentIndex(std::max(0, cbGroup->findData(selected)));
  edWord = new QLineEdit(this);
  edWord->setObjectName("edWord");
  edWord->setMaxLength(int(kMaxWordLength));
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  connect(btnOK, &QPushButton::clicked, this, &TDlgAddWord::OKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow("Group Number:", cbGroup);
  form->addRow("Word:", edWord);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  setMinimumWidth(300);
  // The group is usually right already: typing goes straight into the word.
  setTabOrder(edWord, cbGroup);
  edWord->setFocus();
}

int TDlgAddWord::group() const { return cbGroup->currentData().toInt(); }

void TDlgAddWord::OKClick() {
  // A refused word leaves the dialog open with the text as typed, so it can be corrected.
  if (m_accept(group(), TextBytes(edWord->text()))) accept();
}

}  // namespace kestrane
