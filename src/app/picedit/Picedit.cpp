// TWndPicEdit: the form, its commands and controls, the kind.
#include "app/picedit/Picedit.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/editor_chrome.h"
#include "app/common/fit_child_window.h"
#include "app/picedit/pic_canvas.h"
#include "app/picedit/pic_command_bar.h"
#include "app/picedit/pic_cursors.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/pictures/new_picture.h"

namespace kestrane {

namespace {

// The same caption names the window and the editor kind in PictureEditorKind.
constexpr const char* kCaption = "Picture Editor";
// Normal Viewing sets this zoom, and PicCanvas also starts at 2. kMaxZoom bounds setZoom and gives
// the Zoom submenu its 16 entries.
constexpr int kNormalZoom = 2;
constexpr int kMaxZoom = 16;

// Entry i of kTools describes tool PicTool(i): buildActions names its action "tool<i>" and casts i
// to PicTool. The order must therefore follow the PicTool values, and the count must be
// kPicToolCount.
struct ToolInfo {
  const char* caption;
  const char* hint;
};
constexpr ToolInfo kTools[kPicToolCount] = {
    {"Off", "Off"},
    {"Line", "An absolute line"},
    {"Short Line", "A line which has a max length of 240"},
    {"Tiny Line", "A line with a max length of 8 pixels"},
    {"Fill", "Flood fill"},
    {"Pen", "An absolute pen draw"},
    {"Near Pen", "Near Pen"},
    {"Close Pen", "An difference pen draw"},
    {"Zoom", "Zoom in (left button) or out"},
};

// The picture format the window edits: the open game's, Sci0 without one. The bitmap formats
// have no command stream; a window opened under them edits Sci0 streams.
PicFormat EditedFormat(EditorServices& services) {
  // No open game gives Sci0. So does a format number PicFormatFromNumber does not know, because it
  // yields nullopt. A bitmap format also falls back to Sci0.
  const Game* game = services.openGame();
  const std::optional<PicFormat> format = game ? PicFormatFromNumber(game->version().picFormat) : std::nullopt;
  return format && !IsBitmapFormat(*format) ? *format : PicFormat::Sci0;
}

// Buttons for the screen and palette groups. They are checkable so a QButtonGroup can keep one
// checked, and NoFocus means clicking one does not take keyboard focus.
QPushButton* CheckButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setCheckable(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setMinimumWidth(24);
  return b;
}

// Adding the button to the group makes it exclusive with its partner (Circle with Square, Solid
// with Pattern), since QButtonGroup is exclusive by default.
QToolButton* PenButton(QWidget* parent, const char* name, const QString& caption, QButtonGroup* group) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setToolTip(caption);
  b->setCheckable(true);
  b->setFocusPolicy(Qt::NoFocus);
  group->addButton(b);
  return b;
}

}  // namespace

TWndPicEdit::TWndPicEdit(const EditorContext& context)
    : ModelEditorWindow(context, {kCaption, kPicFilter, "New picture created."}) {
  setObjectName("WndPicEdit");
  // The format must be set before buildActions, which enables Add Bitmap from it. buildActions
  // must in turn run before buildBody, which places the tool, step and bitmap actions it creates.
  m_picture.format = EditedFormat(m_services);
  m_picture.editMode = PicEditMode::Editor;
  buildActions();
  QWidget* body = buildBody();
  tbPicEdit = buildChrome("tbPicEdit", {}, {{CommandHistory1}, {Copy1, PasteTracing1, LoadTracing1}},
                          {{Undo1, Redo1}, {CommandHistory1, Copy1}}, body);
  QMenu* view = addEditorMenu("&Display");
  view->addActions({ShowTracing1, ShowBars1});
  view->addSeparator();
  view->addActions({NormalViewing1, ZoomIn1, ZoomOut1});
  QMenu* zooms = view->addMenu("&Zoom");
  // The submenu holds "1:1" to "16:1", and each entry passes its factor to setZoom.
  for (int z = 1; z <= kMaxZoom; ++z) {
    QAction* a = zooms->addAction(z == 1 ? QStringLiteral("&1:1") : QStringLiteral("%1:1").arg(z));
    a->setObjectName(QStringLiteral("Zoom%1").arg(z));
    connect(a, &QAction::triggered, this, [this, z] { setZoom(z); });
  }
  view->addSeparator();
  view->addAction(CycleScreen1);
  QMenu* position = addEditorMenu("&Position");
  position->addActions({GoStart1, StepBack1, StepForward1, GoEnd1});
  position->addSeparator();
  position->addActions({DeleteCommand1, Crop1});
  m_undo.setUndoLimit(500);
  // A context without data opens a fresh picture from NewPictureStream.
  replacePicture(context.data ? *context.data : NewPictureStream());
  refreshCaption();
  resize(900, 620);
}

