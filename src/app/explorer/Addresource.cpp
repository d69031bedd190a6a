/*
 * Builds the Add Resource dialog: package and number edits, each with an up-down control, two
 * information lines, a red hint line, and OK and Cancel buttons. Every text change runs Validate,
 * which passes the type name and both texts to ValidateAddResource and shows what it returns; OK
 * is enabled only when that result allows. OK parses both edits into the stored package and number
 * and clears the cancelled flag before accepting. Cancel only rejects, so the flag stays set.
 */
#include "app/explorer/Addresource.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/explorer/up_down.h"
#include "core/dialogs/resource_dialog_rules.h"

namespace kestrane {

TDlgAddResource::TDlgAddResource(QWidget* parent, const QString& typeName, int number, int package)
    : QDialog(parent, Qt::Tool), m_typeName(typeName) {
  setObjectName("TDlgAddResource");
  setWindowTitle("Add Resource to Game");
  auto* grid = new QGridLayout(this);
  ResourceName = new QLabel(this);
  ResourceName->setObjectName("ResourceName");
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  grid->addWidget(ResourceName, 0, 0, 1, 3);
  grid->addWidget(Label3, 1, 0, 1, 3);

  // The dialog rules turn the caller's number and package into the edits' starting texts.
  const AddResourceInitial initial = AddResourceInitialTexts(number, package);
  PackageEdit = new QLineEdit(QString::fromStdString(initial.packageText), this);
  PackageEdit->setObjectName("PackageEdit");
  // Two characters are enough for packages up to 63, and three for numbers up to 999.
  PackageEdit->setMaxLength(2);
  grid->addWidget(new QLabel("Save in Resource Package:", this), 2, 0);
  grid->addWidget(PackageEdit, 2, 1);
  // Up-down clicks go through step(), which keeps the package within kMinPackage..kMaxPackage.
  grid->addWidget(MakeUpDown(this, "udPackage", [this](int d) { step(PackageEdit, d, kMinPackage, kMaxPackage); }), 2, 2);

  NumberEdit = new QLineEdit(QString::fromStdString(initial.numberText), this);
  NumberEdit->setObjectName("NumberEdit");
  NumberEdit->setMaxLength(3);
  grid->addWidget(new QLabel("Resource Number (0-999):", this), 3, 0);
  grid->addWidget(NumberEdit, 3, 1);
  grid->addWidget(MakeUpDown(this, "udNumber", [this](int d) { step(NumberEdit, d, kMinNumber, kMaxNumber); }), 3, 2);

  lblHint = new QLabel(this);
  lblHint->setObjectName("lblHint");
  lblHint->setStyleSheet("color: #a00000;");
  grid->addWidget(lblHint, 4, 0, 1, 3);

  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton("&OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("&Cancel", this);
  btnCancel->setObjectName("btnCancel");
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  grid->addLayout(buttons, 5, 0, 1, 3);

  connect(PackageEdit, &QLineEdit::textChanged, this, &TDlgAddResource::Validate);
  connect(NumberEdit, &QLineEdit::textChanged, this, &TDlgAddResource::Validate);
  connect(btnOK, &QPushButton::clicked, this, [this] {
    // These values are dereferenced without a check. This handler only runs when OK is clickable,
    // and Validate enables OK only when the rules report okEnabled.
    m_package = int(*ParseResourceNumber(PackageEdit->text().toStdString()));
    m_number = int(*ParseResourceNumber(NumberEdit->text().toStdString()));
    m_cancelled = false;
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Runs once so the lines, the hint and the OK state match the initial texts before the dialog is
  // shown.
  Validate();
  // Centres the dialog on the parent's top-level window.
  if (parent) move(parent->window()->geometry().center() - rect().center());
}

void TDlgAddResource::Validate() {
  const AddResourceView view =
      ValidateAddResource(m_typeName.toStdString(), NumberEdit->text().toStdString(), PackageEdit->text().toStdString());
  ResourceName->setText(QString::fromStdString(view.resourceLine));
  // The package line is left as it was while the number is invalid.
  if (view.packageLine) Label3->setText(QString::fromStdString(*view.packageLine));
  lblHint->setText(view.message ? QString::fromStdString(*view.message) : QString());
  btnOK->setEnabled(view.okEnabled);
}

void TDlgAddResource::step(QLineEdit* edit, int delta, int minimum, int maximum) {
  // An edit whose text does not parse counts as the minimum before stepping.
  const int value = int(ParseResourceNumber(edit->text().toStdString()).value_or(minimum));
  // For example, an empty number edit with delta +1 steps from kMinNumber.
  const int stepped = StepWithin(value, delta, minimum, maximum);
  // Setting the text fires textChanged, which runs Validate again. When stepping leaves the value
  // unchanged, the edit is not touched.
  if (stepped != value) edit->setText(QString::number(stepped));
}

}  // namespace kestrane
