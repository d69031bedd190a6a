#pragma once
// The cursor page: the cursor drawn in its format's colours in a 32 x 32 image, and its hot
// spot under it. The decoded cursor is released at once.
#include <QWidget>

#include "core/bytes.h"

class QLabel;

namespace kestrane {

// "Hot Spot: Center (8,8)" / "Hot Spot: Top Left (0,0)" in the 3-colour form (format 1),
// "Hot Spot: (x,y)" otherwise.
QString HotSpotText(int centred, int hotX, int hotY, int cursorFormat);

class CursorPreviewPage : public QWidget {
  Q_OBJECT
 public:
  explicit CursorPreviewPage(QWidget* parent);
  // Decodes and draws the cursor; the page stays empty when decoding fails.
  // Shows the cursor; false when the bytes do not decode.
  bool build(const Bytes& data, int cursorFormat);

  QLabel* imgCursor;
  QLabel* lblHotSpot;
};

}  // namespace kestrane