TWndPicEdit::~TWndPicEdit() = default;

// The fitting happens on the first show only. The layout is activated first so the canvas and
// scroll area report current sizes. The window grows by what the viewport lacks: a 640 x 380
// canvas (zoom 2) in a viewport that can reach 600 x 300 asks for 40 x 80 more. If GrowChildWindow
// returns false, the next show tries again.
void TWndPicEdit::showEvent(QShowEvent* event) {
  ModelEditorWindow::showEvent(event);
  if (m_fitted) return;
  layout()->activate();
  m_fitted = GrowChildWindow(this, imgCanvas->size() - sbCanvas->maximumViewportSize());
}

void TWndPicEdit::buildActions() {
  const QStyle* s = style();
  CommandHistory1 = AddWindowCommand(this, "CommandHistory1", "Command History", &TWndPicEdit::CommandHistory1Click,
                                     s->standardIcon(QStyle::SP_FileDialogDetailedView),
                                     QKeySequence(Qt::CTRL | Qt::Key_H), "Command History");
  Copy1 = AddWindowCommand(this, "Copy1", "C&opy", &TWndPicEdit::Copy1Click, CopyIcon(*s),
                           QKeySequence(Qt::CTRL | Qt::Key_C), "Copy Screen Image To Clipboard");
  PasteTracing1 = AddWindowCommand(this, "PasteTracing1", "&Paste Tracing Image", &TWndPicEdit::PasteTracing1Click, {},
                                   QKeySequence(Qt::CTRL | Qt::Key_V), "Paste Background Image");
  LoadTracing1 = AddWindowCommand(this, "LoadTracing1", "&Load Tracing Image", &TWndPicEdit::LoadTracing1Click, {}, {},
                                  "Import Background Image");
  ShowTracing1 = AddWindowCommand(this, "ShowTracing1", "Show Tracing Image", &TWndPicEdit::ShowTracing1Click);
  ShowTracing1->setShortcuts({QKeySequence(Qt::Key_T), QKeySequence(Qt::Key_4)});
  ShowTracing1->setCheckable(true);
  ShowBars1 = AddWindowCommand(this, "ShowBars1", "Show &Priority Bars", &TWndPicEdit::ShowBars1Click);
  ShowBars1->setShortcuts({QKeySequence(Qt::Key_B), QKeySequence(Qt::Key_5)});
  ShowBars1->setCheckable(true);
  NormalViewing1 = AddWindowCommand(this, "NormalViewing1", "&Normal Viewing");
  connect(NormalViewing1, &QAction::triggered, this, [this] { setZoom(kNormalZoom); });
  ZoomIn1 = AddWindowCommand(this, "ZoomIn1", "Zoom &In", &TWndPicEdit::ZoomIn1Click, {},
                             QKeySequence(Qt::CTRL | Qt::Key_I));
  ZoomOut1 = AddWindowCommand(this, "ZoomOut1", "Zoom &Out", &TWndPicEdit::ZoomOut1Click, {},
                              QKeySequence(Qt::CTRL | Qt::Key_U));
  // The backquote cycles visual → priority → control → visual through the modulo 3.
  CycleScreen1 = AddWindowCommand(this, "CycleScreen1", "Next Screen", QKeySequence(Qt::Key_QuoteLeft));
  connect(CycleScreen1, &QAction::triggered, this, [this] { showScreen((m_screen + 1) % 3); });
  // Index i is the screen number used by m_screen and btnScreen. The shortcuts are V/1, P/2 and
  // C/3.
  const char* screenNames[] = {"Visual1", "Priority1", "Control1"};
  const char* screenCaptions[] = {"Visual", "Priority", "Control"};
  const Qt::Key screenKeys[][2] = {{Qt::Key_V, Qt::Key_1}, {Qt::Key_P, Qt::Key_2}, {Qt::Key_C, Qt::Key_3}};
  for (int i = 0; i < 3; ++i) {
    QAction* a = AddWindowCommand(this, screenNames[i], QStringLiteral("Show %1 Screen").arg(screenCaptions[i]));
    a->setShortcuts({QKeySequence(screenKeys[i][0]), QKeySequence(screenKeys[i][1])});
    connect(a, &QAction::triggered, this, [this, i] { showScreen(i); });
  }
  const QString clearHint = "Use to clear any picture data after the current position";
  // The arrow keys step through the stream: Down goes to the start, Up to the end, and Left and
  // Right step once.
  GoStart1 = AddWindowCommand(this, "GoStart1", "Go To &Start", &TWndPicEdit::GoStart1Click,
                              s->standardIcon(QStyle::SP_MediaSkipBackward), QKeySequence(Qt::Key_Down), "Go to start");
  StepBack1 = AddWindowCommand(this, "StepBack1", "Step &Back", &TWndPicEdit::StepBack1Click,
                               s->standardIcon(QStyle::SP_MediaSeekBackward), QKeySequence(Qt::Key_Left), "Step back");
  StepForward1 = AddWindowCommand(this, "StepForward1", "Step &Forward", &TWndPicEdit::StepForward1Click,
                                  s->standardIcon(QStyle::SP_MediaSeekForward), QKeySequence(Qt::Key_Right),
                                  "Step forward");
  GoEnd1 = AddWindowCommand(this, "GoEnd1", "Go To &End", &TWndPicEdit::GoEnd1Click,
                            s->standardIcon(QStyle::SP_MediaSkipForward), QKeySequence(Qt::Key_Up), "Go to end");
  DeleteCommand1 = AddWindowCommand(this, "DeleteCommand1", "&Delete Command", &TWndPicEdit::DeleteCommand1Click,
                                    s->standardIcon(QStyle::SP_TrashIcon), QKeySequence(Qt::Key_Delete), clearHint);
  Crop1 = AddWindowCommand(this, "Crop1", "C&rop", &TWndPicEdit::Crop1Click,
                           s->standardIcon(QStyle::SP_DialogDiscardButton), {}, clearHint);

  AddBitmap1 = AddWindowCommand(this, "AddBitmap1", "Add Bitmap", &TWndPicEdit::AddBitmap1Click, {}, {},
                                "Embed a PNG or BMP image in the picture (VGA pictures)");
  // Only Sci1Vga pictures can embed a bitmap. The state comes from the format chosen in the
  // constructor.
  AddBitmap1->setEnabled(m_picture.format == PicFormat::Sci1Vga);
  auto* tools = new QActionGroup(this);
  // The actions share an exclusive QActionGroup, so checking one tool unchecks the rest. The icon
  // is the tool's own cursor image.
  for (int i = 0; i < kPicToolCount; ++i) {
    QAction* a = AddWindowCommand(this, qPrintable(QStringLiteral("tool%1").arg(i)), kTools[i].caption, {},
                                  kTools[i].hint);
    a->setCheckable(true);
    a->setIcon(QIcon(ToolCursor(PicTool(i)).pixmap()));
    tools->addAction(a);
    connect(a, &QAction::triggered, this, [this, i] { selectTool(PicTool(i)); });
    toolActions[size_t(i)] = a;
  }
  // Off's cursor is the plain arrow shape, which has no drawn pixmap, so it gets a standard icon
  // instead.
  toolActions[0]->setIcon(s->standardIcon(QStyle::SP_ArrowBack));
  // This matches m_tool's starting value, PicTool::Off.
  toolActions[0]->setChecked(true);
}

