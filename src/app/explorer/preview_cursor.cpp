/*
 * Shows a cursor resource: build decodes the bytes, draws the cursor with its format's colour
 * table at twice its size, and writes the hot spot under it. When decoding fails, both labels are
 * cleared and false is returned.
 */
#include "app/explorer/preview_cursor.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/explorer/preview_images.h"
#include "core/raster/colour_words.h"
#include "core/raster/cursor.h"

namespace kestrane {

QString HotSpotText(int centred, int hotX, int hotY, int cursorFormat) {
  // In format 1 only the centred flag matters and the coordinates are ignored; other formats print
  // hotX and hotY.
  if (cursorFormat == 1) return centred ? QStringLiteral("Hot Spot: Center (8,8)") : QStringLiteral("Hot Spot: Top Left (0,0)");
  return QStringLiteral("Hot Spot: (%1,%2)").arg(hotX).arg(hotY);
}

CursorPreviewPage::CursorPreviewPage(QWidget* parent) : QWidget(parent) {
  setObjectName("CursorPage");
  // Centred on the page (the layout never places it at a negative position).
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  imgCursor = new QLabel(this);
  imgCursor->setObjectName("imgCursor");
  imgCursor->setFixedSize(32, 32);
  imgCursor->setFrameShape(QFrame::Box);
  layout->addWidget(imgCursor, 0, Qt::AlignHCenter);
  lblHotSpot = new QLabel(this);
  lblHotSpot->setObjectName("lblHotSpot");
  layout->addWidget(lblHotSpot, 0, Qt::AlignHCenter);
  layout->addStretch();
}

bool CursorPreviewPage::build(const Bytes& data, int cursorFormat) {
  const std::optional<CursorModel> cursor = DecodeCursor(data);
  if (!cursor) {
    imgCursor->clear();
    lblHotSpot->clear();
    return false;
  }
  const DisplayBitmap bitmap = CursorToBitmap(*cursor, CursorColourTable(cursorFormat));
  // Scale 2 doubles each pixel; for example a 16 x 16 cursor fills the 32 x 32 label.
  imgCursor->setPixmap(QPixmap::fromImage(ToImage(bitmap, 2)));
  lblHotSpot->setText(HotSpotText(cursor->centred, cursor->hotX, cursor->hotY, cursorFormat));
  return true;
}

}  // namespace kestrane
