#pragma once
// TDlgViewFont, "View Font": every character of the edited font as running text at twice its
// size, laid out again whenever the window is resized. Stays on top of the editor.
#include <QDialog>

#include "core/raster/font.h"

class QLabel;
class QScrollArea;

namespace kestrane {

class TDlgViewFont : public QDialog {
  Q_OBJECT
 public:
  TDlgViewFont(QWidget* parent, const FontModel& font);

  QScrollArea* sbFont;
  QLabel* imgFont;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOut();

  const FontModel& m_font;
};

}  // namespace kestrane
