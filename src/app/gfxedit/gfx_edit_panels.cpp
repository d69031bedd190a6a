// TWndGfxEdit: the panels of the three modes: a view's loops and cels, a font's characters and
// line height, a cursor's hot spot; and the keys that move between items.
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "app/common/gui_host.h"
#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "app/gfxedit/gfx_palette_grid.h"
#include "core/raster/raster_geometry.h"

namespace kestrane {

namespace {

// Keyboard tracking is off, so valueChanged fires for arrow steps and when typing is finished with
// Enter or focus loss, not on each keystroke; typing "12" never shows item 1 on the way.
QSpinBox* ItemSpin(QWidget* parent, const char* name) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setKeyboardTracking(false);
  return spin;
}

// There is no validator, so any text can be typed; entryNumber parses it and reports anything that
// is not an integer.
QLineEdit* NumberEntry(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaximumWidth(48);
  return edit;
}

// Returns the same label so it can be named inline where it is created.
QLabel* Named(QLabel* label, const char* name) {
  label->setObjectName(name);
  return label;
}

// A drop-down button named `name` whose menu `menuName` holds the actions.
QToolButton* DropDown(QWidget* parent, const char* name, const char* menuName, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  // InstantPopup opens the menu on any click, so the button has no action of its own.
  button->setPopupMode(QToolButton::InstantPopup);
  // The menu is parented to the button and is deleted with it.
  auto* menu = new QMenu(button);
  menu->setObjectName(menuName);
  button->setMenu(menu);
  return button;
}

// Signals are blocked so that refreshPanel can set the range and value without valueChanged
// calling showItem again. The range is 0..max(0, last), and the box is enabled only when there is
// more than one item. For example, 3 cels give last 2, a range of 0..2 and an enabled box; 1 cel
// gives last 0 and a disabled box.
void SetRange(QSpinBox* spin, int last, int value) {
  const QSignalBlocker block(spin);
  spin->setRange(0, std::max(0, last));
  spin->setValue(value);
  spin->setEnabled(last > 0);
}

}  // namespace

