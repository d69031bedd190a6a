#include "app/picedit/pic_command_bar.h"

#include <QPainter>

#include "core/pictures/command_listing.h"
#include "core/pictures/pic_edit.h"

namespace kestrane {

namespace {
// Enough boxes to fill the widest strip; a stream is only read that far.
constexpr int kMostCommands = 40;
}  // namespace

PicCommandBar::PicCommandBar(QWidget* parent) : QWidget(parent) {
  setObjectName("pbCommands");
  setMinimumHeight(20);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PicCommandBar::showFrom(const Picture& picture) {
  m_boxes = {QStringLiteral("%1:").arg(picture.position, 4, 16, QChar('0')).toUpper()};
  m_kinds = {0};
  const size_t from = std::min<size_t>(picture.position, picture.data.size());
  // The rest of the stream behind a 0xF9 that sets the pattern flags in force at the position,
  // so that pens read their texture bytes as a walk from the start would.
  Bytes rest = {PicOp::ChangePattern, PatternFlagsAt(picture.data, from, picture.format)};
  rest.insert(rest.end(), picture.data.begin() + std::ptrdiff_t(from), picture.data.end());
  const std::vector<ListedCommand> listed = ListCommands(rest, rest.size(), picture.format).commands;
  for (size_t i = 1; i < listed.size() && int(i) <= kMostCommands; ++i) {
    const ListedCommand& c = listed[i];
    m_boxes << QString::fromStdString(c.name);
    m_kinds << 1;
    if (!c.arguments.empty()) {
      m_boxes << QString::fromStdString(c.arguments);
      m_kinds << 2;
    }
  }
  update();
}

void PicCommandBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  QFont font = p.font();
  font.setPointSizeF(8);
  p.setFont(font);
  static const QColor kBoxColours[] = {QColor(0, 0, 128), QColor(0, 96, 0), QColor(96, 64, 0)};
  int x = 0;
  for (int i = 0; i < m_boxes.size() && x < width(); ++i) {
    const int w = p.fontMetrics().horizontalAdvance(m_boxes[i]) + 8;
    const QRect box(x, 1, w, height() - 2);
    p.fillRect(box, kBoxColours[m_kinds[i]]);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, m_boxes[i]);
    x += w + 2;
  }
}

}  // namespace kestrane