QWidget* TWndPicEdit::buildBody() {
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  tbTools = new QToolBar(body);
  tbTools->setObjectName("tbTools");
  tbTools->setIconSize(QSize(24, 24));
  tbTools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (QAction* a : toolActions) tbTools->addAction(a);
  tbTools->addSeparator();
  // Shapes, bitmap changes and priority setting are not the picture editor's.
  for (const char* name : {"Rectangle", "Ellipse"}) tbTools->addAction(name)->setEnabled(false);
  tbTools->addAction(AddBitmap1);
  for (const char* name : {"Modify Bitmaps", "Set Priorities"}) tbTools->addAction(name)->setEnabled(false);
  layout->addWidget(tbTools);

  imgCanvas = new PicCanvas(body);
  // The canvas only reports positions; the window turns them into picture edits.
  imgCanvas->pressed = [this](QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers m) { canvasPress(at, b, m); };
  imgCanvas->moved = [this](QPoint at, Qt::KeyboardModifiers m) { canvasMove(at, m); };
  sbCanvas = new QScrollArea(body);
  sbCanvas->setObjectName("sbCanvas");
  sbCanvas->setWidget(imgCanvas);
  sbCanvas->setAlignment(Qt::AlignCenter);
  sbCanvas->setBackgroundRole(QPalette::Dark);
  // The stretch factor of 1 gives the scroll area all spare height, so the bars above and below
  // keep their natural sizes.
  layout->addWidget(sbCanvas, 1);

  pbCommands = new PicCommandBar(body);
  layout->addWidget(pbCommands);
  layout->addWidget(buildBottomBar());
  layout->addWidget(buildStatusBar());
  return body;
}

