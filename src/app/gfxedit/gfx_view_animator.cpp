/*
 * Builds the view animator and drives it with a timer. Each timeout calls showFrame, which takes
 * the next cel from the frame sequence, draws it doubled on the colour of that cel's transparent
 * value, and moves the frame slider without triggering another seek. Play rewinds and starts the
 * timer, Pause toggles the timer, and Stop rewinds and disables Pause and Stop. done writes the
 * delay slider back through the caller's speed reference.
 */
#include "app/gfxedit/gfx_view_animator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/gfxedit/gfx_images.h"

namespace kestrane {

namespace {

// Counts the cels of the loop after ResolveLoop. The count is 0 when the loop is missing or does
// not resolve.
int CelCount(const ViewModel& view, int loop) {
  const ViewLoop* l = FindLoop(view, loop);
  const ViewLoop* resolved = l ? ResolveLoop(view, *l) : nullptr;
  return resolved ? resolved->celCount() : 0;
}

QToolButton* PlayerButton(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(text);
  button->setIcon(parent->style()->standardIcon(icon));
  return button;
}

QSlider* Slider(QWidget* parent, const char* name, int first, int last) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(first, last);
  return slider;
}

}  // namespace

TDlgViewAni::TDlgViewAni(QWidget* parent, const ViewModel& view, int loop, int& speed)
    : QDialog(parent),
      m_view(view),
      m_loop(loop),
      m_speed(speed),
      m_palette(ViewSystemPalette(view)),
      m_frames(CelCount(view, loop)) {
  setObjectName("DlgViewAni");
  setWindowTitle("View Animator");
  ToolButton1 = PlayerButton(this, "ToolButton1", "Play", QStyle::SP_MediaPlay);
  ToolButton2 = PlayerButton(this, "ToolButton2", "Pause", QStyle::SP_MediaPause);
  ToolButton3 = PlayerButton(this, "ToolButton3", "Stop", QStyle::SP_MediaStop);
  // With no cels the count is 0 and 0 - 1 would give an inverted range, so std::max keeps the
  // slider at 0 to 0.
  TrackBar1 = Slider(this, "TrackBar1", 0, std::max(0, CelCount(view, loop) - 1));
  TrackBar2 = Slider(this, "TrackBar2", kMinAnimationSpeed, kMaxAnimationSpeed);
  TrackBar2->setToolTip("Delay between frames");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  imgCel = new QLabel(this);
  imgCel->setObjectName("imgCel");
  imgCel->setFrameShape(QFrame::Box);
  imgCel->setLineWidth(1);
  sbCel = new QScrollArea(this);
  sbCel->setObjectName("sbCel");
  sbCel->setWidget(imgCel);
  sbCel->setAlignment(Qt::AlignCenter);
  sbCel->setMinimumSize(240, 200);

  auto* buttons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{ToolButton1, ToolButton2, ToolButton3, Label1}) buttons->addWidget(w);
  buttons->addStretch();
  auto* sliders = new QHBoxLayout;
  sliders->addWidget(new QLabel("Frame:", this));
  sliders->addWidget(TrackBar1, 1);
  sliders->addWidget(new QLabel("Delay:", this));
  sliders->addWidget(TrackBar2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(sbCel, 1);
  layout->addLayout(sliders);

  connect(ToolButton1, &QToolButton::clicked, this, &TDlgViewAni::play);
  connect(ToolButton2, &QToolButton::clicked, this, &TDlgViewAni::pause);
  connect(ToolButton3, &QToolButton::clicked, this, &TDlgViewAni::stop);
  connect(&m_timer, &QTimer::timeout, this, &TDlgViewAni::showFrame);
  // Seeking and then calling showFrame at once makes a moved slider show a frame without waiting
  // for the next tick.
  connect(TrackBar1, &QSlider::valueChanged, this, [this](int frame) {
    m_frames.seek(frame);
    showFrame();
  });
  // A new delay restarts the timer, so it also resumes a paused animation.
  connect(TrackBar2, &QSlider::valueChanged, this, [this](int delay) { m_timer.start(AnimationInterval(delay)); });

  {
    // Blocked so that loading the stored speed does not run the delay slot, which would start the
    // timer before play rewinds.
    const QSignalBlocker block(TrackBar2);
    TrackBar2->setValue(m_speed);
  }
  // QSlider clamps a stored speed that is out of range, so the interval comes from the slider's
  // value and not straight from m_speed.
  m_timer.setInterval(AnimationInterval(TrackBar2->value()));
  play();
}

void TDlgViewAni::play() {
  ToolButton2->setEnabled(true);
  ToolButton3->setEnabled(true);
  // Rewinding and showing the first frame at once keeps Play from waiting one interval before
  // anything changes.
  m_frames.seek(0);
  showFrame();
  m_timer.start();
}

void TDlgViewAni::pause() {
  if (m_timer.isActive()) m_timer.stop();
  else m_timer.start();
}

void TDlgViewAni::stop() {
  ToolButton2->setEnabled(false);
  ToolButton3->setEnabled(false);
  m_frames.seek(0);
  m_timer.stop();
}

void TDlgViewAni::showFrame() {
  const int cel = m_frames.advance();
  Label1->setText(QStringLiteral("Loop:%1  Cel:%2").arg(m_loop).arg(cel));
  if (const std::optional<DisplayBitmap> bitmap = CelToBitmap(m_view, m_loop, cel, m_palette)) {
    const QImage image = IndexedImage(*bitmap);
    // A null image leaves an empty pixmap. Otherwise the image is scaled to twice its size, and 2
    // is added to the label's size for its 1-pixel box frame on each side.
    imgCel->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(image.size() * 2)));
    imgCel->setFixedSize(bitmap->width * 2 + 2, bitmap->height * 2 + 2);
    const ViewLoop* loop = FindLoop(m_view, m_loop);
    const ViewCel* c = loop ? FindCel(m_view, *loop, cel) : nullptr;
    QPalette p = sbCel->palette();
    // When the cel cannot be found, palette entry 0 is the background colour.
    p.setColor(QPalette::Window, QColor::fromRgb(m_palette[c ? c->transparent : 0]));
    sbCel->setPalette(p);
    // The viewport paints the area around the cel, so it needs the palette as well as the scroll
    // area.
    sbCel->viewport()->setPalette(p);
  }
  {
    // Blocked so the slider's own valueChanged handler does not seek and call showFrame again from
    // inside showFrame.
    const QSignalBlocker block(TrackBar1);
    TrackBar1->setValue(m_frames.next());
  }
  Q_EMIT frameShown(cel);
}

void TDlgViewAni::done(int result) {
  // The delay is saved before the dialog closes, so the caller's speed holds the last slider value
  // whatever the result.
  m_speed = TrackBar2->value();
  m_timer.stop();
  QDialog::done(result);
}

}  // namespace kestrane
