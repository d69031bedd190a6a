#pragma once
// TDlgColourSelect: picks the colour of one screen of a picture, turns a screen's drawing off,
// and edits the picture's four palettes of dither codes. The editor writes the result.
#include <QDialog>
#include <QImage>
#include <functional>

#include "core/pictures/pic_colour_choice.h"
#include "core/pictures/picture_render.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kestrane {

// An image that reports mouse presses and moves in its own pixels (the shown image is
// stretched by `scale`).
class PicClickImage : public QWidget {
  Q_OBJECT
 public:
  PicClickImage(QWidget* parent, const char* name, QSize size, int scale);
  void setImage(const QImage& image);
  const QImage& image() const { return m_image; }
  std::function<void(QPoint, Qt::MouseButton)> pressed;
  std::function<void(QPoint)> moved;  // (-1, -1) when the mouse leaves
  std::function<void(QPoint)> released;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent*) override;

 private:
  QImage m_image;
  int m_scale;
};

class TDlgColourSelect : public QDialog {
  Q_OBJECT
 public:
  // For `screen` (0 visual, 1 priority, 2 control), starting from the state at the position.
  TDlgColourSelect(QWidget* parent, int screen, const PicDrawState& state);

  // The choice after Set Colour or Turn Off (the dialog's result is Accepted); Cancel rejects.
  const PicColourChoice& choice() const { return m_choice; }
  int selectedPalette() const { return m_choice.palette; }
  int selectedEntry() const { return m_choice.entry; }

  // The visual page: the cell of a palette box under image point `at` (nothing outside).
  static std::optional<std::pair<int, int>> PaletteCellAt(QPoint at);
  // Sets a nibble of the selected entry from the strip: left button the high one.
  void stripClick(int colour, Qt::MouseButton button);
  void selectCell(int palette, int entry);

  QLabel* lblTitle;
  PicClickImage* imgPalettes;  // visual page: the four palette boxes
  PicClickImage* imgStrip;     // visual page: the 16 colours
  PicClickImage* imgPreview;
  PicClickImage* imgColours;   // priority and control page
  QLabel *lblHint, *lblSelected;
  QRadioButton *rbEntirePalette, *rbNewColours;
  QPushButton *btnSetColour, *btnTurnOff, *btnCancel;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void finish(bool turnOff);
  void redraw();
  QImage palettesImage() const;
  QImage coloursImage() const;

  PicColourChoice m_choice;
  QTimer* m_blink;
  int m_blinkStep = 0;
  QPoint m_dragFrom;
};

}  // namespace kestrane
