#pragma once
// TDlgImpBitmap: lays a bitmap (a BMP or PNG file, or the clipboard's image) over the visual
// screen of a VGA picture, lets the user drag it into place, and on OK reduces the whole screen
// to the 191 colours an embedded picture bitmap may use. Nothing reaches the picture before OK;
// the editor then inserts the commands the result makes.
#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "core/pictures/pic_bitmap_import.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace kestrane {

class PicClickImage;

class TDlgImpBitmap : public QDialog {
  Q_OBJECT
 public:
  // Where new bitmaps come from: a chosen file and the clipboard; each gives a null image
  // (having told the user why) when there is none.
  struct Sources {
    std::function<QImage()> file;
    std::function<QImage()> clipboard;
  };

  // Over `screen`, the picture's 320 x 190 visual screen as it stands.
  TDlgImpBitmap(QWidget* parent, const QImage& screen, Sources sources);

  void SelectBitmapClick();
  void PasteBitmapClick();
  // Makes `image` the bitmap being placed, at 0, 0; one already placed stays where it was,
  // drawn into the screen.
  void placeBitmap(const QImage& image);
  // The placed bitmap's top left on the screen (it may lie partly off the screen).
  QPoint bitmapPosition() const { return m_position; }
  // The screen with the placed bitmap over it, as the preview shows it.
  QImage composed() const;
  // The reduced screen, once OK has converted it.
  const std::optional<ReducedImage>& result() const { return m_result; }

  QToolButton *btnSelectBitmap, *btnPasteBitmap;
  PicClickImage* Image1;
  QLabel* lblStatus;
  QPushButton *btnOK, *btnCancel;

 public Q_SLOTS:
  // Converts the screen, shows the result and closes.
  void accept() override;

 private:
  void press(QPoint at, Qt::MouseButton button);
  void drag(QPoint at);
  void showPreview();
  void showStatus(const QString& text);

  QImage m_screen;
  QImage m_bitmap;
  QPoint m_position;
  std::optional<QPoint> m_dragFrom;  // the mouse position the drag last moved the bitmap to
  Sources m_sources;
  std::optional<ReducedImage> m_result;
};

}  // namespace kestrane
