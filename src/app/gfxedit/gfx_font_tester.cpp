/*
 * Shows typed text in the edited font inside a frameless window of fixed size. Key presses go to
 * `type`, which asks `TypeCharacter` to add the character to `m_strip`. On success `showStrip`
 * converts the strip's indexed pixels, using the font colour table's palette, and shows them
 * doubled. Because the window has no title bar, `mousePressEvent` records the grab point and
 * `mouseMoveEvent` moves the window by how far the mouse has moved from it while the left button
 * is held.
 */
#include "app/gfxedit/gfx_font_tester.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/gui_host.h"
#include "app/gfxedit/gfx_images.h"
#include "core/raster/colour_words.h"

namespace kestrane {

namespace {
constexpr int kWindowWidth = 560;
}  // namespace

TDlgFontTest::TDlgFontTest(QWidget* parent, const FontModel& font, GuiHost& host)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_font(font), m_host(host), m_strip(NewFontStrip(font)) {
  setObjectName("DlgFontTest");
  setWindowTitle("Font Tester");
  const int line = m_strip.pixels.height;
  // The height is two text lines (the strip shown doubled) plus 54 pixels for the caption, frame
  // and margins.
  setFixedSize(kWindowWidth, 2 * line + 54);
  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setFrameShape(QFrame::Panel);
  Shape1->setFrameShadow(QFrame::Raised);
  Shape1->setGeometry(rect());
  // The frame passes its presses to the window, which moves with the mouse.
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* caption = new QLabel("Font Tester - type to see the text", this);
  caption->setGeometry(10, 6, kWindowWidth - 50, 20);
  // The caption also lets presses through, so the window can be dragged by it.
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  btnClose = new QToolButton(this);
  btnClose->setObjectName("btnClose");
  btnClose->setText(QString(QChar(0xD7)));
  btnClose->setToolTip("Close");
  btnClose->setGeometry(kWindowWidth - 30, 4, 24, 22);
  // With no focus, the button never takes the key presses that should reach the dialog.
  btnClose->setFocusPolicy(Qt::NoFocus);
  connect(btnClose, &QToolButton::clicked, this, &QDialog::reject);
  auto* frame = new QFrame(this);  // Shape2, round the text
  frame->setObjectName("Shape2");
  frame->setFrameShape(QFrame::Box);
  // The box sits 4 pixels outside the doubled text on each side: 6 vs 10 horizontally and 30 vs 34
  // vertically.
  frame->setGeometry(6, 30, kWindowWidth - 12, 2 * line + 8);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(10, 34, 2 * kFontStripWidth, 2 * line);
  showStrip();
}

void TDlgFontTest::type(int code) {
  if (!TypeCharacter(m_strip, m_font, code)) {
    m_host.report(MessageKind::Error, "Character out of range!");
    // A refused character leaves the strip and its image unchanged.
    return;
  }
  showStrip();
}

void TDlgFontTest::showStrip() {
  DisplayBitmap bitmap = IndexedToBitmap(m_strip.pixels.pixels, m_strip.pixels.width, m_strip.pixels.height,
                                         FixedSystemPalette(FontColourTable()));
  const QImage image = IndexedImage(bitmap);
  Image1->setPixmap(QPixmap::fromImage(image.scaled(image.size() * 2)));
}

void TDlgFontTest::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Control characters, Escape and keys with no single character (arrows, function keys) go to
  // `QDialog`, so Escape still closes the window.
  if (text.size() != 1 || text[0].unicode() < 0x20 || event->key() == Qt::Key_Escape)
    return QDialog::keyPressEvent(event);
  // A character is taken as its code; codes past 255 are past every font too.
  type(text[0].unicode());
}

void TDlgFontTest::mousePressEvent(QMouseEvent* event) {
  // The point is recorded for any button, but only a left-button drag moves the window.
  m_dragFrom = event->position().toPoint();
}

void TDlgFontTest::mouseMoveEvent(QMouseEvent* event) {
  // The window shifts by the mouse's offset from the grab point. For example, grabbed at (100, 10)
  // with the mouse now at (110, 15), it moves by (10, 5); that puts the point back under the
  // mouse, so the grab point stays valid.
  if (event->buttons() & Qt::LeftButton) move(pos() + event->position().toPoint() - m_dragFrom);
}

}  // namespace kestrane
