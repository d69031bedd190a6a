// TWndMain: building the menus, the tool bar, the status bar and the task bar.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/explorer/Explorer.h"
#include "app/help/Checkversion.h"
#include "app/help/help_commands.h"
#include "app/help/version_detector.h"
#include "app/help/version_answer.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"
#include "app/shell/child_windows.h"
#include "core/archive/resource_types.h"

namespace kestrane {

// Every action is parented to the main window, which deletes it, and carries its objectName so it
// can be found by name. A null slot leaves the action unconnected, and callers then wire their own
// lambda.
QAction* TWndMain::makeAction(const char* objectName, const QString& text, void (TWndMain::*slot)()) {
  auto* action = new QAction(text, this);
  action->setObjectName(objectName);
  if (slot) connect(action, &QAction::triggered, this, slot);
  return action;
}

// Must run before buildMenus and buildToolBar, which place these action pointers. It must also run
// after m_mdi exists, since the Cascade connection names m_mdi as its receiver.
void TWndMain::buildActions() {
  NewGame1 = makeAction("NewGame1", "&New Game", &TWndMain::NewGame1Click);
  OpenGame1 = makeAction("OpenGame1", "&Open Game", &TWndMain::OpenGame1Click);
  OpenGame1->setShortcut(Qt::Key_F4);
  CloseGame1 = makeAction("CloseGame1", "&Close Game", nullptr);
  connect(CloseGame1, &QAction::triggered, this, [this] { CloseGame(); });
  RunGame1 = makeAction("RunGame1", "&Run Game", nullptr);
  RunGame1->setShortcut(Qt::Key_F5);
  // The game path is read from m_game each time the command fires, not when the action is built.
  connect(RunGame1, &QAction::triggered, this, [this] { RunGame(QString::fromStdString(m_game->GamePath())); });
  Settings1 = makeAction("Settings1", "&Settings", nullptr);
  // Settings opens at page 0; the tool bar's More... item opens the same dialog at page 1.
  connect(Settings1, &QAction::triggered, this, [this] { Settings1Click(0); });
  Exit1 = makeAction("Exit1", "E&xit", nullptr);
  Exit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  // Exit goes through QWidget::close, so the window's close handling runs as it does for the
  // frame's own close button.
  connect(Exit1, &QAction::triggered, this, &QWidget::close);

  // The Resource menu runs the explorer's commands.
  auto explorerCommand = [this](const char* name, const QString& text, void (TWndExplorer::*command)()) {
    QAction* action = makeAction(name, text, nullptr);
    // The explorer is looked up when the command fires: while m_explorer is null the command does
    // nothing.
    connect(action, &QAction::triggered, this, [this, command] {
      if (m_explorer) (m_explorer->*command)();
    });
    return action;
  };
  AddResource1 = explorerCommand("AddResource1", "&Add Resource", &TWndExplorer::AddClick);
  ExtractResource1 = explorerCommand("ExtractResource1", "E&xtract Resource", &TWndExplorer::ExtractClick);
  RemoveResource1 = explorerCommand("RemoveResource1", "&Remove Resource", &TWndExplorer::DeleteClick);
  ExtractAllScriptRelatedFiles1 = explorerCommand("ExtractAllScriptRelatedFiles1", "Extract All &Script Related Files",
                                                  &TWndExplorer::ExtractAllScriptRelatedClick);
  RebuildResources1 = explorerCommand("RebuildResources1", "Re&build Resources", &TWndExplorer::RebuildClick);

  // The checked state is set at build time; setChecked does not emit triggered, so the slot is not
  // run here.
  auto toggle = [this](const char* name, const QString& text, void (TWndMain::*slot)(), bool checked) {
    QAction* action = makeAction(name, text, slot);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
  };
  ToolBar1 = toggle("ToolBar1", "&Tool Bar", &TWndMain::ToolBar1Click, true);
  TextLabels1 = toggle("TextLabels1", "&Text Labels", &TWndMain::TextLabels1Click, true);
  Images1 = toggle("Images1", "&Images", &TWndMain::Images1Click, true);
  AlwaysColour1 = toggle("AlwaysColour1", "Always &Colour", &TWndMain::AlwaysColour1Click, true);
  More1 = makeAction("More1", "More...", nullptr);
  connect(More1, &QAction::triggered, this, [this] { Settings1Click(1); });
  ManagerBar1 = toggle("ManagerBar1", "&Manager Bar", &TWndMain::ManagerBar1Click, true);
  PreviewBar1 = toggle("PreviewBar1", "&Preview Bar", &TWndMain::PreviewBar1Click, true);
  ResourceCaption1 = toggle("ResourceCaption1", "Resource Caption", &TWndMain::ResourceCaption1Click, true);
  StatusBar1 = toggle("StatusBar1", "&Status Bar", &TWndMain::StatusBar1Click, true);
  // Every view toggle starts checked except Full Screen.
  FullScreen1 = toggle("FullScreen1", "&Full Screen", &TWndMain::FullScreen1Click, false);
  FullScreen1->setShortcut(Qt::Key_F11);

  // Tools: a new, empty editor window of the item's type (its tag).
  auto tool = [this](const char* name, const QString& text, int type) {
    QAction* action = makeAction(name, text, nullptr);
    // updateEditorCommands looks up the type kept in the action's data to enable or disable the
    // command.
    action->setData(type);
    action->setIcon(ResourceTypeIcon(type));
    // Opens an empty editor: no catalogue entry, no flags, no data, format 1. The record
    // OpenEditor returns is not used here.
    connect(action, &QAction::triggered, this, [this, type] { OpenEditor(type, nullptr, 0, std::nullopt, 1); });
    return action;
  };
  ViewEditor1 = tool("ViewEditor1", "&View Editor", RtView);
  PictureEditor1 = tool("PictureEditor1", "&Picture Editor", RtPic);
  FontEditor1 = tool("FontEditor1", "&Font Editor", RtFont);
  CursorEditor1 = tool("CursorEditor1", "&Cursor Editor", RtCursor);
  TextEditor1 = tool("TextEditor1", "&Text Editor", RtText);
  VocabEditor1 = tool("VocabEditor1", "&Vocab Editor", RtVocab);
  ScriptEditor1 = tool("ScriptEditor1", "&Script Editor", RtScript);
  Tonebench1 = makeAction("Tonebench1", "Tonebench", &TWndMain::Tonebench1Click);
  Tonebench1->setIcon(CommandIcon("sound"));
  SCIVersionDetector1 = makeAction("SCIVersionDetector1", "SCI V&ersion Detector", nullptr);
  connect(SCIVersionDetector1, &QAction::triggered, this, [this] { RunVersionDetector(this, *m_prompts, m_host); });

  Cascade1 = makeAction("Cascade1", "&Cascade", nullptr);
  connect(Cascade1, &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
  TileHorizontally1 = makeAction("TileHorizontally1", "Tile &Horizontally", nullptr);
  connect(TileHorizontally1, &QAction::triggered, this, [this] { TileSubWindows(*m_mdi, TileDirection::Horizontally); });
  TileVertically1 = makeAction("TileVertically1", "Tile &Vertically", nullptr);
  connect(TileVertically1, &QAction::triggered, this, [this] { TileSubWindows(*m_mdi, TileDirection::Vertically); });
  MinimizeAll1 = makeAction("MinimizeAll1", "&Minimize All", nullptr);
  connect(MinimizeAll1, &QAction::triggered, this, [this] {
    // Minimises every sub window, the explorer included.
    for (QMdiSubWindow* w : m_mdi->subWindowList()) w->showMinimized();
  });
  ArrangeAll1 = makeAction("ArrangeAll1", "&Arrange All", nullptr);
  connect(ArrangeAll1, &QAction::triggered, this, [this] { ArrangeMinimizedWindows(*m_mdi); });
  AddWindowKeys(*this, *m_mdi);

  CheckforLatestVersion1 = makeAction("CheckforLatestVersion1", "&Check for Latest Version", nullptr);
  connect(CheckforLatestVersion1, &QAction::triggered, this, [this] {
    // The check dialog is parented to the main window, shown without blocking, and started only
    // after it is visible. Its URL is read from the configuration at the time of the click.
    auto* check = new TDlgCheckVersion(QUrl(m_config.UpdateUrl), this);
    check->show();
    check->start();
  });
  auto help = [this](const char* name, const QString& text, HelpView view) {
    QAction* action = makeAction(name, text, nullptr);
    // HelpInBrowser and the program folder are read when the item is chosen, so a changed setting
    // applies to the next help request.
    connect(action, &QAction::triggered, this,
            [this, view] { OpenHelp(this, m_programFolder, m_config.HelpInBrowser, view, m_host); });
    return action;
  };
  Contents1 = help("Contents1", "&Contents", HelpView::Contents);
  // Only Contents has a key; F1 and the tool bar's Help button both lead to it.
  Contents1->setShortcut(Qt::Key_F1);
  Index1 = help("Index1", "&Index", HelpView::Index);
  Search1 = help("Search1", "&Search", HelpView::Search);
  GoToTheTutorial1 = help("GoToTheTutorial1", "Go To The &Tutorial", HelpView::Tutorial);
  About1 = makeAction("About1", "&About", &TWndMain::About1Click);
  About1->setShortcut(Qt::Key_F2);
}

void TWndMain::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  m_fileMenu = bar->addMenu("&File");
  m_fileMenu->setObjectName("mnuFile");
  m_fileMenu->addActions({NewGame1, OpenGame1});
  // The same list as the Open button's drop-down.
  m_mnuRecent = new QMenu("Recent &Games", this);
  m_mnuRecent->setObjectName("mnuRecent");
  m_fileMenu->addMenu(m_mnuRecent);
  m_fileMenu->addActions({CloseGame1, RunGame1});
  m_fileMenu->addSeparator();
  // The active editor's file commands go here (see mergeEditorMenus).
  m_editorFileSection = m_fileMenu->addSeparator();
  m_fileMenu->addAction(Settings1);
  m_fileMenu->addSeparator();
  m_fileMenu->addAction(Exit1);

  m_resourceMenu = bar->addMenu("&Resource");
  m_resourceMenu->setObjectName("mnuResource");
  m_resourceMenu->addActions({AddResource1, ExtractResource1, RemoveResource1});
  m_resourceMenu->addSeparator();
  m_resourceMenu->addAction(ExtractAllScriptRelatedFiles1);
  m_resourceMenu->addAction(RebuildResources1);
  m_resourceMenu->addSeparator();
  // Left empty here; fillSampleMenus fills it or disables it.
  m_addSampleMenu = m_resourceMenu->addMenu("Add Sample");
  m_addSampleMenu->setObjectName("mnuAddSample");

  QMenu* view = bar->addMenu("&View");
  QMenu* toolBar = view->addMenu("&Tool Bar");
  toolBar->addActions({ToolBar1, TextLabels1, Images1, AlwaysColour1});
  toolBar->addSeparator();
  toolBar->addAction(More1);
  view->addActions({ManagerBar1, PreviewBar1, ResourceCaption1, StatusBar1});
  view->addSeparator();
  view->addAction(FullScreen1);

  QMenu* tools = bar->addMenu("&Tools");
  tools->addActions({ViewEditor1, PictureEditor1, FontEditor1, CursorEditor1, TextEditor1, VocabEditor1, ScriptEditor1});
  tools->addSeparator();
  tools->addActions({Tonebench1, SCIVersionDetector1});

  QMenu* window = bar->addMenu("&Window");
  window->addActions({Cascade1, TileHorizontally1, TileVertically1, MinimizeAll1, ArrangeAll1});
  QMenu* web = bar->addMenu("&Web");
  web->addAction(CheckforLatestVersion1);
  // This action has no member pointer; it lives only in the Web menu.
  QAction* webSite = makeAction("GotoKestranesOfficialWebSite1", "Go to Kestrane's Official Web Site", nullptr);
  connect(webSite, &QAction::triggered, this, [] { QDesktopServices::openUrl(QUrl(kWebSiteUrl)); });
  web->addAction(webSite);
  QMenu* help = bar->addMenu("&Help");
  help->addActions({Contents1, Index1, Search1, GoToTheTutorial1});
  help->addSeparator();
  help->addAction(About1);
}

void TWndMain::buildToolBar() {
  m_mainPanel = addToolBar("Tool Bar");
  m_mainPanel->setObjectName("MainPanel");
  m_mainPanel->setMovable(false);
  m_mainPanel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

  // The icon is set before the button takes the action, whose change would reset the caption.
  OpenGame1->setIcon(CommandIcon("open"));
  m_tbOpen = new QToolButton(this);
  m_tbOpen->setObjectName("tbOpen");
  // The main part of the button runs Open Game; the arrow drops down the recent-games list shared
  // with the File menu.
  m_tbOpen->setPopupMode(QToolButton::MenuButtonPopup);
  m_tbOpen->setMenu(m_mnuRecent);
  m_tbOpen->setDefaultAction(OpenGame1);
  // The spaced caption is set after setDefaultAction, which copies the action's text onto the
  // button.
  m_tbOpen->setText(" Open ");
  m_tbOpen->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  m_mainPanel->addWidget(m_tbOpen);

  auto button = [this](const char* name, QAction* action, const QString& caption, const QIcon& icon) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setDefaultAction(action);
    b->setText(caption);
    b->setIcon(icon);
    b->setProperty("colourIcon", QVariant::fromValue(icon));
    // A widget added to a tool bar is shown and hidden through the QAction the tool bar returns,
    // so visibility is driven through placed rather than through the button.
    QAction* placed = m_mainPanel->addWidget(b);
    // The button shows and hides with its command.
    placed->setVisible(action->isVisible());
    connect(action, &QAction::changed, placed, [placed, action] { placed->setVisible(action->isVisible()); });
    // Any change to the action makes the button take the action's text again, so the short caption
    // is put back each time.
    connect(action, &QAction::changed, b, [b, caption] { b->setText(caption); });
    return b;
  };
  // The Open button gets the same colourIcon property that the lambda sets on the other buttons.
  m_tbOpen->setProperty("colourIcon", QVariant::fromValue(OpenGame1->icon()));
  button("tbClose", CloseGame1, "Close", CommandIcon("close"));
  button("tbRun", RunGame1, "Run", CommandIcon("run"));
  m_mainPanel->addSeparator();
  button("tbView", ViewEditor1, "View", ResourceTypeIcon(RtView));
  button("tbPicture", PictureEditor1, "Picture", ResourceTypeIcon(RtPic));
  button("tbFont", FontEditor1, "Font", ResourceTypeIcon(RtFont));
  button("tbCursor", CursorEditor1, "Cursor", ResourceTypeIcon(RtCursor));
  button("tbText", TextEditor1, "Text", ResourceTypeIcon(RtText));
  button("tbVocab", VocabEditor1, "Vocab", ResourceTypeIcon(RtVocab));
  button("tbScript", ScriptEditor1, "Script", ResourceTypeIcon(RtScript));
  button("tbSound", Tonebench1, "Sound", CommandIcon("sound"));
  m_mainPanel->addSeparator();
  // The Help button fires Contents1, the same command as F1.
  button("tbHelp", Contents1, " Help ", CommandIcon("help"));
  // The tool bar's own hide button.
  auto* hide = new QToolButton(this);
  hide->setObjectName("sbHideToolBar");
  hide->setText("x");
  hide->setAutoRaise(true);
  hide->setToolTip("Hide the tool bar");
  // Runs the same slot as the View menu's Tool Bar item, and only while that item is checked.
  connect(hide, &QToolButton::clicked, this, [this] { if (ToolBar1->isChecked()) ToolBar1Click(); });
  m_mainPanel->addWidget(hide);
  // Called once every button exists, so the look reaches all of them.
  applyToolBarLook();
}

