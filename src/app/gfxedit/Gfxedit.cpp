// TWndGfxEdit: the form, its commands, tool bars and panels, and the three editor kinds.
#include "app/gfxedit/Gfxedit.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/editor_chrome.h"
#include "app/common/fit_child_window.h"
#include "app/common/gui_host.h"
#include "app/gfxedit/gfx_canvas.h"
#include "app/gfxedit/gfx_item_strip.h"
#include "app/gfxedit/gfx_palette_grid.h"
#include "app/shell/Config.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"

namespace kestrane {

namespace {

// Maps the editor kind to its resource type. A value outside the three enumerators falls through
// the switch and is treated as a view.
int TypeOf(RasterKind kind) {
  switch (kind) {
    case RasterKind::View: return RtView;
    case RasterKind::Font: return RtFont;
    case RasterKind::Cursor: return RtCursor;
  }
  return RtView;
}

// The three descriptions are function-local statics built on first use, so the returned reference
// stays valid for the program's life. Any kind that is neither View nor Font gets the cursor
// description.
const ModelEditorKind& ModelKind(RasterKind kind) {
  static const ModelEditorKind kView{"View Editor", TypeInfo(RtView).filter, "New view created successfully."};
  static const ModelEditorKind kFont{"Font Editor", TypeInfo(RtFont).filter, "New font created successfully."};
  static const ModelEditorKind kCursor{"Cursor Editor", TypeInfo(RtCursor).filter, "New cursor created successfully."};
  return kind == RasterKind::View ? kView : kind == RasterKind::Font ? kFont : kCursor;
}

// One drawing tool. `tag` is stored as the action's data and passed to chooseTool, and `name`
// becomes the action's object name.
struct ToolButton {
  int tag;
  const char* name;
  const char* hint;
  const char* glyph;  // the button's face
};

// A tool's place in this table sets its place in the tool grid: entry n goes to row n/3, column
// n%3. The 18 entries fill six rows of three, so ToolEllipse at index 8 sits in row 2, column 2.
constexpr ToolButton kToolButtons[] = {
    {ToolPen, "sbPen", "Pen Tool", "✎"},
    {ToolReplace, "sbReplace", "Colour Replace Pen Tool", "⇄"},
    {ToolLine, "sbLine", "Line Tool", "╱"},
    {ToolFill, "sbFill", "Fill Tool", "◈"},
    {ToolRect, "sbRect", "Rectangle Tool", "□"},
    {ToolFilledRect, "sbFRect", "Filled Rectangle Tool", "■"},
    {ToolRoundRect, "sbRRect", "Round Rectangle Tool", "▢"},
    {ToolFilledRoundRect, "sbFRRect", "Filled Round Rectangle Tool", "▣"},
    {ToolEllipse, "sbEllipse", "Ellipse Tool", "○"},
    {ToolFilledEllipse, "sbFEllipse", "Filled Ellipse Tool", "●"},
    {ToolDeselect, "sbArrow", "Deselect Tool", "↖"},
    {ToolColourGrab, "sbColGrab", "Colour Grabber Tool", "◉"},
    {ToolZoom, "sbZoom", "Zoom In/Out", "⊕"},
    {ToolScroll, "sbScroll", "Scroll Canvas", "✥"},
    {ToolSelect, "sbSelection", "Select Region", "⬚"},
    {ToolSelectResize, "sbSelectionRZ", "Resize Selected Region", "⤡"},
    {ToolSelectMove, "sbSelectionMove", "Drag Selected Region", "⇲"},
    {ToolSelectCopy, "sbSelectionCopy", "Copy Selected Region", "⊞"},
};

// Each list's index is cast straight to PenStyle or BrushStyle, so the order must follow those
// enums. The '&' marks a menu mnemonic and is stripped from the button text.
constexpr const char* kPenStyleNames[] = {"&Solid", "D&ash", "D&ot", "&Dash Dot", "Dash Dot Do&t", "&Clear"};
constexpr const char* kBrushStyleNames[] = {"&Solid", "&Clear", "&BDiagonal", "&FDiagonal",
                                            "&Cross", "&DiagCross", "&Horizontal", "&Vertical"};

// A tool button that steps through `count` settings when clicked and offers them in a menu
// named `menuName`; `apply` takes the chosen setting.
QToolButton* StepButton(QWidget* parent, const char* name, const char* menuName, const QString& hint,
                        const QStringList& items, std::function<void(int)> apply) {
  // The current choice lives in the button's dynamic "setting" property. Clicking the button face
  // advances it with wraparound, and the arrow opens the menu for a direct pick.
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(button);
  menu->setObjectName(menuName);
  // Every route to a setting goes through here, so the property, the visible text and the editor
  // state always change together.
  auto choose = [button, items, apply](int i) {
    button->setProperty("setting", i);
    button->setText(QString(items[i]).remove('&'));
    apply(i);
  };
  for (int i = 0; i < items.size(); ++i)
    QObject::connect(menu->addAction(items[i]), &QAction::triggered, button, [choose, i] { choose(i); });
  // `n` is fixed when the button is built. With 8 pen sizes at index 7, a click gives (7+1)%8 = 0,
  // which is size 1.
  QObject::connect(button, &QToolButton::clicked, button, [button, choose, n = int(items.size())] {
    choose((button->property("setting").toInt() + 1) % n);
  });
  button->setMenu(menu);
  // Applying the first setting at once makes the editor's pen state match the button from the
  // start, so `apply` already runs during construction.
  choose(0);
  return button;
}

// A fixed 24×24 framed colour square. Auto-fill makes the label paint its palette background, so a
// colour set there shows as the swatch.
QLabel* Swatch(QWidget* parent, const char* name, const QString& hint) {
  auto* swatch = new QLabel(parent);
  swatch->setObjectName(name);
  swatch->setToolTip(hint);
  swatch->setFixedSize(24, 24);
  swatch->setFrameShape(QFrame::Box);
  swatch->setAutoFillBackground(true);
  return swatch;
}

}  // namespace

// The steps run in this order because each uses members made by the one before. The body needs the
// actions (Grid1, ChangePalette1), the chrome wraps the body, and the mode menus need both the
// docks and ToolBar1.
TWndGfxEdit::TWndGfxEdit(const EditorContext& context, RasterKind kind)
    : ModelEditorWindow(context, ModelKind(kind)), m_kind(kind) {
  setObjectName("WndGfxEdit");
  // The undo stack always keeps at least one step, even when the setting is zero or negative.
  m_undo.setUndoLimit(std::max(1, m_services.settings().MaxUndos));
  buildActions();
  QWidget* body = buildBody();
  ToolBar1 = buildChrome("ToolBar1", {}, {{Cut1, Copy1, Paste1, Clear1}, {Import1}},
                         {{Undo1, Redo1}, {Cut1, Copy1, Paste1, Import1}, {FlipH1, FlipV1, Invert1, GreyScale1}}, body);
  buildModeMenus();
  std::optional<RasterDocument> opened;
  // Data is decoded only when the context carries some. When decoding fails, an error is reported
  // and a new document in the context's format is used instead, so the window always holds a
  // document.
  if (context.data) opened = DecodeRasterDocument(kind, readingFormat(*context.data, context.format), *context.data);
  if (context.data && !opened)
    host().report(MessageKind::Error, "The " + std::string(TypeInfo(TypeOf(kind)).name) + " could not be decoded.");
  takeDocument(opened ? std::move(*opened) : NewRasterDocument(kind, context.format));
  refreshCaption();
  resize(760, 560);
}

TWndGfxEdit::~TWndGfxEdit() = default;

// The fit is retried on each show until GrowChildWindow reports success, because m_fitted stays
// false until then.
void TWndGfxEdit::showEvent(QShowEvent* event) {
  ModelEditorWindow::showEvent(event);
  if (!m_fitted) scheduleFit();
}

void TWndGfxEdit::scheduleFit() {
  // The tool column's docks take their heights once the event loop has laid them out.
  QTimer::singleShot(0, this, &TWndGfxEdit::fitToContents);
}

// Works out how far the window must grow so nothing is cut off, then grows it. Width is the larger
// of the canvas overflow and the tool bar's hidden width. Height is the larger of the canvas
// overflow and the summed shortfall of the docked panels, since the canvas and the panel column
// stand side by side. For example, a 320×200 canvas in a 300×150 viewport needs 20×50, but panels
// lacking 80 make the height growth 80.
void TWndGfxEdit::fitToContents() {
  QList<QDockWidget*> docked;
  QList<int> heights;
  int panels = 0;  // the docked panels stand one above the other
  for (QDockWidget* panel : {tbDrawingTools, tbPalette, tbCoords}) {
    // Hidden or floating panels take no room in the column, so they neither add height nor get
    // resized.
    if (panel->isHidden() || panel->isFloating()) continue;
    // This cast relies on each panel's widget being the QScrollArea that buildBody wraps around
    // its content.
    const auto* scroll = static_cast<const QScrollArea*>(panel->widget());
    // The shortfall is clamped at zero, so a panel with spare room cannot cancel another's need.
    const int lacking = std::max(0, scroll->widget()->sizeHint().height() - scroll->viewport()->height());
    panels += lacking;
    docked << panel;
    // Each docked panel's target height is its current height plus what its content lacks.
    heights << panel->height() + lacking;
  }
  // How much the canvas exceeds the area its scroll view can show. A negative part means it
  // already fits.
  const QSize canvas = pbSurface->size() - sbSurface->maximumViewportSize();
  const int toolBar = ToolBar1->sizeHint().width() - ToolBar1->width();  // none folded away
  m_fitted = GrowChildWindow(this, {std::max(canvas.width(), toolBar), std::max(canvas.height(), panels)});
  // The room gained goes to the panels that lacked it.
  if (m_fitted) static_cast<QMainWindow*>(tbPalette->parentWidget())->resizeDocks(docked, heights, Qt::Vertical);
}

// Creates every command before the body and menus, which look them up through these members.
void TWndGfxEdit::buildActions() {
  const QStyle* s = style();
  Cut1 = AddWindowCommand(this, "Cut1", "C&ut", &TWndGfxEdit::Cut1Click, s->standardIcon(QStyle::SP_DialogDiscardButton),
                          QKeySequence(Qt::CTRL | Qt::Key_X), "Cut");
  Copy1 = AddWindowCommand(this, "Copy1", "C&opy", &TWndGfxEdit::Copy1Click, CopyIcon(*s),
                           QKeySequence(Qt::CTRL | Qt::Key_C), "Copy");
  Paste1 = AddWindowCommand(this, "Paste1", "&Paste", &TWndGfxEdit::Paste1Click,
                            s->standardIcon(QStyle::SP_DialogApplyButton), QKeySequence(Qt::CTRL | Qt::Key_V), "Paste");
  Clear1 = AddWindowCommand(this, "Clear1", "C&lear", &TWndGfxEdit::Clear1Click);
  Import1 = AddWindowCommand(this, "sbExport", "Import Windows Bitmap (BMP)", &TWndGfxEdit::Import1Click,
                             s->standardIcon(QStyle::SP_DialogOpenButton), QKeySequence(), "Import Windows Bitmap");
  FlipH1 = AddWindowCommand(this, "sbFlipH", "&Horizontally", QKeySequence(), "Flip Horizontally");
  // flip(true) flips horizontally and flip(false) vertically. colourTransform below follows the
  // same pattern, with true for invert and false for grey scale.
  connect(FlipH1, &QAction::triggered, this, [this] { flip(true); });
  FlipV1 = AddWindowCommand(this, "sbFlipV", "&Vertically", QKeySequence(), "Flip Vertically");
  connect(FlipV1, &QAction::triggered, this, [this] { flip(false); });
  // Each entry pairs the member to fill with its object name and direction. The menu texts in
  // shiftTexts follow the same order and are read with the running index `i`.
  const std::pair<QAction**, std::pair<const char*, ShiftDirection>> shifts[] = {
      {&ShiftUp1, {"sbMoveUp", ShiftDirection::Up}},
      {&ShiftDown1, {"sbMoveDown", ShiftDirection::Down}},
      {&ShiftLeft1, {"sbMoveLeft", ShiftDirection::Left}},
      {&ShiftRight1, {"sbMoveRight", ShiftDirection::Right}},
  };
  const char* shiftTexts[] = {"&Up", "&Down", "&Left", "&Right"};
  int i = 0;
  for (const auto& [action, spec] : shifts) {
    *action = AddWindowCommand(this, spec.first, shiftTexts[i++]);
    const ShiftDirection direction = spec.second;
    connect(*action, &QAction::triggered, this, [this, direction] { shift(direction); });
  }
  Invert1 = AddWindowCommand(this, "sbInvert", "&Invert", QKeySequence(), "Invert");
  connect(Invert1, &QAction::triggered, this, [this] { colourTransform(true); });
  GreyScale1 = AddWindowCommand(this, "sbGrey", "&Grey Scale", QKeySequence(), "Grey Scale");
  connect(GreyScale1, &QAction::triggered, this, [this] { colourTransform(false); });
  // Zoom in and out step by one from the current zoom, while Normal Viewing jumps to zoom 2.
  ZoomIn1 = AddWindowCommand(this, "ZoomIn1", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_I));
  connect(ZoomIn1, &QAction::triggered, this, [this] { setZoom(zoom() + 1); });
  ZoomOut1 = AddWindowCommand(this, "ZoomOut1", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_U));
  connect(ZoomOut1, &QAction::triggered, this, [this] { setZoom(zoom() - 1); });
  NormalViewing1 = AddWindowCommand(this, "NormalViewing1", "&Normal Viewing");
  connect(NormalViewing1, &QAction::triggered, this, [this] { setZoom(2); });
  Grid1 = AddWindowCommand(this, "Grid1", "&Grid");
  Grid1->setCheckable(true);
  ChangePalette1 = AddWindowCommand(this, "ChangePalette1", "Change &Palette", &TWndGfxEdit::changePalette);
  ExportCels1 = AddWindowCommand(this, "ExportCels1", "E&xport Cels To Bitmap (BMP)", &TWndGfxEdit::exportCels);
  Animate1 = AddWindowCommand(this, "sbAnimate", "&Animate", &TWndGfxEdit::animate,
                              s->standardIcon(QStyle::SP_MediaPlay), QKeySequence(), "Animate the loop");
  ViewFontTable1 = AddWindowCommand(this, "ViewFontTable1", "&View Font Table", &TWndGfxEdit::viewFontTable, QIcon(),
                                    QKeySequence(Qt::CTRL | Qt::Key_T));
  FontTester1 = AddWindowCommand(this, "FontTester1", "Font &Tester", &TWndGfxEdit::testFont);
  HotSpot00 = AddWindowCommand(this, "HotSpot00", "Hot Spot (0,0)");
  HotSpot88 = AddWindowCommand(this, "HotSpot88", "Hot Spot (8,8)");
  // Both hot-spot commands are checkable. setHotSpot(false) picks (0,0) and setHotSpot(true) picks
  // (8,8).
  for (QAction* a : {HotSpot00, HotSpot88}) a->setCheckable(true);
  connect(HotSpot00, &QAction::triggered, this, [this] { setHotSpot(false); });
  connect(HotSpot88, &QAction::triggered, this, [this] { setHotSpot(true); });

  // New offers the formats of the window's kind.
  auto* newMenu = new QMenu(this);
  // The rows are read by the kind's integer value, so their order must follow RasterKind's values.
  // Here that is View, Font, Cursor.
  const std::pair<const char*, int> formats[3][2] = {
      {{"&EGA View", EgaView}, {"&VGA View", VgaView}},
      {{"&128 Char Font (SCI0)", 1}, {"&256 Char Font (SCI1+)", 2}},
      {{"&3 Colour Cursor", 1}, {"&4 Colour Cursor", 2}},
  };
  for (const auto& [text, format] : formats[int(m_kind)])
    connect(newMenu->addAction(text), &QAction::triggered, this, [this, format = format] { newDocument(format); });
  New1->setMenu(newMenu);
}

