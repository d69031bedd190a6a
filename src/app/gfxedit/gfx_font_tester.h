#pragma once
// TDlgFontTest, the "Font Tester": a borderless window showing a line of typed text in the
// edited font at twice its size. Each key types its character at the pen; a code past the
// font's characters is refused. The window is dragged by its frame and closed by its "×".
#include <QDialog>

#include "core/raster/font_strip.h"

class QFrame;
class QLabel;
class QToolButton;

namespace kestrane {

class GuiHost;

class TDlgFontTest : public QDialog {
  Q_OBJECT
 public:
  TDlgFontTest(QWidget* parent, const FontModel& font, GuiHost& host);

  const FontStrip& strip() const { return m_strip; }
  // Types character `code`: reports "Character out of range!" for one past the font.
  void type(int code);

  QLabel* Image1;
  QFrame* Shape1;  // the frame the window is dragged by
  QToolButton* btnClose;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void showStrip();

  const FontModel& m_font;
  GuiHost& m_host;
  FontStrip m_strip;
  QPoint m_dragFrom;  // where the frame was grabbed, in window coordinates
};

}  // namespace kestrane
