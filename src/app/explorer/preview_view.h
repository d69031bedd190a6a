#pragma once
// The view page: loop and cel up-downs, the cel drawn at scale 2, its size, mirroring and
// transparent colour, the palette in use, the Animate toggle (200 ms) and "To Bmp".
#include <QWidget>
#include <optional>
#include <vector>

#include "core/archive/catalogue.h"
#include "core/bytes.h"
#include "core/raster/display_bitmap.h"
#include "core/raster/view_model.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace kestrane {

class TWndMain;

class ViewPreviewPage : public QWidget {
  Q_OBJECT
 public:
  ViewPreviewPage(TWndMain& main, QWidget* parent);
  // Decodes the view and shows loop 0, cel 0; the page stays empty when decoding fails.
  // Shows the view's first cel; false when the bytes do not decode to a view with loops.
  bool build(const Bytes& data);
  void release();
  void fillPalettes(const std::vector<ResourceEntry*>& palettes);
  void stopAnimation();
  // Shows the up-downs' loop and cel.
  void showCel();
  // One animation step: draw the current cel, then advance the cel up-down (wrapping).
  void animationTick();
  const std::optional<ViewModel>& view() const { return m_view; }

  QSpinBox* udLoop;
  QSpinBox* udCel;
  QLabel* LoopStats;
  QLabel* CelStats;
  QLabel* CelWidth;
  QLabel* CelHeight;
  QLabel* Mirroring;
  QFrame* TransColour;
  QLabel* imgView;
  QLabel* imVPal;
  QComboBox* cbViewPal;
  QPushButton* btnAnimate;
  QPushButton* btnToBmp;
  QTimer* tmrView;

 private:
  void loopChanged();
  void choosePalette();
  void exportCels();
  const ViewLoop* chosenLoop() const;

  TWndMain& m_main;
  std::optional<ViewModel> m_view;
  SystemPalette m_palette{};
  ColourTable m_paletteTable;
  std::vector<EntryKey> m_palettes;  // the palettes the list offers, in its order
  bool m_building = false;
};

}  // namespace kestrane
