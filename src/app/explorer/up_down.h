#pragma once
// An up-down control beside an edit: two small arrow buttons named <name>Up and <name>Down
// that call `onStep` with +1 or -1.
#include <QString>
#include <functional>

class QWidget;

namespace kestrane {

QWidget* MakeUpDown(QWidget* parent, const QString& name, std::function<void(int)> onStep);

}  // namespace kestrane