// The actions join a QActionGroup, which is exclusive by default, so checking one tool unchecks
// the previous one.
void TWndGfxEdit::buildToolButtons(QWidget* column) {
  tools = new QActionGroup(this);
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  int n = 0;
  for (const ToolButton& t : kToolButtons) {
    auto* a = new QAction(QString::fromUtf8(t.glyph), this);
    a->setObjectName(t.name);
    a->setToolTip(t.hint);
    a->setCheckable(true);
    a->setData(t.tag);
    tools->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag = t.tag] { chooseTool(tag); });
    // Three columns of buttons fill the width the VGA palette gives the tool column and leave
    // it height for the palette.
    auto* b = new QToolButton(column);
    b->setDefaultAction(a);
    b->setAutoRaise(true);
    // Buttons fill the grid row by row: n = 4 goes to row 1, column 1.
    grid->addWidget(b, n / 3, n % 3);
    ++n;
  }
}

// Pen width menu entry i sets size i+1, so choosing "&3" (index 2) gives a 3-pixel pen.
void TWndGfxEdit::buildPenButtons() {
  ToolBar5 = new QWidget(this);
  ToolBar5->setObjectName("ToolBar5");
  auto* layout = new QVBoxLayout(ToolBar5);
  layout->setContentsMargins(0, 0, 0, 0);
  QStringList sizes;
  for (int i = 1; i <= 8; ++i) sizes << QStringLiteral("&%1").arg(i);
  sbPenWidth = StepButton(ToolBar5, "sbPenWidth", "PenSizeMenu", "Pen Size", sizes, [this](int i) { m_pen.size = i + 1; });
  sbPenStyle = StepButton(ToolBar5, "sbPenStyle", "PenStyleMenu", "Shape Styles: Used when outlining shapes.",
                          {std::begin(kPenStyleNames), std::end(kPenStyleNames)},
                          [this](int i) { m_pen.penStyle = PenStyle(i); });
  sbBrushStyle = StepButton(ToolBar5, "sbBrushStyle", "BrushStyleMenu", "Brush Style: Used to fill shapes and flood fills.",
                            {std::begin(kBrushStyleNames), std::end(kBrushStyleNames)},
                            [this](int i) { m_pen.brushStyle = BrushStyle(i); });
  // Text-only buttons that stretch to the column's width and stack one per row.
  for (QToolButton* b : {sbPenWidth, sbPenStyle, sbBrushStyle}) {
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(b);
  }
}

