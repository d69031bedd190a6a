/*
 * Builds the Properties dialog for one resource and lets the caller read back a type and a number.
 * A General tab holds a type combo limited to the version's type mask, a number edit with up/down
 * arrows, and selectable read-only labels filled from PropertiesFieldsOf. m_number starts at the
 * entry's number and is the value the arrows step from; stepNumber moves it, and numberChanged
 * moves it again to the position CheckPropertiesNumber gives. OK and Cancel only close the dialog:
 * the choice is read afterwards through chosenType and chosenNumber.
 */
#include "app/explorer/Properties.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/explorer/up_down.h"
#include "app/common/gui_host.h"
#include "app/shell/icons.h"
#include "core/dialogs/resource_dialog_rules.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"

namespace kestrane {

TDlgProperties::TDlgProperties(QWidget* parent, GuiHost& host, const SciVersion& version, const ResourceEntry& entry)
    : QDialog(parent), m_host(host), m_number(entry.number) {
  setObjectName("TDlgProperties");
  setWindowTitle("Properties");
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  auto* general = new QWidget;
  auto* form = new QFormLayout(general);
  imgIcon = new QLabel(general);
  imgIcon->setObjectName("imgIcon");
  imgIcon->setFixedSize(32, 32);
  form->addRow(imgIcon);
  cbResourceType = new QComboBox(general);
  cbResourceType->setObjectName("cbResourceType");
  // Only names the version's type mask allows are offered; if the entry's own type name is not
  // among them, setCurrentText on this non-editable combo leaves the first name selected.
  for (const std::string& name : PropertiesTypeNames(version.typeMask)) cbResourceType->addItem(QString::fromStdString(name));
  cbResourceType->setCurrentText(TypeInfo(entry.type).name);
  form->addRow("Resource Type:", cbResourceType);
  auto* numberRow = new QHBoxLayout;
  EdtResourceNumber = new QLineEdit(QString::number(entry.number), general);
  EdtResourceNumber->setObjectName("EdtResourceNumber");
  // Only the length is limited here; whether the value lies in kMinNumber..kMaxNumber is decided
  // by chosenNumber and CheckPropertiesNumber.
  EdtResourceNumber->setMaxLength(3);
  numberRow->addWidget(EdtResourceNumber);
  numberRow->addWidget(MakeUpDown(general, "udResourceNumber", [this](int d) { stepNumber(d); }));
  form->addRow("Number:", numberRow);
  // The labels can be selected with the mouse, so a value can be copied but not changed.
  auto field = [general, form](const char* name, const QString& caption, const QString& value) {
    auto* label = new QLabel(value, general);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, label);
    return label;
  };
  const PropertiesFields fields = PropertiesFieldsOf(entry);
  lblPackage = field("lblPackage", "Package:", QString::fromStdString(fields.package));
  lblOffset = field("lblOffset", "Package Offset:", QString::fromStdString(fields.packageOffset));
  lblEncodedLength = field("lblEncodedLength", "Encoded Length:", QString::fromStdString(fields.encodedLength));
  lblDecodedLength = field("lblDecodedLength", "Decoded Length:", QString::fromStdString(fields.decodedLength));
  lblMethod = field("lblMethod", "Encoding Method:", QString::fromStdString(fields.encodingMethod));
  pages->addTab(general, "General");
  layout->addWidget(pages);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // A negative type from chosenType is clamped to 0 before it reaches ResourceTypeIcon. The icon
  // is drawn once now and again on every change of the combo's text.
  auto drawIcon = [this] { imgIcon->setPixmap(ResourceTypeIcon(std::max(0, chosenType())).pixmap(32, 32)); };
  drawIcon();
  connect(cbResourceType, &QComboBox::currentTextChanged, this, drawIcon);
  // This also fires for the setText in stepNumber, so a stepped value passes through
  // CheckPropertiesNumber as well.
  connect(EdtResourceNumber, &QLineEdit::textChanged, this, &TDlgProperties::numberChanged);
}

int TDlgProperties::chosenType() const { return TypeFromName(cbResourceType->currentText().toStdString()); }

int TDlgProperties::chosenNumber() const {
  const std::optional<long> n = ParseResourceNumber(EdtResourceNumber->text().toStdString());
  // For example, "45" gives 45 when it lies within kMinNumber..kMaxNumber; text that does not
  // parse, or a value outside that range, gives -1.
  return n && *n >= kMinNumber && *n <= kMaxNumber ? int(*n) : -1;
}

void TDlgProperties::numberChanged() {
  // A message from the check is reported at once. A position from the check becomes the value the
  // arrows step from next.
  const PropertiesNumberCheck check = CheckPropertiesNumber(EdtResourceNumber->text().toStdString());
  if (check.message) m_host.report(MessageKind::Message, *check.message);
  if (check.upDownPosition) m_number = *check.upDownPosition;
}

void TDlgProperties::stepNumber(int delta) {
  // StepWithin keeps the result within kMinNumber..kMaxNumber. At a limit the result equals
  // m_number, so the text is left alone and no textChanged fires. From 5, a step of +1 gives 6 and
  // the edit shows "6".
  const int stepped = StepWithin(m_number, delta, kMinNumber, kMaxNumber);
  if (stepped == m_number) return;
  m_number = stepped;
  EdtResourceNumber->setText(QString::number(m_number));
}

}  // namespace kestrane
