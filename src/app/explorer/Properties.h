#pragma once
// TDlgProperties ("Properties"): a resource's type, number, package, offset, lengths and
// encoding; OK renumbers (or retypes) the resource in the map and its volume header.
#include <QDialog>
#include <optional>

#include "core/archive/catalogue.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class GuiHost;
struct SciVersion;

class TDlgProperties : public QDialog {
  Q_OBJECT
 public:
  TDlgProperties(QWidget* parent, GuiHost& host, const SciVersion& version, const ResourceEntry& entry);

  // The chosen type (TypeFromName of the combo's text) and number (the edit's value; -1 when
  // the edit holds no valid number).
  int chosenType() const;
  int chosenNumber() const;

  QLabel* imgIcon;
  QComboBox* cbResourceType;
  QLineEdit* EdtResourceNumber;
  QLabel *lblPackage, *lblOffset, *lblEncodedLength, *lblDecodedLength, *lblMethod;

 private:
  void numberChanged();
  void stepNumber(int delta);

  GuiHost& m_host;
  int m_number = 0;
};

}  // namespace kestrane
