/*
 * Builds a gap-free column with an up arrow over a down arrow, each sized 16×11, whose clicks call
 * `onStep` with +1 or -1. The caller places the returned box, which is owned through `parent`.
 */
#include "app/explorer/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace kestrane {

QWidget* MakeUpDown(QWidget* parent, const QString& name, std::function<void(int)> onStep) {
  auto* box = new QWidget(parent);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (int delta : {+1, -1}) {
    auto* b = new QToolButton(box);
    b->setObjectName(name + (delta > 0 ? "Up" : "Down"));
    b->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setToolTip(delta > 0 ? "Up one" : "Down one");
    b->setFixedSize(16, 11);
    // The lambda holds its own copy of `onStep` and `delta`, so each button keeps its step after
    // this function returns.
    QObject::connect(b, &QToolButton::clicked, box, [onStep, delta] { onStep(delta); });
    layout->addWidget(b);
  }
  return box;
}

}  // namespace kestrane
