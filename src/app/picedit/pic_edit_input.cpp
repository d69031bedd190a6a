// TWndPicEdit: clicks, the position, edits and what the window shows after them.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "app/common/gui_host.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_canvas.h"
#include "app/picedit/pic_command_bar.h"
#include "app/picedit/pic_display.h"
#include "app/picedit/pic_splice_command.h"
#include "core/raster/ega_palette.h"
#include "core/raster/raster_geometry.h"

namespace kestrane {

namespace {
// Shown when InsertAtPosition finds no room for the bytes.
constexpr const char* kFullMessage =
    "The picture cannot grow past 64000 bytes of commands: nothing was added. Delete or crop commands to make room.";
}  // namespace

// ---- edits

void TWndPicEdit::pushEdit(const std::optional<PicSplice>& splice, const QString& text) {
  // Pushing onto the QUndoStack runs redo at once, so the splice is applied through spliceApplied
  // right here.
  if (!splice) return;
  m_undo.push(new PicSpliceCommand(*splice, text,
                                   [this](const PicSplice& s, bool undoing) { spliceApplied(s, undoing); }));
}

bool TWndPicEdit::insertBytes(const Bytes& bytes, const QString& text) {
  // An empty insertion counts as success, and no undo step is made.
  if (bytes.empty()) return true;
  const std::optional<PicSplice> splice = InsertAtPosition(m_picture, bytes);
  if (!splice) {
    QApplication::beep();
    host().report(MessageKind::Error, kFullMessage);
    return false;
  }
  pushEdit(splice, text);
  return true;
}

void TWndPicEdit::spliceApplied(const PicSplice& splice, bool undoing) {
  // Both redo and undo arrive here; on undo the splice is already the inverse.
  ApplySplice(m_picture, splice);
  // A command continued after an undo would join bytes that are no longer there.
  if (undoing) endCommand();
  refresh();
}

void TWndPicEdit::endCommand() {
  // Resets the click sequence so the next click starts a new command.
  m_click.inProgress = PicTool::Off;
  m_click.clicks = 0;
  imgCanvas->setRubberBand(std::nullopt);
}

void TWndPicEdit::writePattern(uint8_t flags) {
  endCommand();
  pushEdit(ChangePattern(m_picture, flags), "Change Pattern");
  // A change that wrote nothing (the flags in force already) leaves the controls as they were.
  showDrawingState();
}

void TWndPicEdit::applyColourChoice(const PicColourChoice& choice) {
  endCommand();
  insertBytes(ColourChoiceBytes(choice, render().state.palettes, m_picture.format), "Set Colour");
}

// ---- the position

void TWndPicEdit::setPosition(int position) {
  endCommand();
  // Clamps to the last byte. For a length of 10, a request of 42 gives 9; an empty picture gives
  // 0.
  const int last = std::max(0, int(m_picture.length()) - 1);
  m_picture.position = uint16_t(std::clamp(position, 0, last));
  refresh();
}

void TWndPicEdit::GoStart1Click() { setPosition(0); }
void TWndPicEdit::StepBack1Click() { setPosition(StepBack(m_picture)); }
void TWndPicEdit::StepForward1Click() { setPosition(StepForward(m_picture)); }
void TWndPicEdit::GoEnd1Click() { setPosition(int(m_picture.length()) - 1); }

void TWndPicEdit::DeleteCommand1Click() {
  endCommand();
  pushEdit(DeleteAtPosition(m_picture), "Delete Command");
}

void TWndPicEdit::Crop1Click() {
  endCommand();
  pushEdit(CropAtPosition(m_picture), "Crop");
}

// DeleteAtPosition works at m_picture.position, so the position is moved first; cropAt follows the
// same order.
void TWndPicEdit::deleteAt(int offset) {
  setPosition(offset);
  DeleteCommand1Click();
}

void TWndPicEdit::cropAt(int offset) {
  setPosition(offset);
  Crop1Click();
}

// ---- the mouse

std::pair<PicPoint, int> TWndPicEdit::pointAt(QPoint at, Qt::KeyboardModifiers modifiers) const {
  // Widget coordinates are divided down by the zoom into screen pixels.
  PicPoint p{ScaledCoordinate(at.x(), zoom()), ScaledCoordinate(at.y(), zoom())};
  int angle = 0;
  // The bearing and the Shift snap apply only while the current tool's own command is in progress
  // and the tool follows the last point.
  const bool following = FollowsLastPoint(m_tool) && m_click.inProgress == m_tool;
  if (following) {
    angle = Bearing(m_click.last.x, m_click.last.y, p.x, p.y);
    if (modifiers & Qt::ShiftModifier) {
      const SnappedPoint snapped = SnapToDirection(m_click.last, p);
      p = snapped.point;
      angle = snapped.angle;
    }
  }
  // Out-of-range points are pinned to the edge, so x 400 becomes kScreenWidth - 1.
  return {{std::clamp(p.x, 0, kScreenWidth - 1), std::clamp(p.y, 0, kScreenHeight - 1)}, angle};
}

void TWndPicEdit::canvasPress(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (m_busy) return;
  const auto [point, angle] = pointAt(at, modifiers);
  // Zoom reacts to any button, so it is handled before the left-button check.
  if (m_tool == PicTool::Zoom) return zoomClick(point, button);
  // Any other button on a drawing tool ends the command in progress.
  if (button != Qt::LeftButton) return endCommand();
  if (m_tool == PicTool::Off) return;
  const PictureRender& state = render();
  const PicClick click = ClickRule(m_tool, m_click, point, state.state.patternFlags, state.state.textureNumber);
  // The click counts only when its bytes went in; the edit's redo draws with the new state.
  const PicClickState before = std::exchange(m_click, click.state);
  // If the bytes were refused, the click state goes back to its value before the click, so the
  // rejected click leaves no trace.
  if (!insertBytes(click.bytes, toolActions[size_t(m_tool)]->text())) m_click = before;
  // Redraws the rubber band from the new click state.
  canvasMove(at, modifiers);
}

void TWndPicEdit::zoomClick(PicPoint point, Qt::MouseButton button) {
  setZoom(zoom() + (button == Qt::LeftButton ? 1 : -1));
  // Keep the clicked point in view: the scroll bars go to the same share of their range.
  QScrollBar* h = sbCanvas->horizontalScrollBar();
  QScrollBar* v = sbCanvas->verticalScrollBar();
  // Example: a maximum of 1000 and a click at x 160 of 320 set the bar to 500.
  h->setValue(h->maximum() * point.x / kScreenWidth);
  v->setValue(v->maximum() * point.y / kScreenHeight);
}

void TWndPicEdit::canvasMove(QPoint at, Qt::KeyboardModifiers modifiers) {
  if (m_busy) return;
  const auto [point, angle] = pointAt(at, modifiers);
  m_mouse = point;
  showStatus(point, angle);
  // Only line tools and tools that follow the last point draw a rubber band.
  if (!IsLineTool(m_tool) && !FollowsLastPoint(m_tool)) return;
  if (m_click.inProgress != m_tool) return imgCanvas->setRubberBand(std::nullopt);
  const PicDrawState& s = render().state;
  static constexpr uint8_t kScreenFlags[] = {DrawingFlags::Visual, DrawingFlags::Priority, DrawingFlags::Control};
  std::optional<QColor> colour;
  // The band gets a colour only for a line tool whose current screen has drawing on; otherwise it
  // is drawn with no colour.
  if (IsLineTool(m_tool) && (s.drawingFlags & kScreenFlags[m_screen])) {
    // m_screen 0, 1 and 2 are the visual, priority and control screens, in the same order as
    // kScreenFlags.
    const uint8_t value = m_screen == 0 ? s.visualPixel[0] : m_screen == 1 ? s.priorityColour : s.controlColour;
    colour = QColor::fromRgb(ScreenColours(render(), PicScreen(m_screen))[value]);
  }
  imgCanvas->setRubberBand(PicCanvas::RubberBand{m_click.last, point, colour});
}

// ---- showing

void TWndPicEdit::refresh() {
  // Renders the whole stream again, then updates the canvas, the controls and the command bar from
  // that render.
  m_renderer.render(m_picture, m_defaultPalette);
  repaintCanvas();
  showDrawingState();
  pbCommands->showFrom(m_picture);
}

QImage TWndPicEdit::displayImage() const {
  return ScreenImage(render(), PicScreen(m_screen), tracingShown() ? &m_tracing : nullptr);
}

void TWndPicEdit::repaintCanvas() {
  imgCanvas->setImage(displayImage());
  imgCanvas->setPriorityBars(barsShown() ? &m_picture.priorityBars : nullptr);
  // Reshows the last mouse point against the new render, with the angle reset to 0.
  if (m_mouse) showStatus(*m_mouse, 0);
}

void TWndPicEdit::showDrawingState() {
  const PicDrawState& s = render().state;
  {
    // Blocking signals keeps this display update from reaching the spin box's edit handler.
    const QSignalBlocker block(sePenSize);
    // The size bits are stored one less than shown, so bits 0 give a pen size of 1.
    sePenSize->setValue((s.patternFlags & PatternFlags::SizeMask) + 1);
  }
  (s.patternFlags & PatternFlags::Rectangle ? btnSquare : btnCircle)->setChecked(true);
  (s.patternFlags & PatternFlags::Textured ? btnPattern : btnSolid)->setChecked(true);
  const uint8_t flags[] = {DrawingFlags::Visual, DrawingFlags::Priority, DrawingFlags::Control};
  // The priority and control swatches both use the priority screen's colours.
  const std::array<QRgb, 256> ega = ScreenColours(render(), PicScreen::Priority);
  for (int i = 0; i < 3; ++i) {
    QImage swatch;
    if (!(s.drawingFlags & flags[i]))
      swatch = NoColourSwatch(20, 20);
    else if (i == 0 && m_picture.format == PicFormat::Sci1Vga)
      swatch = SolidSwatch(QColor::fromRgb(ScreenColours(render(), PicScreen::Visual)[s.visualCode]), 20, 20);
    else if (i == 0)
      swatch = DitherSwatch(uint8_t(s.visualPixel[1] << 4 | (s.visualPixel[0] & 0x0F)), 20, 20);
    else
      swatch = SolidSwatch(QColor::fromRgb(ega[i == 1 ? s.priorityColour : s.controlColour]), 20, 20);
    imgColour[size_t(i)]->setPixmap(QPixmap::fromImage(swatch));
  }
}

void TWndPicEdit::showStatus(PicPoint point, int angle) {
  lblX->setText(QStringLiteral("X: %1").arg(point.x));
  lblY->setText(QStringLiteral("Y: %1").arg(point.y));
  lblAngle->setText(QStringLiteral("Angle: %1°").arg(angle));
  const int band = PriorityBand(point.y);
  lblBand->setText(QStringLiteral("Band: %1").arg(band));
  const std::array<QRgb, 256> ega = ScreenColours(render(), PicScreen::Priority);
  imgBand->setPixmap(QPixmap::fromImage(SolidSwatch(QColor::fromRgb(ega[size_t(band)]), 14, 14)));
  const uint8_t value = render().pixel(PicScreen(m_screen), point.x, point.y);
  const bool hex = m_screen == 0 && m_picture.format == PicFormat::Sci1Vga;
  // On the visual screen of a VGA picture, a value of 10 shows as "0A". On other screens it shows
  // in decimal as "10".
  lblValue->setText(QStringLiteral("Value: %1").arg(QString::number(value, hex ? 16 : 10).toUpper(), hex ? 2 : 0, QChar('0')));
  const QRgb colour = ScreenColours(render(), PicScreen(m_screen))[value];
  imgValue->setPixmap(QPixmap::fromImage(SolidSwatch(QColor::fromRgb(colour), 14, 14)));
}

}  // namespace kestrane
