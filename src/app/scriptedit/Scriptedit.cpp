// TWndScriptEdit: construction, the commands and menus, and the editor kinds.
#include "app/scriptedit/Scriptedit.h"

#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

#include "app/common/editor_chrome.h"
#include "app/common/editor_services.h"
#include "app/scriptedit/script_document.h"
#include "app/scriptedit/script_editor_settings.h"
#include "app/scriptedit/script_reference.h"
#include "app/shell/Config.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"

namespace kestrane {

// The game is looked up once, here: with a game open the window compiles into its folder,
// otherwise it works from the program folder, and gameMode() keeps that answer even if a game is
// opened or closed later. The source folder starts as the same folder; only Compile All moves it.
TWndScriptEdit::TWndScriptEdit(const EditorContext& context) : m_services(*context.services) {
  setRecord(context.record);
  Game* game = m_services.openGame();
  m_gameMode = game != nullptr;
  m_gameDir = m_gameMode ? QString::fromStdString(game->GamePath()) : m_services.programFolder();
  m_sourceDir = m_gameDir;
  // The actions must exist before the toolbar adds them, and before buildBody connects
  // ShowCodeReference1, ClassReference1 and KernelReference1. Doing this later would hand null
  // pointers to addActions and connect.
  buildCommands();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(this);
  tools->setObjectName("ToolBar1");
  tools->addActions({RoomScript1, Open1, Save1});
  tools->addSeparator();
  tools->addActions({Cut1, Copy1, Paste1, Undo1, Redo1});
  tools->addSeparator();
  tools->addActions({Find1, Replace1});
  tools->addSeparator();
  tools->addActions({Compile1, CompileAndRun1});
  layout->addWidget(tools);
  layout->addWidget(buildBody(), 1);
  auto* status = new QStatusBar(this);
  lblCaret = new QLabel(status);
  lblCaret->setObjectName("lblCaret");
  status->addWidget(lblCaret);
  layout->addWidget(status);
  buildMenus();

  // Joining the shared list is what lets a change of editor options reach this window along with
  // every other open script editor.
  openWindows() << this;
  // The stored colours, once a session has chosen some.
  if (m_services.settings().shHighlights)
    if (auto stored = DecodeHighlights(*m_services.settings().shHighlights, m_services.synSCISyn().attributes()))
      m_services.synSCISyn().setAttributes(*stored);
  // This runs after buildBody because it needs the reference pane and its dock. Each setChecked
  // that changes a part's tick fires that part's toggled handler, which rebuilds the pane's parts
  // from both ticks. For example, with both bits stored, ticking Class briefly sets the parts to
  // Class alone; ticking Kernel then sets both. The end state matches what was stored.
  const ScriptEditorSettings remembered = ReadScriptEditorSettings(m_services.settings());
  m_reference->setParts(remembered.referenceParts);
  ClassReference1->setChecked(remembered.referenceParts & kClassReferencePart);
  KernelReference1->setChecked(remembered.referenceParts & kKernelReferencePart);
  // Setting the dock's visibility also updates the menu tick through its toggleViewAction. The
  // explicit setChecked below covers the case where the dock's state does not change. Neither one
  // emits triggered, so the handler that picks a default part does not run here.
  dkReference->setVisible(remembered.referenceVisible);
  ShowCodeReference1->setChecked(remembered.referenceVisible);
  // Widget 1 of the splitter is the message list. It starts hidden, and only Messages1Click or a
  // compile shows it.
  splMessages->widget(1)->hide();
  // The record may be null, which leaves the file name empty.
  const QString file = context.record ? context.record->fileName : QString();
  const bool header = context.record && (context.record->flags & EditorFlag::Header);
  // When there is no file, or it cannot be read, the window starts with a fresh empty script.
  if (file.isEmpty() || !OpenSource(file, header)) EmptyScript1Click();
}

// Leaving the shared list keeps later option changes from reaching a destroyed window.
TWndScriptEdit::~TWndScriptEdit() { openWindows().removeAll(this); }

GuiHost& TWndScriptEdit::host() const { return m_services.host(); }

// Every command is created as an action owned by this window. Those given a slot here run one of
// the window's click handlers. The reference toggles are wired in buildBody, and the make-file
// commands are hidden in buildMenus.
void TWndScriptEdit::buildCommands() {
  const QStyle& s = *style();
  EmptyScript1 = AddWindowCommand(this, "EmptyScript1", "&Empty Script", &TWndScriptEdit::EmptyScript1Click);
  RoomScript1 = AddWindowCommand(this, "RoomScript1", "&Room Script", &TWndScriptEdit::RoomScript1Click,
                                 s.standardIcon(QStyle::SP_FileIcon), {}, "New room script");
  Open1 = AddWindowCommand(this, "Open1", "&Open", &TWndScriptEdit::Open1Click,
                           s.standardIcon(QStyle::SP_DialogOpenButton), QKeySequence("Ctrl+O"), "Open");
  OpenSciSh1 = AddWindowCommand(this, "OpenSciSh1", "Open SCI.S&H", &TWndScriptEdit::OpenSciSh1Click);
  OpenDisassembly1 = AddWindowCommand(this, "OpenDisassembly1", "Open &Disassembly...",
                                      &TWndScriptEdit::OpenDisassembly1Click);
  Save1 = AddWindowCommand(this, "Save1", "&Save", &TWndScriptEdit::Save1Click,
                           s.standardIcon(QStyle::SP_DialogSaveButton), QKeySequence("Ctrl+S"), "Save");
  SaveAs1 = AddWindowCommand(this, "SaveAs1", "Save &As", &TWndScriptEdit::SaveAs1Click);
  CloseFile1 = AddWindowCommand(this, "CloseFile1", "Close &File", &TWndScriptEdit::CloseFile1Click);
  Print1 = AddWindowCommand(this, "Print1", "&Print", &TWndScriptEdit::Print1Click, {}, QKeySequence("Ctrl+P"));
  PrintPreview1 = AddWindowCommand(this, "PrintPreview1", "Print P&review", &TWndScriptEdit::PrintPreview1Click);
  ExportToHTML1 = AddWindowCommand(this, "ExportToHTML1", "Export to &HTML", &TWndScriptEdit::ExportToHTML1Click);
  Close1 = AddWindowCommand(this, "Close1", "&Close");
  // Close asks the enclosing widget to close, not just the current tab. With no parent widget it
  // does nothing.
  connect(Close1, &QAction::triggered, this, [this] { if (parentWidget()) parentWidget()->close(); });

  // Each edit command looks up the active document when it fires, not when it is built. With no
  // tab open it does nothing.
  const auto editCommand = [this](const char* name, const QString& text, const QKeySequence& key,
                                  std::function<void(QsciScintilla&)> operation, const QIcon& icon = {}) {
    QAction* action = AddWindowCommand(this, name, text, key, text);
    action->setIcon(icon);
    connect(action, &QAction::triggered, this, [this, operation] {
      if (ScriptDocument* doc = activeDocument()) operation(*doc);
    });
    return action;
  };
  Undo1 = editCommand("Undo1", "&Undo", QKeySequence::Undo, [](QsciScintilla& e) { e.undo(); },
                      QIcon::fromTheme("edit-undo", s.standardIcon(QStyle::SP_ArrowBack)));
  Redo1 = editCommand("Redo1", "&Redo", QKeySequence::Redo, [](QsciScintilla& e) { e.redo(); },
                      QIcon::fromTheme("edit-redo", s.standardIcon(QStyle::SP_ArrowForward)));
  Cut1 = editCommand("Cut1", "&Cut", QKeySequence::Cut, [](QsciScintilla& e) { e.cut(); }, QIcon::fromTheme("edit-cut"));
  Copy1 = editCommand("Copy1", "&Copy", QKeySequence::Copy, [](QsciScintilla& e) { e.copy(); }, CopyIcon(s));
  Paste1 = editCommand("Paste1", "&Paste", QKeySequence::Paste, [](QsciScintilla& e) { e.paste(); }, QIcon::fromTheme("edit-paste"));
  Delete1 = editCommand("Delete1", "&Delete", {}, [](QsciScintilla& e) { e.removeSelectedText(); });
  SelectAll1 = editCommand("SelectAll1", "Select &All", QKeySequence::SelectAll, [](QsciScintilla& e) { e.selectAll(); });

  Find1 = AddWindowCommand(this, "Find1", "&Find", &TWndScriptEdit::Find1Click,
                           QIcon::fromTheme("edit-find", s.standardIcon(QStyle::SP_FileDialogContentsView)),
                           QKeySequence("Ctrl+F"), "Find");
  FindAgain1 = AddWindowCommand(this, "FindAgain1", "Find &Again", &TWndScriptEdit::FindAgain1Click, {},
                                QKeySequence(Qt::Key_F3));
  Replace1 = AddWindowCommand(this, "Replace1", "&Replace", &TWndScriptEdit::Replace1Click,
                              QIcon::fromTheme("edit-find-replace"), QKeySequence("Ctrl+R"), "Replace");

  Messages1 = AddWindowCommand(this, "Messages1", "&Messages", &TWndScriptEdit::Messages1Click);
  // These three have no slot of their own. They are checkable, and buildBody ties them to the
  // dock's visibility and to the pane's parts.
  ShowCodeReference1 = AddWindowCommand(this, "ShowCodeReference1", "&Show Code Reference");
  ClassReference1 = AddWindowCommand(this, "ClassReference1", "&Class Reference");
  KernelReference1 = AddWindowCommand(this, "KernelReference1", "&Kernel Reference");
  for (QAction* item : {ShowCodeReference1, ClassReference1, KernelReference1}) item->setCheckable(true);

  Compile1 = AddWindowCommand(this, "Compile1", "&Compile", &TWndScriptEdit::Compile1Click,
                              s.standardIcon(QStyle::SP_MediaPlay), QKeySequence(Qt::Key_F8), "Compile (F8)");
  CompileAndRun1 = AddWindowCommand(this, "CompileAndRun1", "Compile and &Run", &TWndScriptEdit::CompileAndRun1Click,
                                    s.standardIcon(QStyle::SP_MediaSeekForward), QKeySequence(Qt::Key_F9),
                                    "Compile and Run (F9)");
  CompileAll1 = AddWindowCommand(this, "CompileAll1", "Compile &All Scripts", &TWndScriptEdit::CompileAll1Click);
  // Neither of these gets a slot; both are hidden in buildMenus.
  CompileMakeFile1 = AddWindowCommand(this, "CompileMakeFile1", "Compile &Make File");
  MakeFileEditor1 = AddWindowCommand(this, "MakeFileEditor1", "&Make File Editor");
  // Both open the editor options: the editor has no other environment settings.
  EnvironmentOptions1 = AddWindowCommand(this, "EnvironmentOptions1", "Environment &Options",
                                         &TWndScriptEdit::EditorOptions1Click);
  EditorOptions1 = AddWindowCommand(this, "EditorOptions1", "&Editor Options", &TWndScriptEdit::EditorOptions1Click);
}

void TWndScriptEdit::buildMenus() {
  QMenu* file = addEditorMenu("&File");
  QMenu* newMenu = file->addMenu("&New");
  newMenu->addActions({EmptyScript1, RoomScript1});
  file->addActions({Open1, OpenSciSh1, OpenDisassembly1, Save1, SaveAs1, CloseFile1});
  file->addSeparator();
  file->addActions({Print1, PrintPreview1, ExportToHTML1});
  file->addSeparator();
  file->addAction(Close1);
  QMenu* edit = addEditorMenu("&Edit");
  edit->addActions({Undo1, Redo1});
  edit->addSeparator();
  edit->addActions({Cut1, Copy1, Paste1, Delete1, SelectAll1});
  // The frame has View and Tools menus of its own: the window's options go under Edit and its
  // panes under a menu of their own, so that the bar never shows two menus of one name.
  edit->addSeparator();
  edit->addActions({EnvironmentOptions1, EditorOptions1, MakeFileEditor1});
  addEditorMenu("&Search")->addActions({Find1, FindAgain1, Replace1});
  addEditorMenu("&Panes")->addActions({Messages1, ShowCodeReference1, ClassReference1, KernelReference1});
  addEditorMenu("&Compile")->addActions({Compile1, CompileAndRun1, CompileAll1, CompileMakeFile1});
  // Compile All is offered only when the window was created with a game open.
  CompileAll1->setVisible(m_gameMode);
  CompileMakeFile1->setVisible(false);
  MakeFileEditor1->setVisible(false);
}

// buildBody puts the tabs and the message list in a vertical splitter, which is the central widget
// of an inner main window. It also docks the reference pane at the left and wires the reference
// menu items to the pane.
QWidget* TWndScriptEdit::buildBody() {
  // A main window of its own inside the window, so that the reference pane docks, floats and
  // closes like any dock.
  auto* body = new QMainWindow(this);
  // Without the Qt::Widget flag, the inner main window would appear as a separate top-level window
  // rather than inside this one.
  body->setWindowFlags(Qt::Widget);
  body->setObjectName("mwScriptBody");
  dkReference = new QDockWidget("Code Reference", body);
  dkReference->setObjectName("dkReference");
  dkReference->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  m_reference = new ScriptReferencePane(m_services, dkReference);
  // 148 pixels is both the pane's minimum width and the dock's starting width, so the dock opens
  // at its narrowest.
  m_reference->setMinimumWidth(148);
  dkReference->setWidget(m_reference);
  body->addDockWidget(Qt::LeftDockWidgetArea, dkReference);
  body->resizeDocks({dkReference}, {148}, Qt::Horizontal);
  // The tabs are added first and the message list second. Other code relies on widget(1) being the
  // message list, so this order must hold.
  splMessages = new QSplitter(Qt::Vertical, body);
  splMessages->setObjectName("splMessages");
  body->setCentralWidget(splMessages);
  PageControl1 = new QTabWidget(splMessages);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setDocumentMode(true);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TWndScriptEdit::tabChanged);
  lbMessages = new QListWidget(splMessages);
  lbMessages->setObjectName("lbMessages");
  connect(lbMessages, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { jumpToMessage(lbMessages->row(item)); });
  // Both a single click and activation (Enter or a double click) jump to the line an error message
  // names.
  connect(lbMessages, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { jumpToMessage(lbMessages->row(item)); });
  // Extra height is shared 4:1 between tabs and messages. For example, 100 extra pixels gives 80
  // to the editors and 20 to the list.
  splMessages->setStretchFactor(0, 4);
  splMessages->setStretchFactor(1, 1);

