#pragma once
// The splash screen: borderless, on top, centred, 362 x 242, a picture and a version label.
// It frees itself when closed.
#include <QDialog>

namespace kestrane {

class TDlgSplash : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgSplash(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The version text shown by the splash and the About box.
QString VersionText();

}  // namespace kestrane
