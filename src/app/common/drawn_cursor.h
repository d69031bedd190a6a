#pragma once
// Mouse cursors drawn in code rather than shipped as image files: the editors' tools each show
// their own.
#include <QPixmap>
#include <functional>

class QPainter;

namespace kestrane {

// A 32 x 32 transparent cursor image: `draw` runs twice, first with a 3-pixel white pen and
// then with a 1-pixel black one, so the strokes carry a white halo and show on any colour.
QPixmap CursorImage(const std::function<void(QPainter&)>& draw);

}  // namespace kestrane