QWidget* TWndPicEdit::buildBottomBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("pnlBottom");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // Each button mirrors its action's icon, enabled state and trigger. Its name drops the action
  // name's trailing "1", so GoStart1 becomes btnGoStart.
  for (QAction* a : {GoStart1, StepBack1, StepForward1, GoEnd1, DeleteCommand1, Crop1, CommandHistory1}) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QStringLiteral("btn") + a->objectName().chopped(1));
    b->setDefaultAction(a);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
  }
  row->addSpacing(8);
  row->addWidget(new QLabel("Pen:", bar));
  sePenSize = new QSpinBox(bar);
  sePenSize->setObjectName("sePenSize");
  // The size 1..8 is stored as size - 1 in the low bits of the pattern flags.
  sePenSize->setRange(1, 8);
  sePenSize->setFocusPolicy(Qt::ClickFocus);
  row->addWidget(sePenSize);
  auto* shape = new QButtonGroup(this);
  btnCircle = PenButton(bar, "btnCircle", "Circle", shape);
  btnSquare = PenButton(bar, "btnSquare", "Square", shape);
  auto* texture = new QButtonGroup(this);
  btnSolid = PenButton(bar, "btnSolid", "Solid", texture);
  btnPattern = PenButton(bar, "btnPattern", "Pattern", texture);
  for (QToolButton* b : {btnCircle, btnSquare, btnSolid, btnPattern}) row->addWidget(b);
  // Each change reads all four controls and writes the whole flag byte. For example, size 3 with
  // Square and Pattern gives 2 | Rectangle | Textured. An unchecked pair contributes 0, which
  // counts as circle or solid.
  const auto penChanged = [this] {
    writePattern(uint8_t((sePenSize->value() - 1) | (btnSquare->isChecked() ? PatternFlags::Rectangle : 0) |
                         (btnPattern->isChecked() ? PatternFlags::Textured : 0)));
  };
  connect(sePenSize, &QSpinBox::valueChanged, this, penChanged);
  for (QToolButton* b : {btnCircle, btnSquare, btnSolid, btnPattern}) connect(b, &QToolButton::clicked, this, penChanged);

  row->addSpacing(8);
  const char* names[] = {"btnVisualColour", "btnPriorityColour", "btnControlColour"};
  const char* captions[] = {"Visual", "Priority", "Control"};
  const char* hints[] = {"Click To Set Visual Colour", "Click To Set Priority Colour", "Click To Set Control Colour"};
  // Index i is a screen number (0 visual, 1 priority, 2 control) and is passed to chooseColour.
  for (int i = 0; i < 3; ++i) {
    btnColour[size_t(i)] = new QPushButton(captions[i], bar);
    btnColour[size_t(i)]->setObjectName(names[i]);
    btnColour[size_t(i)]->setToolTip(hints[i]);
    btnColour[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    connect(btnColour[size_t(i)], &QPushButton::clicked, this, [this, i] { chooseColour(i); });
    imgColour[size_t(i)] = new QLabel(bar);
    imgColour[size_t(i)]->setObjectName(QStringLiteral("img%1Colour").arg(captions[i]));
    imgColour[size_t(i)]->setFixedSize(20, 20);
    row->addWidget(btnColour[size_t(i)]);
    row->addWidget(imgColour[size_t(i)]);
  }
  row->addStretch();
  return bar;
}

