#pragma once
// TDlgAddResource ("Add Resource to Game"): asks for the package (1 to 63) and the number
// (0 to 999) of a resource being added to the game, validating both on every change.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class TDlgAddResource : public QDialog {
  Q_OBJECT
 public:
  // `number` -1 when the caller has none (the dialog then shows the number message at once).
  TDlgAddResource(QWidget* parent, const QString& typeName, int number, int package);

  // Checks both edits, updates the two lines and the OK button.
  void Validate();
  // Set when the dialog opened, cleared by OK.
  bool cancelled() const { return m_cancelled; }
  int package() const { return m_package; }
  int number() const { return m_number; }

  QLabel* ResourceName;
  QLabel* Label3;
  QLabel* lblHint;
  QLineEdit* PackageEdit;
  QLineEdit* NumberEdit;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  void step(QLineEdit* edit, int delta, int minimum, int maximum);

  QString m_typeName;
  bool m_cancelled = true;
  int m_package = 1;
  int m_number = 0;
};

}  // namespace kestrane
