#pragma once
// TWndMain: the MDI frame. It owns the open game, the settings record, the GUI host, the
// editor kinds and the record of open windows, and the script highlighter that every window
// showing script source shares; it runs the menu and tool bar commands, opens, closes and runs
// games, keeps the recent-games list and the task bar of open windows. Editor windows see it
// only as their EditorServices.
#include <QMainWindow>
#include <QPointer>
#include <list>
#include <memory>
#include <optional>

#include "app/common/Synhighlightersci.h"
#include "app/shell/Config.h"
#include "app/common/editor_kind.h"
#include "app/common/editor_services.h"
#include "app/shell/file_associations.h"
#include "app/common/gui_host.h"
#include "app/shell/recent_games.h"
#include "app/common/user_prompts.h"
#include "core/archive/game.h"

class QAction;
class QMdiArea;
class QMenu;
class QTabBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace kestrane {

class TWndExplorer;

inline constexpr const char* kAppTitle = "Kestrane 3+";
inline constexpr const char* kMainCaption = "Kestrane 3.+";

class TWndMain : public QMainWindow, public EditorServices {
  Q_OBJECT
 public:
  // Builds the frame and reads the settings. `pendingArgument` is the command line's argument,
  // processed when the window is first shown.
  explicit TWndMain(const QString& pendingArgument = {}, QWidget* parent = nullptr);
  ~TWndMain() override;

  GuiHost& host() override { return m_host; }
  Game& game() { return *m_game; }
  sCONFIG& config() override { return m_config; }
  UserPrompts& prompts() override { return *m_prompts; }
  void setPrompts(std::unique_ptr<UserPrompts> prompts) { m_prompts = std::move(prompts); }
  // Where the samples, plug-ins and help pages are found.
  QString programFolder() const override { return m_programFolder; }
  QMdiArea* mdiArea() const { return m_mdi; }
  // The script highlighter's attributes, shared by every window that shows script source.
  TSynSCISyn& synSCISyn() override { return m_synSCISyn; }

  // ---- the open game
  // Closes the current game and loads the one at `path`; `name` becomes the game's name
  // unless game.ini names it. Returns whether the game is open afterwards.
  bool OpenGameAt(QString path, const QString& name = {});
  // Asks every window to close and empties the catalogue; false when a window refused.
  bool CloseGame();
  // Starts the game's interpreter for `folder` as game.ini or kestrane.ini names it.
  void RunGame(const QString& folder);
  void runGame(const QString& folder) override { RunGame(folder); }
  bool hasGame() const { return m_explorer != nullptr; }
  TWndExplorer* explorer() const { return m_explorer; }
  const QString& gameName() const { return m_gameName; }
  void setGameName(const QString& name) { m_gameName = name; }
  // Called by the explorer's set-up: recent games, caption, game commands enabled, status.
  void GameOpened();
  // A read found that the catalogue no longer describes the game's files (a volume header names
  // another resource): empties the catalogue and tells the explorer, the one window that shows
  // it. Editors keep their resource's identity, not its entry, and are left as they are.
  void catalogueStale();

  // ---- the editor registry
  // The editor kinds this application has; the program registers them where it starts.
  const EditorRegistry& editors() const { return m_editors; }
  // Adds (or replaces) an editor kind; its Tools menu command is enabled.
  void addEditorKind(EditorKind kind);
  // Creates and registers the child window of the type's editor; nothing when the type has no
  // editor here. `flags` 1 binds it to the resource `entry` (its identity is copied at once);
  // `data` and `format` go to the editor. `fileName` is the stand-alone file a window not
  // bound to a resource edits.
  EditorRecord* OpenEditor(int type, const ResourceEntry* entry, uint16_t flags, std::optional<Bytes> data,
                           int format, const QString& fileName = {});
  // The caption rule of the record's kind: prefix + " - " + ResourceName when bound, else
  // prefix + " - " + file name; the prefix alone for kinds whose caption names no file.
  void setCaption(EditorRecord& record, const QString& prefix) override;
  const std::list<std::unique_ptr<EditorRecord>>& records() const { return m_records; }
  int windowCount() const { return int(m_records.size()); }
  int serialNumber() const { return m_serial; }
  QTabBar* taskBar() const { return m_taskBar; }

  // ---- recent games
  RecentGames& recentGames() { return m_recent; }
  void RebuildRecentMenu();
  QMenu* recentMenu() const { return m_mnuRecent; }

  // ---- view toggles (the menu commands; each flips its check mark)
  void ToolBar1Click();
  void TextLabels1Click();
  void Images1Click();
  void AlwaysColour1Click();
  void StatusBar1Click();
  void FullScreen1Click();
  void ManagerBar1Click();
  void PreviewBar1Click();
  void ResourceCaption1Click();
  // The tool bar band's current height (47 large, 23 text, 35 small; 2 less in full screen).
  int toolBarBandHeight() const;