void TWndMain::buildStatusAndTaskBar() {
  statusBar()->setObjectName("StatusBar");
  // The window and its status bar are handed to m_host, through which the commands report messages
  // and status lines.
  m_host.attach(this, statusBar());

  m_taskBarPanel = new QWidget(this);
  m_taskBarPanel->setObjectName("TaskBarPanel");
  auto* layout = new QVBoxLayout(m_taskBarPanel);
  layout->setContentsMargins(2, 0, 2, 0);
  m_taskBar = new QTabBar(m_taskBarPanel);
  m_taskBar->setObjectName("TaskBar");
  m_taskBar->setToolTip("Drag to move");
  m_taskBar->setMovable(true);
  m_taskBar->setExpanding(false);
  m_taskBar->setDocumentMode(true);
  // Right-clicking the task bar shows the window-arrangement commands, the same QAction objects as
  // the Window menu.
  m_taskBar->setContextMenuPolicy(Qt::ActionsContextMenu);
  m_taskBar->addActions({Cascade1, TileHorizontally1, TileVertically1, MinimizeAll1, ArrangeAll1});
  layout->addWidget(m_taskBar);
  // tabBarClicked fires on user clicks, including clicks on the current tab, and not when
  // setCurrentIndex is called. OpenEditor and childActivated can therefore move the current tab
  // without reactivating a window.
  connect(m_taskBar, &QTabBar::tabBarClicked, this, [this](int index) { taskTabClicked(index); });
  // The task bar sits above the status bar, under the client area.
  auto* bottom = new QToolBar("Task Bar", this);
  bottom->setObjectName("TaskBarDock");
  bottom->setMovable(false);
  bottom->addWidget(m_taskBarPanel);
  addToolBar(Qt::BottomToolBarArea, bottom);
  // Starts hidden. OpenEditor shows this tool bar, the panel's parent, when it adds a tab, and
  // finishClose hides it when the last tab goes.
  bottom->setVisible(false);
}

