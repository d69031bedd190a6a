#pragma once
// The About box: product name, version and build date, credits, a link to the product page,
// and a small image that plays an eight-frame animation (60 ms a frame) when clicked.
#include <QDialog>

class QLabel;
class QTimer;

namespace kestrane {

class TDlgAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgAbout(QWidget* parent);
  // The animation frame shown (0..3) and whether the animation runs.
  int frame() const { return m_frames[m_step]; }
  bool animating() const;
  void startAnimation();
  // One animation step (the 60 ms timer's tick); the eighth stops the animation.
  void tick();

 private:
  void showFrame();

  static constexpr int m_frames[8] = {0, 1, 2, 3, 3, 2, 1, 0};
  int m_step = 0;
  QLabel* m_image;
  QTimer* m_timer;
};

}  // namespace kestrane