  // The menu item follows the dock, which its own close button may hide.
  connect(ShowCodeReference1, &QAction::triggered, this, [this](bool shown) {
    dkReference->setVisible(shown);
    // Showing the pane with no part selected triggers Class Reference. Its toggle handler then
    // sets the class part, so the pane does not open empty.
    if (shown && !m_reference->parts()) ClassReference1->trigger();
  });
  // Closing the dock with its own button clears the menu tick through this connection.
  connect(dkReference->toggleViewAction(), &QAction::toggled, ShowCodeReference1, &QAction::setChecked);
  for (QAction* part : {ClassReference1, KernelReference1})
    connect(part, &QAction::toggled, this, [this] {
      // The parts are rebuilt from both ticks on every toggle rather than flipping one bit, so the
      // pane always matches the menu.
      m_reference->setParts((ClassReference1->isChecked() ? kClassReferencePart : 0) |
                            (KernelReference1->isChecked() ? kKernelReferencePart : 0));
    });
  return body;
}

// This flips the message list's visibility. The item text then names the action that the next
// click will take.
void TWndScriptEdit::Messages1Click() {
  QWidget* panel = splMessages->widget(1);
  panel->setVisible(!panel->isVisible());
  Messages1->setText(panel->isVisible() ? "&Hide Messages" : "&Messages");
}

namespace {

// The source and header kinds differ only in their resource type; both create the same window
// class.
EditorKind ScriptKind(int type) {
  EditorKind kind;
  kind.type = type;
  kind.caption = "Script Editor";
  // With this off, the frame's caption stays "Script Editor" whatever file is open.
  kind.captionNamesFile = false;
  kind.closeRule = CloseRule::Editor;
  kind.fileFilter = "SCI Script files (*.sc,*.sh)|*.sc;*.sh";
  kind.create = [](const EditorContext& context) -> EditorWindow* { return new TWndScriptEdit(context); };
  return kind;
}

}  // namespace

EditorKind ScriptEditorKind() { return ScriptKind(RtScript); }
EditorKind ScriptHeaderEditorKind() { return ScriptKind(RtScriptHeader); }

}  // namespace kestrane