// Left-clicking a palette cell sets the foreground colour and right-clicking sets the background.
// The VGA sub-panel groups the palette-change button and the embed check box.
QWidget* TWndGfxEdit::buildPalettePanel() {
  auto* panel = new QWidget(this);
  panel->setMinimumWidth(kVgaPaletteSide);  // the widest grid
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  imPal = new PaletteGrid(panel);
  connect(imPal, &PaletteGrid::picked, this, [this](int index, Qt::MouseButton button) {
    button == Qt::RightButton ? setBackground(index) : setForeground(index);
  });
  layout->addWidget(imPal);
  auto* swatches = new QHBoxLayout;
  shCol1 = Swatch(panel, "shCol1", "The Foreground Colour");
  shCol2 = Swatch(panel, "shCol2", "The Background Colour");
  swatches->addWidget(shCol1);
  swatches->addWidget(shCol2);
  swatches->addStretch();
  layout->addLayout(swatches);
  pnVGAPal = new QWidget(panel);
  pnVGAPal->setObjectName("pnVGAPal");
  auto* vga = new QVBoxLayout(pnVGAPal);
  vga->setContentsMargins(0, 0, 0, 0);
  auto* change = new QToolButton(pnVGAPal);
  change->setDefaultAction(ChangePalette1);
  vga->addWidget(change);
  cbEmbedPalette = new QCheckBox("Embed Palette", pnVGAPal);
  cbEmbedPalette->setObjectName("cbEmbedPalette");
  connect(cbEmbedPalette, &QCheckBox::toggled, this, [this](bool on) {
    // Nothing changes when the document has no palette or already holds the same setting. This
    // way, setting the box to the document's own value does not mark the document modified.
    if (!m_doc.view.palette || m_doc.view.palette->embedded == on) return;
    m_doc.view.palette->embedded = on;
    markModified();
  });
  vga->addWidget(cbEmbedPalette);
  layout->addWidget(pnVGAPal);
  return panel;
}

