/*
 * Runs the main window's lifetime: start-up, loading and saving settings, and opening and closing
 * a game. The constructor builds the actions, menus and bars before loadSettings, because settings
 * are applied by toggling those actions. OpenGameAt first closes the current game and then opens
 * the game explorer. CloseGame closes every other editor window before the explorer, and any
 * window that refuses stops the whole close. closeEvent goes the same way and saves settings only
 * once no window is left.
 */
#include "app/shell/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "app/explorer/Explorer.h"
#include "app/shell/Splash.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {
// The window's designed size, used when the settings hold none.
constexpr int kDesignedWidth = 1000;
constexpr int kDesignedHeight = 700;
}  // namespace

QString FindProgramFolder() {
  // An installed layout keeps its data in ../share/kestrane next to the executable's folder;
  // otherwise the build-time source data path is used.
  const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath("../share/kestrane");
  if (QFileInfo(installed).isDir()) return QDir(installed).canonicalPath();
  return QStringLiteral(KESTRANE_SOURCE_DATA);
}

TWndMain::TWndMain(const QString& pendingArgument, QWidget* parent)
    : QMainWindow(parent),
      m_game(std::make_unique<Game>(m_host)),
      m_prompts(std::make_unique<UserPrompts>()),
      m_pendingArgument(pendingArgument) {
  setObjectName("WndMain");
  m_programFolder = FindProgramFolder();
  m_mdi = new QMdiArea(this);
  m_mdi->setObjectName("ClientArea");
  setCentralWidget(m_mdi);
  buildActions();
  buildMenus();
  buildToolBar();
  buildStatusAndTaskBar();
  connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { childActivated(); });

  loadSettings();
  if (m_config.SplashScreen) {
    auto* splash = new TDlgSplash(this);
    splash->show();
    // The splash closes itself on the first tick of its 1500 ms timer.
    QTimer::singleShot(1500, splash, &QWidget::close);
  }
  setWindowTitle(kMainCaption);
  const QString tonebench = QDir(m_programFolder).filePath("plugins/tonebench");
  const bool hasTonebench = QFileInfo::exists(tonebench) || QFileInfo::exists(tonebench + ".exe");
  Tonebench1->setVisible(hasTonebench);
  // Puts the game object in its closed state before the game commands are disabled.
  m_game->CloseGame();
  RebuildRecentMenu();
  fillSampleMenus();
  setGameCommands(false);
  updateEditorCommands();
}

TWndMain::~TWndMain() {
  // Children go before the registry they point into.
  for (const auto& record : m_records)
    if (record->window) record->window->setRecord(nullptr);
  // Member destructors run before QMainWindow deletes its children, so the editor windows would
  // otherwise outlive m_records. Deleting the area here destroys them first.
  delete m_mdi;
  m_mdi = nullptr;
}

void TWndMain::loadSettings() {
  QSettings store(kSettingsOrganisation, kSettingsApplication);
  m_config = LoadConfig(store);
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                         : QRect(0, 0, 1280, 800);
  const int width = m_config.Width.value_or(kDesignedWidth);
  const int height = m_config.Height.value_or(kDesignedHeight);
  // A missing position centres the window. On a screen 1920 wide, the designed width of 1000 gives
  // left = (1920 - 1000) / 2 = 460.
  const int left = m_config.Left.value_or((screen.width() - width) / 2);
  const int top = m_config.Top.value_or((screen.height() - height) / 2);
  setGeometry(left, top, width, height);
  if (m_config.WindowState == 1) setWindowState(Qt::WindowMaximized);

  // Menu items start ticked for these; the commands flip both the tick and the state.
  if (!m_config.StatusBar) { m_config.StatusBar = true; StatusBar1Click(); }
  if (!m_config.TextLabels) { m_config.TextLabels = true; TextLabels1Click(); }
  if (!m_config.AlwaysColour) { m_config.AlwaysColour = true; AlwaysColour1Click(); }
  if (!m_config.ToolBarImages) { m_config.ToolBarImages = true; Images1Click(); }
  // These start unticked.
  if (!m_config.ToolBar) { m_config.ToolBar = true; ToolBar1Click(); }
  // Full screen works the other way round: a stored true is reset to false, and the handler's flip
  // turns it on.
  if (m_config.FullScreen) { m_config.FullScreen = false; FullScreen1Click(); }
  ResourceCaption1->setChecked(m_config.ShowResourceCaption);
  ManagerBar1->setChecked(m_config.ManagerBarV);
  PreviewBar1->setChecked(m_config.ShowPreview);
  applyToolBarBitmap();
  applyBackground();

  m_associations = std::make_unique<FileAssociations>(
      FileAssociations::ForUser(QCoreApplication::applicationFilePath()));
  m_assocFlags = m_associations->load();

  QStringList recent = m_config.PrevOpened;
  m_recent.setPaths(recent);
  // The next Open Game browse starts at the most recent game, or at the program folder when there
  // is none.
  m_browseStart = recent.isEmpty() ? m_programFolder : recent.first();
}

