#pragma once
// Editors open in a child window of the frame sized for their form; once shown, an editor whose
// canvas or panels want more room grows its child window into the frame's free space.
#include <QSize>

class QWidget;

namespace kestrane {

// Grows the frame's child window holding `editor` by `missing` (negative parts are ignored),
// no larger than the frame's area and moved back where it would reach past it. False when the
// editor is not in a frame's child window or that window is maximised (nothing to fit yet).
bool GrowChildWindow(QWidget* editor, QSize missing);

}  // namespace kestrane
