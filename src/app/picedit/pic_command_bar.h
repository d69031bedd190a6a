#pragma once
// The strip under the canvas that reads the stream from the position on: a box with the
// position, then a box per command with its name and, when it has arguments, a box with them.
#include <QStringList>
#include <QWidget>

#include "core/pictures/picture.h"

namespace kestrane {

class PicCommandBar : public QWidget {
  Q_OBJECT
 public:
  explicit PicCommandBar(QWidget* parent);
  // Reads the commands that follow the position.
  void showFrom(const Picture& picture);
  // The boxes' texts, in order (the first is the position).
  const QStringList& boxes() const { return m_boxes; }
  QSize sizeHint() const override { return {640, 20}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList m_boxes;
  QList<int> m_kinds;  // 0 position, 1 name, 2 arguments
};

}  // namespace kestrane
