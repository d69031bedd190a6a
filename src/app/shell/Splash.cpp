/*
 * Draws the splash screen: a fixed-size frameless dialog whose background, title and subtitle are
 * painted by paintEvent on each repaint, with a white version label placed as a child widget near
 * its bottom edge.
 */
#include "app/shell/Splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "core/host.h"
#include "core/version.h"

namespace kestrane {

QString VersionText() { return QString::fromLatin1(kVersionLabel); }

TDlgSplash::TDlgSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("TDlgSplash");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(362, 242);
  auto* version = new QLabel("Version " + VersionText(), this);
  version->setObjectName("lblVersion");
  version->setStyleSheet("color: white;");
  version->setGeometry(16, 206, 330, 20);
  // With no primary screen the dialog keeps its default position; otherwise its centre is moved
  // onto the screen's centre.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

void TDlgSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The gradient runs top to bottom over the dialog's full height, so the 20-pixel version label
  // at y 206 sits on the darker end.
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(0x30, 0x60, 0x90));
  sky.setColorAt(1, QColor(0x10, 0x20, 0x40));
  p.fillRect(rect(), sky);
  QFont font = p.font();
  font.setPixelSize(40);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 60, width(), 60), Qt::AlignCenter, "Kestrane");
  font.setPixelSize(14);
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(0, 120, width(), 30), Qt::AlignCenter, "An IDE for SCI adventure games");
}

}  // namespace kestrane