void TWndMain::saveSettings() {
  if (m_settingsRemoved) return;
  if (m_config.FullScreen) {
    // Full screen is left first, so the geometry saved below is the windowed one.
    FullScreen1Click();
    m_config.FullScreen = true;  // remembered for the next start
  }
  m_config.WindowState = isMaximized() ? 1 : 0;
  // When the window is maximised, normalGeometry gives the size it returns to, which loadSettings
  // restores before maximising again.
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  m_config.Top = normal.top();
  m_config.Left = normal.left();
  m_config.Width = normal.width();
  m_config.Height = normal.height();
  m_config.LastDirectory = m_browseStart;
  m_config.PrevOpened = m_recent.paths();
  QSettings store(kSettingsOrganisation, kSettingsApplication);
  SaveConfig(store, m_config);
  m_associations->save(m_assocFlags);
}

void TWndMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_shownOnce) return;
  m_shownOnce = true;
  if (!m_pendingArgument.isEmpty()) {
    // After the window is on screen, as the start-up order wants.
    QTimer::singleShot(0, this, [this] { ProcessPendingArgument(std::exchange(m_pendingArgument, QString())); });
  }
}

void TWndMain::closeEvent(QCloseEvent* event) {
  // Closing the game asks every window (editors too, when no game is open) to close.
  CloseGame();
  // A window that refused to close keeps the count above zero; the main window then stays open and
  // the settings are not saved.
  if (windowCount() > 0) {
    event->ignore();
    return;
  }
  saveSettings();
  event->accept();
}

bool TWndMain::OpenGameAt(QString path, const QString& name) {
  CloseGame();
  if (windowCount() > 0) return false;
  if (path.size() > 1 && (path.endsWith('/') || path.endsWith('\\'))) path.chop(1);
  m_gameName = name;
  if (!m_game->LoadGame(path.toStdString())) {
    m_host.status("Loading Game Failed!");
    // Returns the window to its no-game state after a failed load.
    CloseGame();
    return false;
  }
  m_host.status("Game Loaded.");
  OpenEditor(RtGameExplorer, nullptr, 0, std::nullopt, 1);
  return m_explorer != nullptr;
}

void TWndMain::GameOpened() {
  m_recent.add(QString::fromStdString(m_game->GamePath()));
  RebuildRecentMenu();
  setWindowTitle(QStringLiteral("%1 - %2").arg(kMainCaption, m_gameName));
  setGameCommands(true);
  m_host.status("Game Loaded.");
}

bool TWndMain::CloseGame() {
  if (m_explorer) {
    EditorRecord* explorerRecord = m_explorer->record();
    // The Closing flag stays set while the other windows close. It is cleared again if one
    // refuses, and the game stays open.
    explorerRecord->flags |= EditorFlag::Closing;
    if (!closeOtherWindows(explorerRecord)) {
      explorerRecord->flags &= uint16_t(~EditorFlag::Closing);
      return false;
    }
    // Closing the explorer finishes closing the game (see eventFilter).
    explorerRecord->subWindow->close();
    // True only when closing the explorer cleared m_explorer; if the explorer refused, the game
    // stays open.
    return m_explorer == nullptr;
  }
  if (!closeOtherWindows(nullptr)) return false;
  gameClosed();
  return true;
}

bool TWndMain::closeOtherWindows(EditorRecord* keep) {
  for (auto it = m_records.begin(); it != m_records.end();) {
    // The iterator moves on before close(), so the loop does not depend on the record still being
    // in m_records afterwards.
    EditorRecord* record = (it++)->get();
    if (record == keep) continue;
    const int before = windowCount();
    record->subWindow->close();
    if (windowCount() == before) return false;  // the window refused
  }
  // With a kept window exactly one may remain; without one, none may.
  return windowCount() <= (keep ? 1 : 0);
}

void TWndMain::gameClosed() {
  m_explorer = nullptr;
  if (m_records.empty()) m_serial = 0;
  m_game->CloseGame();
  setGameCommands(false);
  setWindowTitle(kMainCaption);
  m_host.gaugeEnd();
  m_host.status("Game Closed.");
}

void TWndMain::setGameCommands(bool open) {
  CloseGame1->setEnabled(open);
  RunGame1->setEnabled(open);
  m_resourceMenu->menuAction()->setVisible(open);
  ManagerBar1->setVisible(open);
  PreviewBar1->setVisible(open);
}

void TWndMain::OpenGame1Click() {
  const QString folder = m_prompts->chooseFolder(
      this, "Open Game", "Please select the directory which the game you wish to open is located in.",
      m_browseStart, true);
  if (folder.isEmpty()) return;
  // The chosen folder becomes the next browse start even if the load then fails.
  m_browseStart = folder;
  OpenGameAt(folder);
}

}  // namespace kestrane