void TWndMain::RebuildRecentMenu() {
  // The list is rebuilt from scratch each time; an empty list shows one disabled "(empty)" item
  // instead of leaving the menu blank.
  m_mnuRecent->clear();
  if (m_recent.isEmpty()) {
    QAction* empty = m_mnuRecent->addAction("(empty)");
    empty->setEnabled(false);
    return;
  }
  for (int i = 0; i < m_recent.paths().size(); ++i) {
    QAction* item = m_mnuRecent->addAction(m_recent.caption(i));
    const QString path = m_recent.paths()[i];
    // Each item captures its path by value, so it keeps opening that folder until the menu is
    // rebuilt.
    connect(item, &QAction::triggered, this, [this, path] { OpenGameAt(path); });
  }
}

void TWndMain::fillSampleMenus() {
  // Samples live under the program folder; when that folder is missing, the whole Add Sample menu
  // is disabled.
  const QDir samples(QDir(m_programFolder).filePath("samples"));
  if (!samples.exists()) {
    m_addSampleMenu->setEnabled(false);
    return;
  }
  for (const char* kind : {"Cursor", "Font", "Pic", "View"}) {
    QMenu* sub = m_addSampleMenu->addMenu(kind);
    // Each kind's folder is its lower-cased name plus "s", so Pic reads samples/pics. A missing
    // folder yields an empty submenu.
    const QDir folder(samples.filePath(QString(kind).toLower() + "s"));
    // Only *.bin files are listed, sorted by name. Each item is captioned with the file name minus
    // its last suffix, so cursor1.bin shows as cursor1.
    for (const QFileInfo& info : folder.entryInfoList({"*.bin"}, QDir::Files, QDir::Name)) {
      const QString path = info.filePath();
      connect(sub->addAction(info.completeBaseName()), &QAction::triggered, this, [this, path] { AddSample(path); });
    }
  }
}

// Registering a kind re-runs updateEditorCommands, so its Tools command and tool bar button become
// enabled.
void TWndMain::addEditorKind(EditorKind kind) {
  m_editors.add(std::move(kind));
  updateEditorCommands();
}

void TWndMain::updateEditorCommands() {
  // Enabled exactly when m_editors has a kind for the type held in the action's data.
  for (QAction* a : {ViewEditor1, PictureEditor1, FontEditor1, CursorEditor1, TextEditor1, VocabEditor1, ScriptEditor1})
    a->setEnabled(m_editors.find(a->data().toInt()) != nullptr);
}

}  // namespace kestrane
