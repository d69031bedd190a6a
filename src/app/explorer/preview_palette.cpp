/*
 * Decodes a Palette resource's bytes into a palette model and shows it as a 16 x 16 grid that
 * fills the page. build stores the model, draws it and reports whether decoding worked. Each
 * resize draws the grid again from the stored model, so the bytes are read only once per build;
 * after release, a resize clears the label.
 */
#include "app/explorer/preview_palette.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/explorer/preview_images.h"

namespace kestrane {

std::optional<PaletteModel> DecodePaletteResource(const Bytes& data, int paletteFormat) {
  std::optional<PaletteModel> palette =
      paletteFormat == 3 ? ReadExtendedPalette(data) : ReadClassicPalette(data, false);
  // FinishPalette runs only when a reader returned a palette; a failed read passes the empty
  // optional straight back.
  if (palette) FinishPalette(*palette);
  return palette;
}

PalettePreviewPage::PalettePreviewPage(QWidget* parent) : QWidget(parent) {
  setObjectName("PalPrevPage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  imPalette = new QLabel(this);
  imPalette->setObjectName("imPalette");
  imPalette->setMinimumSize(16, 16);
  // The Ignored size policy keeps a pixmap drawn at the current size from holding the label at
  // that size, so the page can still shrink.
  imPalette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  layout->addWidget(imPalette);
}

bool PalettePreviewPage::build(const Bytes& data, int paletteFormat) {
  m_palette = DecodePaletteResource(data, paletteFormat);
  draw();
  return m_palette.has_value();
}

void PalettePreviewPage::release() { m_palette.reset(); }

void PalettePreviewPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  draw();
}

void PalettePreviewPage::draw() {
  if (!m_palette) {
    imPalette->clear();
    return;
  }
  // The grid is sized to the page's current width and height and drawn over the window colour.
  imPalette->setPixmap(QPixmap::fromImage(
      PaletteGrid(m_palette->table, 16, 16, width(), height(), palette().color(QPalette::Window))));
}

}  // namespace kestrane
