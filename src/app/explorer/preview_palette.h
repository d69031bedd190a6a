#pragma once
// The palette page: a Palette resource's 256 colours as a 16 x 16 grid over the whole page,
// redrawn on every resize.
#include <QWidget>
#include <optional>

#include "core/bytes.h"
#include "core/raster/palette.h"

class QLabel;

namespace kestrane {

// Decodes a Palette resource: the extended reader for palette format 3, else the classic one.
std::optional<PaletteModel> DecodePaletteResource(const Bytes& data, int paletteFormat);

class PalettePreviewPage : public QWidget {
  Q_OBJECT
 public:
  explicit PalettePreviewPage(QWidget* parent);
  // Decodes and draws the palette; the page stays empty when decoding fails.
  // Shows the palette; false when the bytes do not decode.
  bool build(const Bytes& data, int paletteFormat);
  void release();
  const std::optional<PaletteModel>& model() const { return m_palette; }

  QLabel* imPalette;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void draw();
  std::optional<PaletteModel> m_palette;
};

}  // namespace kestrane