  // ---- other commands
  void OpenGame1Click();
  void NewGame1Click();
  // The welcome pages, while the ShowWelcome setting is on (at start).
  void ShowWelcomePages();
  void Settings1Click(int page = 0);
  void Tonebench1Click();
  void About1Click();
  // Adds a sample resource file to the game (the Add Sample submenus): the Add Resource
  // dialog asks for its number.
  void AddSample(const QString& file);
  // Opens whatever the command-line argument names (folder, map, script, resource file).
  void ProcessPendingArgument(QString argument);
  // Whether settings are saved at exit (false once they were removed from the store).
  bool savesSettings() const { return !m_settingsRemoved; }
  void settingsRemoved() { m_settingsRemoved = true; }
  // The association flags the Settings dialog edits; written at exit when they changed.
  AssociationFlags& associations() { return m_assocFlags; }
  // Applies a changed background colour to the client area.
  void applyBackground();
  // Loads (or, with an empty path, removes) the bitmap drawn behind the tool bar.
  void applyToolBarBitmap();
  // Centres the window on its screen.
  void centreWindow();
  // Whether each editor kind has an editor in this build (disabled menu items otherwise).
  void updateEditorCommands();

  // ---- the rest of the editors' services
  const sCONFIG& settings() const override { return m_config; }
  Game* openGame() override { return hasGame() ? m_game.get() : nullptr; }
  std::optional<EntryKey> addResource(int type, const Bytes& body, int number) override;
  void resourcesChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  void buildToolBar();
  void buildStatusAndTaskBar();
  void loadSettings();
  void saveSettings();
  void fillSampleMenus();
  void setGameCommands(bool open);
  void applyToolBarLook();
  EditorRecord* recordOf(QObject* subWindow) const;
  bool requestClose(EditorRecord* record);
  // Asks every window but `keep` to close, oldest first; false at the first refusal.
  bool closeOtherWindows(EditorRecord* keep);
  // Empties the catalogue and puts the frame back in its no-game state.
  void gameClosed();
  void finishClose(EditorRecord* record);
  void childActivated();
  // Shows the active editor's menus in the frame's menu bar, one arrangement for every window
  // state: its File commands in the File menu, its other menus after File. Takes back those of
  // the editor active before.
  void mergeEditorMenus(EditorWindow* window);
  void taskTabClicked(int index);
  int tabOf(const EditorRecord* record) const;
  QAction* makeAction(const char* objectName, const QString& text, void (TWndMain::*slot)());

  GuiHost m_host;
  // Outlives the windows that highlight with it: they are deleted in the destructor's body.
  TSynSCISyn m_synSCISyn;
  std::unique_ptr<Game> m_game;
  sCONFIG m_config;
  std::unique_ptr<UserPrompts> m_prompts;
  QString m_programFolder;
  QString m_pendingArgument;
  QString m_gameName;
  QString m_browseStart;
  bool m_shownOnce = false;
  bool m_settingsRemoved = false;
  bool m_closingMain = false;

  EditorRegistry m_editors;
  std::list<std::unique_ptr<EditorRecord>> m_records;
  int m_serial = 0;
  TWndExplorer* m_explorer = nullptr;  // present exactly while a game is open
  RecentGames m_recent;
  std::unique_ptr<FileAssociations> m_associations;
  AssociationFlags m_assocFlags;

  struct SavedGeometry {
    QRect geometry;
    Qt::WindowStates state;
    bool visible = true;
  };
  std::optional<SavedGeometry> m_beforeFullScreen;

  QMdiArea* m_mdi = nullptr;
  QToolBar* m_mainPanel = nullptr;
  QTabBar* m_taskBar = nullptr;
  QWidget* m_taskBarPanel = nullptr;
  QMenu* m_mnuRecent = nullptr;
  QMenu* m_fileMenu = nullptr;
  QAction* m_editorFileSection = nullptr;  // the File menu's place for the active editor's commands
  QList<QPointer<QAction>> m_mergedMenuActions;  // what mergeEditorMenus put into the menus
  QMenu* m_resourceMenu = nullptr;
  QMenu* m_addSampleMenu = nullptr;
  QToolButton* m_tbOpen = nullptr;

 public:
  // The commands, named after their menu items (objectNames match).
  QAction *NewGame1 = nullptr, *OpenGame1 = nullptr, *CloseGame1 = nullptr, *RunGame1 = nullptr,
          *Settings1 = nullptr, *Exit1 = nullptr;
  QAction *AddResource1 = nullptr, *ExtractResource1 = nullptr, *RemoveResource1 = nullptr,
          *ExtractAllScriptRelatedFiles1 = nullptr, *RebuildResources1 = nullptr;
  QAction *ToolBar1 = nullptr, *TextLabels1 = nullptr, *Images1 = nullptr, *AlwaysColour1 = nullptr,
          *More1 = nullptr, *ManagerBar1 = nullptr, *PreviewBar1 = nullptr, *ResourceCaption1 = nullptr,
          *StatusBar1 = nullptr, *FullScreen1 = nullptr;
  QAction *ViewEditor1 = nullptr, *PictureEditor1 = nullptr, *FontEditor1 = nullptr, *CursorEditor1 = nullptr,
          *TextEditor1 = nullptr, *VocabEditor1 = nullptr, *ScriptEditor1 = nullptr, *Tonebench1 = nullptr,
          *SCIVersionDetector1 = nullptr;
  QAction *Cascade1 = nullptr, *TileHorizontally1 = nullptr, *TileVertically1 = nullptr, *MinimizeAll1 = nullptr,
          *ArrangeAll1 = nullptr;
  QAction *CheckforLatestVersion1 = nullptr, *Contents1 = nullptr, *Index1 = nullptr, *Search1 = nullptr,
          *GoToTheTutorial1 = nullptr, *About1 = nullptr;
};

// The program folder: <bin>/../share/kestrane when installed, else the source tree's data/.
QString FindProgramFolder();

}  // namespace kestrane
