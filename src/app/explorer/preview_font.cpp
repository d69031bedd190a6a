/*
 * Keeps the decoded font until release() and draws it as a character table sized to the scroll
 * box. An event filter on the viewport redraws the table on every resize, so the number of columns
 * follows the box's width.
 */
#include "app/explorer/preview_font.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/explorer/preview_images.h"

namespace kestrane {

FontPreviewPage::FontPreviewPage(QWidget* parent) : QWidget(parent) {
  setObjectName("FontPage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName("sbFont");
  imgFont = new QLabel(m_scroll);
  imgFont->setObjectName("imgFont");
  m_scroll->setWidget(imgFont);
  m_scroll->viewport()->installEventFilter(this);
  layout->addWidget(m_scroll);
}

bool FontPreviewPage::build(const Bytes& data) {
  m_font = DecodeFont(data);
  draw();
  // draw has already cleared the page when decoding failed.
  return m_font.has_value();
}

void FontPreviewPage::release() { m_font.reset(); }

bool FontPreviewPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) draw();
  return QWidget::eventFilter(watched, event);
}

void FontPreviewPage::draw() {
  if (!m_font) {
    imgFont->clear();
    // Shrinking the label to nothing leaves the scroll area nothing to scroll.
    imgFont->resize(0, 0);
    return;
  }
  const QImage table = FontTableImage(*m_font, qMax(16, m_scroll->viewport()->width() - 20));
  imgFont->setPixmap(QPixmap::fromImage(table));
  imgFont->resize(table.size());
}

}  // namespace kestrane
