/*
 * Builds the About dialog and drives the icon animation started by a click. A click on the image
 * label calls startAnimation, which resets the step and starts the 60 ms timer. Each tick moves
 * m_step through the header's frame table and redraws. The eighth tick returns to step 0 and stops
 * the timer. Frame draws the requested frame afresh each time instead of caching it.
 */
#include "app/shell/About.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/Splash.h"
#include "app/shell/icons.h"

namespace kestrane {

namespace {
// Frames of the little animation: the game icon turned by a quarter step each.
QPixmap Frame(int index) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // The rotation turns about the pixmap's centre: the origin moves to (16, 16), turns, and moves
  // back. Frame 3 is turned 3 × 22.5 = 67.5 degrees.
  p.translate(16, 16);
  p.rotate(index * 22.5);
  p.translate(-16, -16);
  p.drawPixmap(0, 0, ResourceTypeIcon(29).pixmap(32, 32));
  return pixmap;
}

// Forwards a press of any mouse button to `clicked`, when one is set.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    if (clicked) clicked();
  }
};
}  // namespace

TDlgAbout::TDlgAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("TDlgAbout");
  setWindowTitle("About");
  auto* layout = new QVBoxLayout(this);
  auto* image = new ClickableLabel(this);
  image->clicked = [this] { startAnimation(); };
  m_image = image;
  m_image->setObjectName("imgAnimate");
  layout->addWidget(m_image);
  auto* product = new QLabel("<b>Kestrane 3.+</b>", this);
  product->setObjectName("lblProduct");
  layout->addWidget(product);
  auto* version = new QLabel("Version " + VersionText() + "   " + QStringLiteral(__DATE__), this);
  version->setObjectName("lblVersion");
  layout->addWidget(version);
  auto* credits = new QLabel(
      "A development environment for adventure games that run on Sierra's SCI interpreter.\n"
      "Written by the Kestrane developers.", this);
  credits->setWordWrap(true);
  layout->addWidget(credits);
  auto* link = new QLabel("<a href=\"https://kestrane.example.org/\">kestrane.example.org</a>", this);
  link->setObjectName("lblLink");
  link->setOpenExternalLinks(true);
  layout->addWidget(link);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  m_timer = new QTimer(this);
  m_timer->setInterval(60);
  connect(m_timer, &QTimer::timeout, this, &TDlgAbout::tick);
  // The first frame is shown before any click, so the image is never blank.
  showFrame();
}

bool TDlgAbout::animating() const { return m_timer->isActive(); }

// A click while the animation runs restarts it from the first frame.
void TDlgAbout::startAnimation() {
  m_step = 0;
  showFrame();
  m_timer->start();
}

void TDlgAbout::tick() {
  // Ticks 1 to 7 show frames 1, 2, 3, 3, 2, 1, 0. The eighth tick wraps to step 0, stops the
  // timer, and shows frame 0 once more.
  if (++m_step >= 8) {
    m_step = 0;
    m_timer->stop();
  }
  showFrame();
}

void TDlgAbout::showFrame() { m_image->setPixmap(Frame(frame())); }

}  // namespace kestrane