QWidget* TWndGfxEdit::buildViewPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("pnView");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);

  QToolButton* ddLoop = DropDown(panel, "ddLoop", "pmLoop", "Loop:");
  QToolButton* ddCel = DropDown(panel, "ddCel", "pmCel", "Cel:");
  // The loop menu gets cels=false and the cel menu gets cels=true; both get the same three add
  // actions and differ only in their delete action.
  for (auto [menu, cels] : {std::pair{ddLoop->menu(), false}, {ddCel->menu(), true}}) {
    // End, Append and Insert become positions in addCel and addLoop: -1, the current item + 1, and
    // the current item.
    const std::pair<const char*, AddAt> places[] = {{"Add To &End", AddAt::End}, {"&Append", AddAt::Append}, {"&Insert", AddAt::Insert}};
    for (const auto& [text, where] : places)
      connect(menu->addAction(text), &QAction::triggered, this, [this, cels = cels, where = where] { cels ? addCel(where) : addLoop(where); });
    menu->addSeparator();
    if (cels)
      connect(menu->addAction("&Delete Cel"), &QAction::triggered, this, &TWndGfxEdit::deleteCel);
    else
      connect(menu->addAction("&Delete Loop"), &QAction::triggered, this, &TWndGfxEdit::deleteLoop);
  }
  udLoop = ItemSpin(panel, "udLoop");
  udCel = ItemSpin(panel, "udCel");
  // Choosing another loop always starts at its cel 0.
  connect(udLoop, &QSpinBox::valueChanged, this, [this](int loop) { showItem({loop, 0}); });
  // A cel change keeps the current loop.
  connect(udCel, &QSpinBox::valueChanged, this, [this](int cel) { showItem({m_item.loop, cel}); });
  lbLoop = Named(new QLabel(panel), "lbLoop");
  lbCel = Named(new QLabel(panel), "lbCel");
  cbLoopMirror = new QComboBox(panel);
  cbLoopMirror->setObjectName("cbLoopMirror");
  // activated is emitted only for choices made by the user, so the clear and refill in
  // refreshPanel do not reach chooseMirror. The index it passes is a loop number, because
  // refreshPanel adds one entry per loop in order.
  connect(cbLoopMirror, &QComboBox::activated, this, &TWndGfxEdit::chooseMirror);

  edWidth = NumberEntry(panel, "edWidth");
  edHeight = NumberEntry(panel, "edHeight");
  edX = NumberEntry(panel, "edX");
  edY = NumberEntry(panel, "edY");
  // editingFinished comes on Enter or focus loss. Both fields go to applyCelSize, which reads
  // width and height together whichever one was edited.
  for (QLineEdit* e : {edWidth, edHeight}) connect(e, &QLineEdit::editingFinished, this, &TWndGfxEdit::applyCelSize);
  for (QLineEdit* e : {edX, edY}) connect(e, &QLineEdit::editingFinished, this, &TWndGfxEdit::applyCelShift);

  auto* setTransparent = new QToolButton(panel);
  setTransparent->setObjectName("btnTCol");
  setTransparent->setText("Set");
  setTransparent->setToolTip("The transparent colour becomes the foreground colour");
  connect(setTransparent, &QToolButton::clicked, this, &TWndGfxEdit::setTransparentColour);
  shpTCol = Named(new QLabel(panel), "shpTCol");
  shpTCol->setFixedSize(16, 16);
  // Without autoFillBackground the Window colour that refreshPanel sets would not be painted, and
  // the swatch would not show the transparent colour.
  shpTCol->setAutoFillBackground(true);
  shpTCol->setFrameShape(QFrame::Box);

  for (QWidget* w : std::initializer_list<QWidget*>{ddLoop, udLoop, lbLoop, new QLabel("Mirror:", panel), cbLoopMirror, ddCel, udCel, lbCel})
    row->addWidget(w);
  for (auto [text, edit] : {std::pair{"W:", edWidth}, {"H:", edHeight}, {"X:", edX}, {"Y:", edY}}) {
    row->addWidget(new QLabel(text, panel));
    row->addWidget(edit);
  }
  row->addWidget(new QLabel("Transparent:", panel));
  row->addWidget(shpTCol);
  row->addWidget(setTransparent);
  row->addStretch();
  return panel;
}

QWidget* TWndGfxEdit::buildFontPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("pnFont");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  udChar = ItemSpin(panel, "udChar");
  // Font characters are addressed as loop 0, with the character number in the cel slot of m_item.
  connect(udChar, &QSpinBox::valueChanged, this, [this](int ch) { showItem({0, ch}); });
  lbChar = Named(new QLabel(panel), "lbChar");
  edChWidth = NumberEntry(panel, "edChWidth");
  edChHeight = NumberEntry(panel, "edChHeight");
  edFnHeight = NumberEntry(panel, "edFnHeight");
  for (QLineEdit* e : {edChWidth, edChHeight}) connect(e, &QLineEdit::editingFinished, this, &TWndGfxEdit::applyCharSize);
  connect(edFnHeight, &QLineEdit::editingFinished, this, &TWndGfxEdit::applyLineHeight);
  row->addWidget(new QLabel("Char:", panel));
  row->addWidget(udChar);
  row->addWidget(lbChar);
  for (auto [text, edit] : {std::pair{"Width:", edChWidth}, {"Height:", edChHeight}, {"Font Height:", edFnHeight}}) {
    row->addWidget(new QLabel(text, panel));
    row->addWidget(edit);
  }
  row->addStretch();
  return panel;
}

