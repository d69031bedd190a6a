/*
 * Builds the Find Word dialog and runs its two actions. Find it! lower-cases the typed text, asks
 * the shared vocabulary for it and keeps the group found. Goto hands the kept group to the
 * callback given at construction. OK and Goto start disabled and are enabled only while a found
 * group is kept, so Goto never runs without a group. The dialog reads the vocabulary by reference
 * and never changes it.
 */
#include "app/vocabedit/Vocabfind.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/latin1_text.h"
#include "core/textvocab/vocabulary.h"

namespace kestrane {

TDlgVocabFind::TDlgVocabFind(QWidget* parent, const Vocabulary& vocabulary, std::function<void(int)> gotoGroup)
    : QDialog(parent), m_vocabulary(vocabulary), m_goto(std::move(gotoGroup)) {
  setObjectName("DlgVocabFind");
  setWindowTitle("Vocabulary Editor: Find Word");
  edFind = new QLineEdit(this);
  edFind->setObjectName("edFind");
  // The field refuses typing past the vocabulary's longest word length, so a search text is never
  // longer than a word can be.
  edFind->setMaxLength(int(kMaxWordLength));
  // Each button is made non-auto-default, so Enter goes only to the one default button, Find it!,
  // set just below.
  auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  btnFindIt = button("btnFindIt", "&Find it!");
  btnFindIt->setDefault(true);
  btnOK = button("btnOK", "&OK");
  btnGoto = button("btnGoto", "&Goto");
  btnCancel = button("btnCancel", "&Cancel");
  btnOK->setEnabled(false);
  btnGoto->setEnabled(false);
  StatusBar = new QLabel(this);
  StatusBar->setObjectName("StatusBar");
  StatusBar->setFrameShape(QFrame::StyledPanel);
  StatusBar->setFrameShadow(QFrame::Sunken);
  connect(btnFindIt, &QPushButton::clicked, this, &TDlgVocabFind::FindItClick);
  connect(btnGoto, &QPushButton::clicked, this, &TDlgVocabFind::GotoClick);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(edFind, 0, 0, 1, 4);
  grid->addWidget(btnFindIt, 1, 0);
  grid->addWidget(btnOK, 1, 1);
  grid->addWidget(btnGoto, 1, 2);
  grid->addWidget(btnCancel, 1, 3);
  grid->addWidget(StatusBar, 2, 0, 1, 4);
  setMinimumWidth(360);
}

void TDlgVocabFind::FindItClick() {
  // The round trip through bytes lowers only ASCII letters. The lowered text is written back into
  // the field, so the user sees exactly what was searched.
  const QString text = BytesText(LowerAscii(TextBytes(edFind->text())));
  edFind->setText(text);
  if (text.isEmpty()) {
    m_found.reset();
    StatusBar->setText("Error: Please enter search string!");
  } else {
    const FindWordResult result = m_vocabulary.find(TextBytes(text));
    m_found = result.group;
    StatusBar->setText(BytesText(result.status));
  }
  btnOK->setEnabled(m_found.has_value());
  btnGoto->setEnabled(m_found.has_value());
}

void TDlgVocabFind::GotoClick() {
  if (m_found) m_goto(*m_found);
}

}  // namespace kestrane
