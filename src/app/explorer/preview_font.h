#pragma once
// The font page: every character of the font in a table 20 pixels narrower than its scroll
// box (at least 16 pixels wide), redrawn whenever the box is resized.
#include <QWidget>
#include <optional>

#include "core/bytes.h"
#include "core/raster/font.h"

class QLabel;
class QScrollArea;

namespace kestrane {

class FontPreviewPage : public QWidget {
  Q_OBJECT
 public:
  explicit FontPreviewPage(QWidget* parent);
  // Decodes and draws the font; the page stays empty when decoding fails.
  // Shows the font; false when the bytes do not decode.
  bool build(const Bytes& data);
  void release();
  const std::optional<FontModel>& font() const { return m_font; }

  QLabel* imgFont;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void draw();
  QScrollArea* m_scroll;
  std::optional<FontModel> m_font;
};

}  // namespace kestrane