// Rewrites every widget of the active mode's panel from m_doc and m_item. Edits call it last so
// that rejected or clamped input is replaced by the stored values.
void TWndGfxEdit::refreshPanel() {
  switch (m_kind) {
    case RasterKind::View: {
      // If the loop, its resolution or the cel is missing, the method returns without touching any
      // widget, so the panel keeps its old values.
      const ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
      const ViewLoop* resolved = loop ? ResolveLoop(m_doc.view, *loop) : nullptr;
      const ViewCel* cel = resolved ? FindCel(m_doc.view, *loop, m_item.cel) : nullptr;
      if (!cel) return;
      // The cel count comes from the resolved loop, so a mirroring loop shows the cels of the loop
      // it mirrors. For example, 4 loops with loop 2 shown give the label "2/3".
      const int lastLoop = m_doc.view.loopCount() - 1, lastCel = resolved->celCount() - 1;
      SetRange(udLoop, lastLoop, m_item.loop);
      SetRange(udCel, lastCel, m_item.cel);
      lbLoop->setText(QStringLiteral("%1/%2").arg(m_item.loop).arg(lastLoop));
      lbCel->setText(QStringLiteral("%1/%2").arg(m_item.cel).arg(lastCel));
      edWidth->setText(QString::number(cel->width));
      edHeight->setText(QString::number(cel->height));
      edX->setText(QString::number(cel->xShift));
      edY->setText(QString::number(cel->yShift));
      {
        // The blocker keeps the rebuild from emitting signals from the combo box.
        const QSignalBlocker block(cbLoopMirror);
        cbLoopMirror->clear();
        // Entry i stands for loop i. The current loop's own entry reads "None", so a loop that
        // resolves to itself selects "None".
        for (int i = 0; i <= lastLoop; ++i)
          cbLoopMirror->addItem(i == m_item.loop ? QStringLiteral("None") : QStringLiteral("Loop %1").arg(i));
        cbLoopMirror->setCurrentIndex(resolved->index);
      }
      QPalette p = shpTCol->palette();
      // The cel's transparent value is an index into m_colours.rgb.
      p.setColor(QPalette::Window, QColor::fromRgb(m_colours.rgb[cel->transparent]));
      shpTCol->setPalette(p);
      // EGA views pass 4, 4 and kSmallPaletteSide; all other view formats pass 16, 16 and
      // kVgaPaletteSide.
      imPal->showColours(m_colours, m_doc.format == EgaView ? 4 : 16, m_doc.format == EgaView ? 4 : 16,
                         m_doc.format == EgaView ? kSmallPaletteSide : kVgaPaletteSide);
      if (m_doc.view.palette) {
        // Only views that carry a palette touch the embed box, and its signals are blocked so the
        // update does not look like a user toggle.
        const QSignalBlocker block(cbEmbedPalette);
        cbEmbedPalette->setChecked(m_doc.view.palette->embedded);
      }
      break;
    }
    case RasterKind::Font: {
      const FontChar* ch = FindChar(m_doc.font, m_item.cel);
      if (!ch) return;
      SetRange(udChar, m_doc.font.charCount - 1, m_item.cel);
      lbChar->setText(QStringLiteral("%1/%2").arg(m_item.cel).arg(m_doc.font.charCount - 1));
      edChWidth->setText(QString::number(ch->width));
      edChHeight->setText(QString::number(ch->height));
      edFnHeight->setText(QString::number(m_doc.font.lineHeight));
      imPal->showColours(m_colours, 2, 1, 0);
      break;
    }
    case RasterKind::Cursor:
      // setHotSpot stores 8 or 0, so exactly one of the two buttons is checked.
      HotSpot88->setChecked(m_doc.cursor.centred != 0);
      HotSpot00->setChecked(m_doc.cursor.centred == 0);
      imPal->showColours(m_colours, 2, 2, kSmallPaletteSide);
      break;
  }
}

// Surrounding spaces are trimmed before parsing, so " 12 " gives 12. Text such as "12px" reports
// an error that quotes the untrimmed text and returns nullopt.
std::optional<int> TWndGfxEdit::entryNumber(QLineEdit* edit) {
  bool ok = false;
  const int value = edit->text().trimmed().toInt(&ok);
  if (ok) return value;
  host().report(MessageKind::Error, (edit->text() + " is not a valid number!").toStdString());
  return std::nullopt;
}

