/*
 * Runs the bitmap import dialog. The placed bitmap is kept apart from the screen image and drawn
 * over it at m_position for every preview, so dragging only moves a point. Placing another bitmap
 * first flattens the current composition into m_screen. Mouse points from the unscaled
 * PicClickImage are screen pixels: a press over the bitmap starts a drag, each move shifts the
 * bitmap by the mouse's change, and a release ends it. OK reduces the composed screen, shows the
 * reduced colours, stores the result and closes.
 */
#include "app/picedit/Impbitmap.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/picedit/Piccolour.h"
#include "core/pictures/pic_format.h"

namespace kestrane {

namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

// The pixels of a 320 x 190 image as 0x00RRGGBB, row by row.
std::vector<uint32_t> ScreenColours(const QImage& image) {
  std::vector<uint32_t> pixels;
  pixels.reserve(size_t(kScreenSize));
  // Alpha is masked off so the reduction sees only RGB, and the pixels go row by row, the same
  // order ReducedPreview reads the indexes in.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) pixels.push_back(image.pixel(x, y) & 0x00FFFFFFu);
  return pixels;
}

// The reduced screen as the picture will show it.
QImage ReducedPreview(const ReducedImage& reduced) {
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  // Each index is offset by kImportFirstEntry into the reduced colour table, so index
  // kImportFirstEntry shows colours[0].
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      image.setPixel(x, y, 0xFF000000u | reduced.colours[reduced.indexes[size_t(y * kScreenWidth + x)] - kImportFirstEntry]);
  return image;
}

}  // namespace

// The screen is converted to RGB32 once here, so composing and the pixel reads below always work
// on that format.
TDlgImpBitmap::TDlgImpBitmap(QWidget* parent, const QImage& screen, Sources sources)
    : QDialog(parent), m_screen(screen.convertToFormat(QImage::Format_RGB32)), m_sources(std::move(sources)) {
  setObjectName("DlgImpBitmap");
  setWindowTitle("Import Visual Bitmap");
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  btnSelectBitmap = ToolButton(this, "btnSelectBitmap", "Select Bitmap");
  btnPasteBitmap = ToolButton(this, "btnPasteBitmap", "Paste Bitmap");
  tools->addWidget(btnSelectBitmap);
  tools->addWidget(btnPasteBitmap);
  tools->addStretch();
  layout->addLayout(tools);
  // At scale 1 the image is shown at its own size, so event points need no conversion.
  Image1 = new PicClickImage(this, "Image1", QSize(kScreenWidth, kScreenHeight), 1);
  Image1->setCursor(Qt::SizeAllCursor);
  layout->addWidget(Image1);
  lblStatus = new QLabel("Select or paste a bitmap, then drag it into place.", this);
  lblStatus->setObjectName("lblStatus");
  layout->addWidget(lblStatus);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnOK = buttons->button(QDialogButtonBox::Ok);
  btnOK->setObjectName("btnOK");
  btnCancel = buttons->button(QDialogButtonBox::Cancel);
  btnCancel->setObjectName("btnCancel");
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(btnSelectBitmap, &QToolButton::clicked, this, &TDlgImpBitmap::SelectBitmapClick);
  connect(btnPasteBitmap, &QToolButton::clicked, this, &TDlgImpBitmap::PasteBitmapClick);
  connect(buttons, &QDialogButtonBox::accepted, this, &TDlgImpBitmap::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TDlgImpBitmap::reject);
  Image1->pressed = [this](QPoint at, Qt::MouseButton button) { press(at, button); };
  Image1->moved = [this](QPoint at) { drag(at); };
  // A release anywhere ends the drag; the bitmap stays where the last move left it.
  Image1->released = [this](QPoint) { m_dragFrom.reset(); };
  showPreview();
}

void TDlgImpBitmap::SelectBitmapClick() { placeBitmap(m_sources.file()); }

void TDlgImpBitmap::PasteBitmapClick() { placeBitmap(m_sources.clipboard()); }

void TDlgImpBitmap::placeBitmap(const QImage& image) {
  if (image.isNull()) return;
  // The previous bitmap is painted into the screen for good before it is replaced, and after that
  // it can no longer be dragged.
  m_screen = composed();
  m_bitmap = image.convertToFormat(QImage::Format_RGB32);
  m_position = {0, 0};
  m_dragFrom.reset();
  showPreview();
}

QImage TDlgImpBitmap::composed() const {
  QImage screen = m_screen;
  if (!m_bitmap.isNull()) QPainter(&screen).drawImage(m_position, m_bitmap);
  return screen;
}

void TDlgImpBitmap::press(QPoint at, Qt::MouseButton button) {
  // Only a press on the bitmap (its edges included) picks it up.
  const QRect bitmap(m_position, m_bitmap.size());
  // adjusted(0, 0, 1, 1) reaches one pixel past the right and bottom edges: for a 10 x 10 bitmap
  // at (0, 0), a press at (10, 10) still counts.
  if (button == Qt::LeftButton && !m_bitmap.isNull() && bitmap.adjusted(0, 0, 1, 1).contains(at)) m_dragFrom = at;
}

void TDlgImpBitmap::drag(QPoint at) {
  // (-1, -1) is what PicClickImage sends when the mouse leaves. It is ignored so the bitmap does
  // not jump, and the drag stays armed for when the mouse returns.
  if (!m_dragFrom || at == QPoint(-1, -1)) return;
  // The bitmap moves by the mouse's change since the last step: a move from (50, 40) to (53, 38)
  // shifts it by (3, -2).
  m_position += at - *m_dragFrom;
  m_dragFrom = at;
  showPreview();
}

void TDlgImpBitmap::showPreview() { Image1->setImage(composed()); }

void TDlgImpBitmap::showStatus(const QString& text) {
  lblStatus->setText(text);
  // The label is painted at once because the reduction in accept runs without returning to the
  // event loop, so the text would otherwise not show until it ends.
  lblStatus->repaint();
}

void TDlgImpBitmap::accept() {
  showStatus("Creating bitmap buffer...");
  // The reduction's progress messages are passed to the status line as it works.
  ReducedImage reduced = ReduceColours(ScreenColours(composed()),
                                       [this](const std::string& text) { showStatus(QString::fromStdString(text)); });
  Image1->setImage(ReducedPreview(reduced));
  // The result is stored only here, so after Cancel result() stays empty.
  m_result = std::move(reduced);
  showStatus("Done!");
  QDialog::accept();
}

}  // namespace kestrane