// The inner QMainWindow gets Qt::Widget flags so it sits inside the editor as a child rather than
// as a separate top-level window. Its central widget holds the kind panels and the cel strip above
// the canvas, and the character strip to the canvas's right. The returned main window is the body
// that buildChrome wraps.
QWidget* TWndGfxEdit::buildBody() {
  // The tool panels are dock windows of a main window inside the editor, so they can be taken
  // out of the tool column, floated and docked again; unlike tool bars they never fold their
  // contents away when the window is short.
  auto* dock = new QMainWindow(this);
  dock->setObjectName("GfxToolDock");
  dock->setWindowFlags(Qt::Widget);
  auto* toolGrid = new QWidget(dock);
  toolGrid->setObjectName("DrawingTools");
  buildToolButtons(toolGrid);
  buildPenButtons();
  auto* drawing = new QWidget(dock);
  auto* drawingColumn = new QVBoxLayout(drawing);
  drawingColumn->setContentsMargins(0, 0, 0, 0);
  drawingColumn->addWidget(toolGrid);
  drawingColumn->addWidget(ToolBar5);
  lbCoords = new QLabel(dock);
  lbCoords->setObjectName("lbCoords");
  lbCoords->setMinimumWidth(96);
  const std::tuple<QDockWidget**, const char*, const char*, QWidget*> panels[] = {
      {&tbDrawingTools, "tbDrawingTools", "Drawing Tools", drawing},
      {&tbPalette, "tbPalette", "Colour Selection", buildPalettePanel()},
      {&tbCoords, "tbCoords", "Coords", lbCoords},
  };
  for (const auto& [panel, name, title, content] : panels) {
    *panel = new QDockWidget(title, dock);
    (*panel)->setObjectName(name);
    (*panel)->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                          QDockWidget::DockWidgetClosable);
    (*panel)->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // In a short window a panel scrolls rather than being drawn over its neighbour.
    auto* scroll = new QScrollArea(*panel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable content stretches to the panel's width, and the horizontal bar stays off so only
    // vertical scrolling is possible.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The minimum width leaves room for the vertical scroll bar, so showing it never covers the
    // content.
    scroll->setMinimumWidth(std::max(content->sizeHint().width(), content->minimumWidth()) +
                            scroll->verticalScrollBar()->sizeHint().width());
    (*panel)->setWidget(scroll);
    // Adding every panel to the left area with Qt::Vertical stacks them top to bottom in table
    // order.
    dock->addDockWidget(Qt::LeftDockWidgetArea, *panel, Qt::Vertical);
  }
  auto* body = new QWidget(dock);
  dock->setCentralWidget(body);
  auto* columns = new QHBoxLayout(body);
  columns->setContentsMargins(0, 0, 0, 0);

  auto* centre = new QVBoxLayout;
  pnView = buildViewPanel();
  pnFont = buildFontPanel();
  pnCursor = new QWidget(body);
  pnCursor->setObjectName("pnCursor");
  centre->addWidget(pnView);
  centre->addWidget(pnFont);
  centre->addWidget(pnCursor);
  // The cel strip runs horizontally above the canvas and the character strip vertically beside it.
  // Both report picks to stripChosen.
  imCels = new GfxItemStrip(body, Qt::Horizontal, "imCels", "sbrCels");
  imChars = new GfxItemStrip(body, Qt::Vertical, "imChars", "sbrChars");
  for (GfxItemStrip* s : {imCels, imChars}) connect(s, &GfxItemStrip::chosen, this, &TWndGfxEdit::stripChosen);
  centre->addWidget(imCels);
  pbSurface = new GfxCanvas(body);
  connect(pbSurface, &GfxCanvas::pressed, this, &TWndGfxEdit::canvasPressed);
  connect(pbSurface, &GfxCanvas::moved, this, &TWndGfxEdit::canvasMoved);
  connect(pbSurface, &GfxCanvas::released, this, &TWndGfxEdit::canvasReleased);
  connect(pbSurface, &GfxCanvas::resized, this, &TWndGfxEdit::canvasResized);
  // While the canvas is being dragged to a new size, the live size goes into the view's size
  // edits. Any other kind writes it into the character edits.
  connect(pbSurface, &GfxCanvas::resizing, this, [this](QSize size) {
    (m_kind == RasterKind::View ? edWidth : edChWidth)->setText(QString::number(size.width()));
    (m_kind == RasterKind::View ? edHeight : edChHeight)->setText(QString::number(size.height()));
  });
  connect(Grid1, &QAction::toggled, pbSurface, &GfxCanvas::setGrid);
  // The window's keys (items, new cels and loops) reach it through the paint box.
  pbSurface->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(pbSurface);
  sbSurface = new QScrollArea(body);
  sbSurface->setObjectName("sbSurface");
  sbSurface->setWidget(pbSurface);
  sbSurface->setBackgroundRole(QPalette::Dark);
  auto* canvasRow = new QHBoxLayout;
  canvasRow->addWidget(sbSurface, 1);
  canvasRow->addWidget(imChars);
  // Stretch factor 1 gives the canvas row all the height the centre column has left.
  centre->addLayout(canvasRow, 1);
  columns->addLayout(centre, 1);
  return dock;
}