void TWndGfxEdit::applyCelSize() {
  const std::optional<int> width = entryNumber(edWidth);
  // Height is parsed only if width parsed, so at most one "not a valid number" report appears per
  // edit.
  const std::optional<int> height = width ? entryNumber(edHeight) : std::nullopt;
  // The check accepts 0, and std::max then passes it on as 1: width "0" with height "10" becomes
  // QSize(1, 10).
  if (width && (*width < 0 || *width > kMaxCelWidth))
    host().report(MessageKind::Error, "The cel width must be between from 1 to " + std::to_string(kMaxCelWidth) + "!");
  else if (height && (*height < 0 || *height > kMaxCelHeight))
    host().report(MessageKind::Error, "The cel height must be between from 1 to " + std::to_string(kMaxCelHeight) + "!");
  else if (width && height)
    canvasResized(QSize(std::max(1, *width), std::max(1, *height)));
  refreshPanel();
}

void TWndGfxEdit::applyCharSize() {
  // Unlike cel sizes there is no lower check, so zero or negative input becomes 1 through
  // std::max; -5 gives 1.
  const std::optional<int> width = entryNumber(edChWidth);
  const std::optional<int> height = width ? entryNumber(edChHeight) : std::nullopt;
  if (width && *width > kMaxCharSide)
    host().report(MessageKind::Error, "The char width must be between from 1 to " + std::to_string(kMaxCharSide) + "!");
  else if (height && *height > kMaxCharSide)
    host().report(MessageKind::Error, "The char height must be between from 1 to " + std::to_string(kMaxCharSide) + "!");
  else if (width && height)
    canvasResized(QSize(std::max(1, *width), std::max(1, *height)));
  refreshPanel();
}

// The requested size is first clamped to the limits of the kind, so a view cel asked for 500 wide
// stays at most kMaxCelWidth. Cursors never resize, and an unchanged size only refreshes the
// panel. Otherwise a floating selection is committed into the old canvas first. ResizePixels fills
// any new area with the background index. The result is written back with commitCanvas, and the
// undo history is reset so undo cannot step back across the change of size.
void TWndGfxEdit::canvasResized(QSize size) {
  const int maxWidth = m_kind == RasterKind::View ? kMaxCelWidth : kMaxCharSide;
  const int maxHeight = m_kind == RasterKind::View ? kMaxCelHeight : kMaxCharSide;
  size = size.boundedTo(QSize(maxWidth, maxHeight));
  if (m_kind == RasterKind::Cursor || size == QSize(m_work.width, m_work.height)) return refreshPanel();
  commitSelection();
  m_work = {size.width(), size.height(),
            ResizePixels(m_work.pixels, m_work.width, m_work.height, size.width(), size.height(), uint8_t(m_background))};
  commitCanvas();
  resetHistory();
  showCanvas();
  refreshPanel();
}

void TWndGfxEdit::applyCelShift() {
  ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
  ViewCel* cel = loop ? FindCel(m_doc.view, *loop, m_item.cel) : nullptr;
  if (!cel) return;
  // X is applied before Y. A bad Y leaves an already changed X in place; a bad X stops before Y is
  // read.
  for (auto [edit, field, axis] : {std::tuple{edX, &cel->xShift, "X"}, {edY, &cel->yShift, "Y"}}) {
    const std::optional<int> value = entryNumber(edit);
    if (!value) break;
    // The range is that of a signed byte, even though the field is stored as int16_t.
    if (*value < -128 || *value > 127) {
      host().report(MessageKind::Error, std::string("The cel ") + axis + " must be between from -128 to +127!");
      break;
    }
    // An unchanged value does not mark the document modified.
    if (*field != *value) {
      *field = int16_t(*value);
      markModified();
    }
  }
  refreshPanel();
}

void TWndGfxEdit::applyLineHeight() {
  const std::optional<int> value = entryNumber(edFnHeight);
  // The line height must be 1..kMaxCharSide. A valid but unchanged value does nothing.
  if (value && (*value < 1 || *value > kMaxCharSide))
    host().report(MessageKind::Error, "The font height must be between from 1 to " + std::to_string(kMaxCharSide) + "!");
  else if (value && *value != m_doc.font.lineHeight) {
    m_doc.font.lineHeight = uint16_t(*value);
    markModified();
  }
  refreshPanel();
}

