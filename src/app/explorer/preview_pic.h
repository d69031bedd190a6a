#pragma once
// The picture page: the visual, priority or control screen of the picture, the default
// palette buttons " 0 " to " 3 ", the VGA palette strip, Animate (500 ms screen cycling) and
// "To Bmp".
#include <QWidget>
#include <optional>

#include "core/bytes.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"

class QLabel;
class QPushButton;
class QTimer;

namespace kestrane {

class TWndMain;

class PicPreviewPage : public QWidget {
  Q_OBJECT
 public:
  PicPreviewPage(TWndMain& main, QWidget* parent);
  // Creates the picture and shows the visual screen; the page stays empty on failure.
  // Renders the picture; false when it cannot be built.
  bool build(const Bytes& data);
  void release();
  void stopAnimation();
  // Makes a screen (0 visual, 1 priority, 2 control) the shown one and redraws.
  void showScreen(int screen);
  // Sets the default palette number (0..3) and redraws.
  void setDefaultPalette(int palette);
  // One animation step: visual -> priority -> control -> visual.
  void animationTick();
  // Saves the shown screen as a Windows bitmap, drawn as on the page.
  bool saveBitmap(const QString& file);
  // What the page draws now.
  QImage shownImage() const { return m_image; }
  int shownScreen() const { return m_screen; }
  int defaultPalette() const { return m_defaultPalette; }
  const std::optional<Picture>& picture() const { return m_picture; }

  QLabel* imgPic;
  QLabel* imPPal;
  QPushButton *btnVisual, *btnPriority, *btnControl;
  QPushButton* btnPal[4];
  QPushButton* btnAnimate;
  QPushButton* btnToBmp;
  QTimer* tmrPic;

 private:
  void redraw();

  TWndMain& m_main;
  std::optional<Picture> m_picture;
  // Keeps its last render: showing another screen or the same palette again draws nothing.
  PictureRenderer m_renderer;
  QImage m_image;
  int m_screen = 0;
  int m_defaultPalette = 0;
};

}  // namespace kestrane
