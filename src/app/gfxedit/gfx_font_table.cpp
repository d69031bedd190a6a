/*
 * Renders the font as one image, through `FontTable`, at the width the scroll area offers. The
 * image is rebuilt on construction and after every resize, so the text re-wraps to the window. The
 * label is sized to the image, which lets the scroll area scroll over any part that does not fit.
 */
#include "app/gfxedit/gfx_font_table.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/gfxedit/gfx_images.h"
#include "core/raster/raster_layouts.h"

namespace kestrane {

TDlgViewFont::TDlgViewFont(QWidget* parent, const FontModel& font)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_font(font) {
  setObjectName("DlgViewFont");
  setWindowTitle("View Font");
  setSizeGripEnabled(true);
  imgFont = new QLabel(this);
  imgFont->setObjectName("imgFont");
  imgFont->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sbFont = new QScrollArea(this);
  sbFont->setObjectName("sbFont");
  sbFont->setWidget(imgFont);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sbFont);
  resize(480, 320);
  layOut();
}

void TDlgViewFont::layOut() {
  // The image is laid out 20 pixels narrower than the scroll area, and never narrower than 16.
  const QImage image = IndexedImage(FontTable(m_font, std::max(16, sbFont->width() - 20)));
  imgFont->setPixmap(QPixmap::fromImage(image));
  // The scroll area does not resize its widget here, so the label must take the image's size
  // itself for the scroll range to be right.
  imgFont->resize(image.size());
}

void TDlgViewFont::resizeEvent(QResizeEvent* event) {
  // The base handler runs first so the scroll area already has its new width when `layOut` reads
  // it.
  QDialog::resizeEvent(event);
  layOut();
}

}  // namespace kestrane