void TWndGfxEdit::addCel(AddAt where) {
  ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
  if (!loop) return;
  commitSelection();
  // If the current cel is 2, Append asks for position 3 and Insert for position 2; End passes -1.
  const int position = where == AddAt::End ? -1 : where == AddAt::Append ? m_item.cel + 1 : m_item.cel;
  // The new cel takes the current canvas size and is filled with the background index. A null
  // result leaves the document unmodified.
  ViewCel* cel = AddCel(m_doc.view, *loop, position, uint8_t(m_background), uint16_t(m_work.width), uint16_t(m_work.height));
  if (!cel) return;
  const int index = cel->celIndex;
  markModified();
  m_stripStale = true;
  showItem({m_item.loop, index});
}

void TWndGfxEdit::addLoop(AddAt where) {
  commitSelection();
  const int position = where == AddAt::End ? -1 : where == AddAt::Append ? m_item.loop + 1 : m_item.loop;
  ViewLoop& loop = InsertLoop(m_doc.view, position);
  const int index = loop.index;
  // A new loop gets one cel at position 0, so it is never left empty. Its index is taken before
  // AddCel runs.
  AddCel(m_doc.view, loop, 0, uint8_t(m_background), uint16_t(m_work.width), uint16_t(m_work.height));
  markModified();
  resetHistory();
  m_stripStale = true;
  showItem({index, 0});
}

void TWndGfxEdit::deleteLoop() {
  // A view keeps at least one loop.
  if (m_doc.view.loopCount() < 2) {
    host().report(MessageKind::Error, "You cannot delete the last loop of a view!");
    return;
  }
  commitSelection();
  // DeleteLoop refuses a loop that others mirror, and the error is reported before anything is
  // marked modified.
  if (!DeleteLoop(m_doc.view, m_item.loop)) {
    host().report(MessageKind::Error, "You cannot delete the loop until you delete the loops which mirror it!");
    return;
  }
  markModified();
  resetHistory();
  // The previous loop is chosen, down to 0. Setting cel to -1, an index no cel has, makes m_item
  // differ from the item then passed to showItem.
  m_item = {std::max(0, m_item.loop - 1), -1};
  m_stripStale = true;
  showItem({m_item.loop, 0});
}

void TWndGfxEdit::deleteCel() {
  ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
  ViewLoop* resolved = loop ? ResolveLoop(m_doc.view, *loop) : nullptr;
  if (!resolved) return;
  // The count comes from the resolved loop, since a mirroring loop shares the cels of the loop it
  // mirrors.
  if (resolved->celCount() < 2) {
    host().report(MessageKind::Error, "You cannot delete the last cel of a loop!");
    return;
  }
  // A floating selection is dropped rather than committed, because the cel it would land on is
  // about to go.
  m_floating.reset();
  DeleteCel(m_doc.view, *loop, m_item.cel);
  markModified();
  m_item.cel = -1;
  m_stripStale = true;
  showItem({m_item.loop, 0});
}

void TWndGfxEdit::setTransparentColour() {
  ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
  ViewCel* cel = loop ? FindCel(m_doc.view, *loop, m_item.cel) : nullptr;
  // Nothing happens if the foreground is already the transparent colour.
  if (!cel || cel->transparent == m_foreground) return;
  cel->transparent = uint8_t(m_foreground);
  markModified();
  refreshPanel();
}