QWidget* TWndPicEdit::buildStatusBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("pnlStatus");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // The helper creates a status label with a minimum width and appends it to the row.
  const auto label = [bar, row](const char* name, int width) {
    auto* l = new QLabel(bar);
    l->setObjectName(name);
    l->setMinimumWidth(width);
    row->addWidget(l);
    return l;
  };
  lblX = label("lblX", 50);
  lblY = label("lblY", 50);
  lblAngle = label("lblAngle", 80);
  lblBand = label("lblBand", 60);
  imgBand = label("imgBand", 14);
  imgBand->setFixedSize(14, 14);
  lblValue = label("lblValue", 60);
  imgValue = label("imgValue", 14);
  imgValue->setFixedSize(14, 14);
  row->addSpacing(12);
  auto* screens = new QButtonGroup(this);
  const char* names[] = {"btnVisual", "btnPriority", "btnControl"};
  const char* captions[] = {"Visual", "Priority", "Control"};
  // The group ids 0..2 equal the screen numbers that idClicked passes to showScreen.
  for (int i = 0; i < 3; ++i) {
    btnScreen[size_t(i)] = CheckButton(bar, names[i], captions[i], QStringLiteral("Show the %1 screen").arg(captions[i]));
    screens->addButton(btnScreen[size_t(i)], i);
    row->addWidget(btnScreen[size_t(i)]);
  }
  connect(screens, &QButtonGroup::idClicked, this, &TWndPicEdit::showScreen);
  row->addSpacing(8);
  row->addWidget(new QLabel("Palette:", bar));
  auto* palettes = new QButtonGroup(this);
  // The ids 0..3 are the palette numbers that idClicked passes to setDefaultPalette.
  for (int i = 0; i < 4; ++i) {
    btnPal[size_t(i)] = CheckButton(bar, qPrintable(QStringLiteral("btnPal%1").arg(i)), QStringLiteral(" %1 ").arg(i),
                                    QStringLiteral("Draw the picture with palette %1").arg(i));
    palettes->addButton(btnPal[size_t(i)], i);
    row->addWidget(btnPal[size_t(i)]);
  }
  connect(palettes, &QButtonGroup::idClicked, this, &TWndPicEdit::setDefaultPalette);
  // These initial checks match m_screen and m_defaultPalette, which both start at 0.
  btnScreen[0]->setChecked(true);
  btnPal[0]->setChecked(true);
  row->addStretch();
  return bar;
}

int TWndPicEdit::zoom() const { return imgCanvas->zoom(); }

void TWndPicEdit::setZoom(int zoom) {
  // Zoom In at 16 stays at 16, and Zoom Out at 1 stays at 1.
  imgCanvas->setZoom(std::clamp(zoom, 1, kMaxZoom));
}

void TWndPicEdit::showScreen(int screen) {
  // A value out of range is clamped, and the button is checked here so the status bar follows a
  // change made by key or menu.
  m_screen = std::clamp(screen, 0, 2);
  btnScreen[size_t(m_screen)]->setChecked(true);
  repaintCanvas();
}

void TWndPicEdit::setDefaultPalette(int palette) {
  // Only the two low bits are kept, so 5 becomes palette 1. The palette changes the drawn colours,
  // so this calls refresh to redraw the picture; showScreen only repaints.
  m_defaultPalette = palette & 3;
  btnPal[size_t(m_defaultPalette)]->setChecked(true);
  refresh();
}

void TWndPicEdit::selectTool(PicTool tool) {
  m_tool = tool;
  // The action is checked here so a call from outside the action group keeps the toolbar in step.
  // endCommand drops any half-made command so it does not carry over to the new tool.
  toolActions[size_t(tool)]->setChecked(true);
  imgCanvas->setCursor(ToolCursor(tool));
  endCommand();
}

// The toggle states are held only in the checkable actions.
bool TWndPicEdit::tracingShown() const { return ShowTracing1->isChecked(); }
bool TWndPicEdit::barsShown() const { return ShowBars1->isChecked(); }

EditorKind PictureEditorKind() {
  EditorKind kind;
  kind.type = RtPic;
  kind.caption = kCaption;
  kind.fileFilter = kPicFilter;
  // For a bitmap format the kind gives format 0 with the message shown. Otherwise it passes the
  // game's picture format number through. The int argument is ignored.
  kind.format = [](const SciVersion& version, int) -> EditorFormat {
    if (IsBitmapFormat(PicFormat(version.picFormat)))
      return {0, "The pictures of this game are bitmaps; the picture editor edits drawing-command pictures only."};
    return {version.picFormat, {}};
  };
  kind.create = [](const EditorContext& context) { return new TWndPicEdit(context); };
  return kind;
}

}  // namespace kestrane
