/*
 * Builds the Find or, with `replace`, the Replace dialog, and leaves its widgets public so the
 * caller reads the choices after the modal run. Find/Replace and Replace All both accept the
 * dialog, and the m_replaceAll flag tells them apart. The caller pre-fills the fields with its
 * last search and replacement texts; the options and the direction start unset and Down.
 */
#include "app/scriptedit/script_find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrane {

TDlgFind::TDlgFind(QWidget* parent, bool replace, const QString& text, const QString& replacement)
    : QDialog(parent) {
  setObjectName(replace ? "dlgReplace" : "dlgFind");
  setWindowTitle(replace ? "Replace" : "Find");
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  edFind = new QLineEdit(text, this);
  edFind->setObjectName("edFind");
  fields->addRow("&Text to find:", edFind);
  if (replace) {
    // Made only for Replace; in the Find dialog edReplace stays null, so callers read it only
    // after asking for Replace.
    edReplace = new QLineEdit(replacement, this);
    edReplace->setObjectName("edReplace");
    fields->addRow("&Replace with:", edReplace);
  }
  layout->addLayout(fields);

  auto* row = new QHBoxLayout;
  auto* options = new QGroupBox("Options", this);
  auto* optionsLayout = new QVBoxLayout(options);
  cbWholeWord = new QCheckBox("&Whole words only", options);
  cbMatchCase = new QCheckBox("&Match case", options);
  optionsLayout->addWidget(cbWholeWord);
  optionsLayout->addWidget(cbMatchCase);
  auto* direction = new QGroupBox("Direction", this);
  auto* directionLayout = new QVBoxLayout(direction);
  rbUp = new QRadioButton("&Up", direction);
  rbDown = new QRadioButton("&Down", direction);
  // Down is the default, which the caller takes as a forward search.
  rbDown->setChecked(true);
  directionLayout->addWidget(rbUp);
  directionLayout->addWidget(rbDown);
  row->addWidget(options);
  row->addWidget(direction);
  layout->addLayout(row);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(replace ? "&Replace" : "&Find", QDialogButtonBox::AcceptRole);
  btnOK->setObjectName("btnOK");
  // The default button, so Enter in a field accepts the dialog.
  btnOK->setDefault(true);
  if (replace) {
    btnReplaceAll = buttons->addButton("Replace &All", QDialogButtonBox::AcceptRole);
    btnReplaceAll->setObjectName("btnReplaceAll");
    // Set during the same click that accepts, so the flag is in place when the modal run returns.
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { m_replaceAll = true; });
  }
  btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
  btnCancel->setObjectName("btnCancel");
  // Both accept-role buttons end here, so Replace All closes the dialog like Replace.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace kestrane