// Adds the Image, Zoom, Options and Toolbars menus shared by all kinds, then one menu for the
// window's kind, which it returns.
QMenu* TWndGfxEdit::buildModeMenus() {
  QMenu* image = addEditorMenu("&Image");
  QMenu* flipMenu = image->addMenu("&Flip");
  flipMenu->addActions({FlipH1, FlipV1});
  QMenu* shiftMenu = image->addMenu("&Shift");
  shiftMenu->addActions({ShiftUp1, ShiftDown1, ShiftLeft1, ShiftRight1});
  image->addActions({Invert1, GreyScale1});

  QMenu* zoomMenu = addEditorMenu("&Zoom");
  zoomMenu->addAction(NormalViewing1);
  for (int z = 1; z <= 16; ++z) {
    // Fixed zoom entries from 1:1 to 16:1. Only 1:1 has a mnemonic.
    QAction* a = zoomMenu->addAction(z == 1 ? QStringLiteral("&1:1") : QStringLiteral("%1:1").arg(z));
    connect(a, &QAction::triggered, this, [this, z] { setZoom(z); });
  }
  zoomMenu->addSeparator();
  zoomMenu->addActions({ZoomIn1, ZoomOut1, Grid1});

  QMenu* options = addEditorMenu("&Options");
  QMenu* shiftOptions = options->addMenu("&Shift");
  auto* group = new QActionGroup(this);
  const std::pair<const char*, ShiftMode> modes[] = {
      {"With &Loop", ShiftMode::WithLoop}, {"With &Out Loop", ShiftMode::WithoutLoop}, {"With &Colour", ShiftMode::WithColour}};
  for (const auto& [text, mode] : modes) {
    QAction* a = shiftOptions->addAction(text);
    a->setCheckable(true);
    // Only the check mark starts on With Loop; setShiftMode is not called here.
    a->setChecked(mode == ShiftMode::WithLoop);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, mode = mode] { setShiftMode(mode); });
  }

  QMenu* toolbars = addEditorMenu("&Toolbars");
  toolbars->setObjectName("Toolbars1");
  // Each panel's toggle action shows or hides it and stays in step when the panel is closed by its
  // own button.
  for (QDockWidget* panel : {tbDrawingTools, tbPalette, tbCoords}) toolbars->addAction(panel->toggleViewAction());

  QMenu* mode = nullptr;
  switch (m_kind) {
    case RasterKind::View: {
      // The frame has a View menu of its own beside the window's menus.
      mode = addEditorMenu("&Cels");
      connect(mode->addAction("Add Cel To &End"), &QAction::triggered, this, [this] { addCel(AddAt::End); });
      connect(mode->addAction("Add Loop To E&nd"), &QAction::triggered, this, [this] { addLoop(AddAt::End); });
      connect(mode->addAction("&Delete Cel"), &QAction::triggered, this, &TWndGfxEdit::deleteCel);
      connect(mode->addAction("Delete &Loop"), &QAction::triggered, this, &TWndGfxEdit::deleteLoop);
      mode->addSeparator();
      mode->addActions({Animate1, ExportCels1, ChangePalette1});
      // Animate is added to ToolBar1 here, after the chrome exists, so only view editors show it
      // there.
      ToolBar1->addAction(Animate1);
      break;
    }
    case RasterKind::Font:
      // "&Font" would share its letter with File.
      mode = addEditorMenu("Fo&nt");
      mode->addActions({ViewFontTable1, FontTester1});
      ToolBar1->addActions({ViewFontTable1, FontTester1});
      break;
    case RasterKind::Cursor:
      // The hot-spot commands appear only in this menu, not on the tool bar.
      mode = addEditorMenu("&Cursor");
      mode->addActions({HotSpot00, HotSpot88});
      break;
  }
  return mode;
}

// ---- the kinds

namespace {

// `format` is a pointer to the SciVersion field that holds this kind's format. The returned
// `format` function reads that field and ignores its int argument. For example, ViewEditorKind
// reads version.viewFormat. `create` builds a new window for each context.
EditorKind RasterEditorKind(RasterKind raster, uint16_t SciVersion::*format) {
  EditorKind kind;
  kind.type = TypeOf(raster);
  kind.caption = ModelKind(raster).caption;
  kind.fileFilter = ModelKind(raster).openFilter;
  kind.format = [format](const SciVersion& version, int) -> EditorFormat { return {int(version.*format), {}}; };
  kind.create = [raster](const EditorContext& context) { return new TWndGfxEdit(context, raster); };
  return kind;
}

}  // namespace

EditorKind ViewEditorKind() { return RasterEditorKind(RasterKind::View, &SciVersion::viewFormat); }
EditorKind FontEditorKind() { return RasterEditorKind(RasterKind::Font, &SciVersion::fontFormat); }
EditorKind CursorEditorKind() { return RasterEditorKind(RasterKind::Cursor, &SciVersion::cursorFormat); }

}  // namespace kestrane