// chosen is a combo index, which is also a loop number. Choosing the current loop's own entry
// ("None") unmirrors it if it mirrors another.
void TWndGfxEdit::chooseMirror(int chosen) {
  ViewLoop* loop = FindLoop(m_doc.view, m_item.loop);
  if (!loop) return;
  const int n = m_item.loop;
  // mirrorOf is tested for presence, so only a loop that mirrors another is unmirrored.
  if (chosen == n && loop->mirrorOf) {
    commitSelection();
    UnmirrorLoop(m_doc.view, *loop);
    host().status("View loop " + std::to_string(n) + " unmirrored.");
    markModified();
  } else if (chosen != n && loop->mirrorOf != chosen) {
    // A loop that mirrors another stands for the loop at the end of the chain.
    const ViewLoop* target = FindLoop(m_doc.view, chosen);
    while (target && target->mirrorOf) target = FindLoop(m_doc.view, *target->mirrorOf);
    // The prompt sits last in the condition, so it appears only when the chain ends at another
    // loop that this loop does not already mirror. For example, if loop 3 picks loop 1 and loop 1
    // mirrors loop 0, the target is 0 and the prompt names loop 0.
    if (target && target->index != n && loop->mirrorOf != target->index &&
        host().report(MessageKind::Warning | MessageKind::YesNo,
                      "Warning! All cels in the current loop will be lost and replaced with the mirrored cels of loop " +
                          std::to_string(target->index) + ". Continue?") == Button::Yes) {
      commitSelection();
      // Refused when another loop mirrors this one: those loops would lose their cels.
      if (MirrorLoop(m_doc.view, *loop, target->index)) {
        host().status("View loop " + std::to_string(n) + " mirrored to " + std::to_string(target->index) + ".");
        markModified();
      } else {
        host().report(MessageKind::Error, "You cannot mirror this loop until you delete the loops which mirror it!");
      }
    }
  }
  // This runs on every path, including an answer of No or a choice that changed nothing, so the
  // history is cleared and cel 0 is reshown each time.
  resetHistory();
  m_item.cel = -1;
  m_stripStale = true;
  showItem({n, 0});
}

void TWndGfxEdit::setHotSpot(bool centred) {
  // One value serves both cursor forms: the 3-colour form reads it as the centred flag, the
  // 4-colour form as the hot spot's coordinates.
  const uint16_t at = centred ? 8 : 0;
  // hotY is not compared, because this method writes all three fields to the same value.
  if (m_doc.cursor.centred != at || m_doc.cursor.hotX != at) {
    m_doc.cursor.hotX = m_doc.cursor.hotY = m_doc.cursor.centred = at;
    markModified();
  }
  refreshPanel();
}

void TWndGfxEdit::keyPressEvent(QKeyEvent* event) {
  // Ctrl combinations go straight to the base class so that menu shortcuts keep working.
  if (event->modifiers() & Qt::ControlModifier) return ModelEditorWindow::keyPressEvent(event);
  const int key = event->key();
  if (m_kind == RasterKind::View) {
    switch (key) {
      // The lower bounds are clamped at 0 here. Right and Down pass the next index unchecked to
      // showItem.
      case Qt::Key_Left: return showItem({m_item.loop, std::max(0, m_item.cel - 1)});
      case Qt::Key_Right: return showItem({m_item.loop, m_item.cel + 1});
      // Moving to another loop always starts at cel 0.
      case Qt::Key_Up: return showItem({std::max(0, m_item.loop - 1), 0});
      case Qt::Key_Down: return showItem({m_item.loop + 1, 0});
      case Qt::Key_C: return addCel(AddAt::End);
      case Qt::Key_L: return addLoop(AddAt::End);
      default: break;
    }
  } else if (m_kind == RasterKind::Font) {
    switch (key) {
      case Qt::Key_Left:
      // In fonts, Left and Down both step back one character, and Up and Right step forward.
      case Qt::Key_Down: return showItem({0, std::max(0, m_item.cel - 1)});
      case Qt::Key_Up:
      case Qt::Key_Right: return showItem({0, m_item.cel + 1});
      default: {
        const QString text = event->text();
        // A typed single character whose code is below charCount jumps to that character; "A"
        // shows character 65 when the font has more than 65.
        if (text.size() == 1 && text[0].unicode() < m_doc.font.charCount) return showItem({0, text[0].unicode()});
      }
    }
  }
  // Keys handled above return early; every other key reaches the base class.
  ModelEditorWindow::keyPressEvent(event);
}

}  // namespace kestrane
