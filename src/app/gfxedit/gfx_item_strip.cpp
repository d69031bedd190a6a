/*
 * Draws a scrollable row or column of thumbnails with a blinking frame on the current one.
 * `layoutSlots` derives one scale and one slot pitch from the largest image. `visibleSlots` and
 * the scroll bar's value then decide which items occupy slots, and `slotRect` maps an item to its
 * slot or to an empty rect when it is out of view. `setItems` replaces all images, `setItem` one
 * image, and `setCurrent` moves the mark. A 120 ms timer advances `m_step` through `CycleColour`
 * and repaints only the current slot.
 */
#include "app/gfxedit/gfx_item_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace kestrane {

namespace {

constexpr int kBlinkMs = 120;
// A row holds thumbnails up to 50 high and 28 wide; a column up to 52 a side.
constexpr int kRowHeight = 50, kRowWidth = 28, kColumnSide = 52;
constexpr int kRowGap = 4, kColumnGap = 2, kRowMargin = 2;

}  // namespace

QColor GfxItemStrip::CycleColour(int step) {
  static const QColor kUp[] = {{255, 84, 64},  {255, 104, 58}, {255, 125, 50}, {255, 145, 43}, {255, 166, 36},
                               {255, 188, 29}, {255, 210, 19}, {255, 232, 9},  {255, 255, 0}};
  // Nine steps up, then seven back down without repeating either end: sixteen in all.
  const int s = ((step % 16) + 16) % 16;
  // Steps 0–8 climb the table; steps 9–15 come back down as entries 7 to 1. For example, step 9 →
  // 7 and step 15 → 1, so the next step 0 follows without repeating an end.
  return kUp[s <= 8 ? s : 16 - s];
}

GfxItemStrip::GfxItemStrip(QWidget* parent, Qt::Orientation orientation, const char* name, const char* barName)
    : QWidget(parent), m_orientation(orientation), m_bar(new QScrollBar(orientation, this)) {
  setObjectName(name);
  m_bar->setObjectName(barName);
  // The range starts empty and is set by `layoutSlots` once there are items and a size.
  m_bar->setRange(0, 0);
  connect(m_bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  if (horizontal()) {
    // The height fixes the strip across its axis: a 50-pixel thumbnail, 2-pixel margins on both
    // sides, 2 pixels for frames, and the scroll bar.
    setFixedHeight(kRowHeight + 2 * kRowMargin + 2 + m_bar->sizeHint().height());
    setMinimumWidth(3 * kRowWidth);
  } else {
    setFixedWidth(kColumnSide + 2 * kColumnGap + 2 + m_bar->sizeHint().width());
    setMinimumHeight(3 * kColumnSide);
  }
  connect(&m_blink, &QTimer::timeout, this, &GfxItemStrip::blink);
  // With 16 steps, one full colour cycle takes 16 × 120 = 1920 ms.
  m_blink.start(kBlinkMs);
}

int GfxItemStrip::length() const { return horizontal() ? width() : height(); }

// The leading margin is subtracted before dividing. The result is at least 1, so a strip too short
// for one slot still treats one item as visible.
int GfxItemStrip::visibleSlots() const { return std::max(1, (length() - kRowMargin) / m_pitch); }

void GfxItemStrip::layoutSlots() {
  // Starting from 1×1 keeps the divisions below away from zero when there are no images.
  m_largest = {1, 1};
  for (const QImage& image : m_images) m_largest = m_largest.expandedTo(image.size());
  if (horizontal()) {
    m_scale = double(kRowHeight) / m_largest.height();
    // The scale first fills the row's height. If that makes the largest item wider than 28, the
    // width sets the scale instead. For example, a largest item of 40×20 gives 50/20 = 2.5 first;
    // 40 × 2.5 = 100 is wider than 28, so the scale becomes 28/40 = 0.7 and the pitch is 40 × 0.7
    // + 4 = 32.
    if (m_largest.width() * m_scale > kRowWidth) m_scale = double(kRowWidth) / m_largest.width();
    m_pitch = std::max(1, int(m_largest.width() * m_scale + kRowGap));
  } else {
    m_scale = double(kColumnSide) / m_largest.height();
    if (m_largest.width() * m_scale > kColumnSide) m_scale = double(kColumnSide) / m_largest.width();
    // A column fits the largest item inside a 52×52 square and steps by its scaled height plus a
    // 2-pixel gap.
    m_pitch = std::max(1, int(m_largest.height() * m_scale + kColumnGap));
  }
  // The value is the first visible item, so it can go up to count − visible. When every item fits,
  // the range collapses to 0.
  m_bar->setRange(0, std::max(0, count() - visibleSlots()));
  m_bar->setPageStep(visibleSlots());
}

void GfxItemStrip::setItems(std::vector<QImage> images, int current) {
  m_images = std::move(images);
  // The index is clamped into the items present; with none it becomes 0.
  m_current = std::clamp(current, 0, std::max(0, count() - 1));
  layoutSlots();
  scrollTo(m_current);
  update();
}

void GfxItemStrip::setItem(int index, QImage image) {
  if (index < 0 || index >= count()) return;
  // The slot layout can stay only if the new image fits inside the current largest size and the
  // old image was not that largest size. Replacing a largest-size image might shrink the largest,
  // so that case is laid out again too.
  const bool fits = image.width() <= m_largest.width() && image.height() <= m_largest.height() &&
                    m_images[size_t(index)].size() != m_largest;
  m_images[size_t(index)] = std::move(image);
  if (!fits) {
    layoutSlots();
    return update();
  }
  update(slotRect(index));
}

void GfxItemStrip::setCurrent(int index) {
  if (index < 0 || index >= count()) return;
  // The old slot is taken before scrolling, while its position is still right. If scrolling does
  // happen, the scroll bar's `valueChanged` already repaints the whole strip.
  const QRect before = slotRect(m_current);
  m_current = index;
  scrollTo(index);
  update(before);
  update(slotRect(index));
}

void GfxItemStrip::scrollTo(int index) {
  // Just enough to bring the item into view.
  if (index < m_bar->value()) m_bar->setValue(index);
  else if (index >= m_bar->value() + visibleSlots()) m_bar->setValue(index - visibleSlots() + 1);
}

QRect GfxItemStrip::slotRect(int index) const {
  const int at = index - m_bar->value();
  // An empty rect makes `update` repaint nothing and `contains` match no point, so out-of-view
  // items are skipped.
  if (at < 0 || at >= visibleSlots() || index >= count()) return {};
  const int bar = horizontal() ? m_bar->height() : m_bar->width();
  // Only rows are shifted by the margin. Each slot spans the full depth of the strip minus the
  // scroll bar.
  return horizontal() ? QRect(kRowMargin + at * m_pitch, 0, m_pitch, height() - bar)
                      : QRect(0, at * m_pitch, width() - bar, m_pitch);
}

QColor GfxItemStrip::frameColour() const { return CycleColour(m_step); }

void GfxItemStrip::blink() {
  m_step = (m_step + 1) % 16;
  update(slotRect(m_current));
}

void GfxItemStrip::resizeEvent(QResizeEvent*) {
  if (horizontal())
    m_bar->setGeometry(0, height() - m_bar->sizeHint().height(), width(), m_bar->sizeHint().height());
  else
    m_bar->setGeometry(width() - m_bar->sizeHint().width(), 0, m_bar->sizeHint().width(), height());
  layoutSlots();
}

void GfxItemStrip::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Only the exposed area is cleared, so the single-slot updates from blinking repaint just that
  // slot.
  p.fillRect(event->rect(), palette().button());
  for (int i = m_bar->value(); i < std::min(count(), m_bar->value() + visibleSlots()); ++i) {
    const QRect slot = slotRect(i);
    if (!slot.intersects(event->rect())) continue;
    const QImage& image = m_images[size_t(i)];
    // Each thumbnail uses the shared scale, so smaller items stay smaller; every side is kept at
    // least 1 pixel.
    const QSize size(std::max(1, int(image.width() * m_scale)), std::max(1, int(image.height() * m_scale)));
    QRect thumb(QPoint(), size);
    thumb.moveCenter(slot.center());
    p.drawImage(thumb, image);
    p.setPen(Qt::black);
    p.drawRect(thumb.adjusted(-1, -1, 0, 0));
    if (i != m_current) continue;
    p.setPen(QPen(frameColour(), 2));
    // The current item's 2-pixel frame is drawn inside its slot rather than around the thumbnail,
    // so the neighbouring slots stay untouched.
    p.drawRect(slot.adjusted(1, 1, -1, -1));
  }
}

void GfxItemStrip::mousePressEvent(QMouseEvent* event) {
  for (int i = m_bar->value(); i < std::min(count(), m_bar->value() + visibleSlots()); ++i)
    if (slotRect(i).contains(event->position().toPoint())) return Q_EMIT chosen(i);
}

}  // namespace kestrane
