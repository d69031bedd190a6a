#pragma once
// TWndExplorer, the Game Explorer: the open game's resource types as a tree, the selected
// type's resources as a list, a preview of the selected resource and the resource commands.
// It owns no resource data: the list is a view of the game's catalogue.
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "app/common/editor_window.h"
#include "app/common/view_style.h"
#include "core/archive/catalogue.h"
#include "core/archive/ini_file.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kestrane {

class Game;
class PreviewPane;
class TWndMain;

class TWndExplorer : public EditorWindow {
  Q_OBJECT
 public:
  explicit TWndExplorer(TWndMain& main);
  ~TWndExplorer() override;

  // Sets the window up for the freshly loaded game: name, pictures, tree, list and preview.
  void ExplorerSetUp();
  // Reads the map again and sets the window up; on failure reports and closes the game.
  bool ReloadGame();
  // Makes `type` the selected type (28 shows the header list) and fills the list.
  void SelectType(int type);
  // Rebuilds the list of the selected type and selects the remembered entry.
  void RefreshList();
  // Selects the entry's row (switching type when needed) and remembers it for its type.
  void SelectEntry(ResourceEntry* entry);
  // Rebuilds the preview of the selection.
  void RefreshPreview();

  // ---- commands (tool bar, pop-up menu, the main window's Resource menu)
  void AddClick();
  void ExtractClick();
  void DeleteClick();
  void EditClick();
  void PropertiesClick();
  void RebuildClick();
  void ExtractAllScriptRelatedClick();
  // Adds resource bytes to the game through the Add Resource dialog (Add, Add Sample);
  // `number` -1 lets the dialog ask for it. The new entry, or null when cancelled or failed.
  ResourceEntry* AddResourceData(int type, const Bytes& data, int number);
  // Whether a read gave the bytes. A read that found the catalogue no longer describing the
  // files goes to the main window, which empties the catalogue and calls catalogueCleared.
  // Every caller of the reader passes its result here.
  bool readSucceeded(const ReadResult& read);
  // Drops the rows and everything remembered of the emptied catalogue.
  void catalogueCleared();
  void setViewStyle(ViewStyle style);
  // Applies the list settings (view style, grid lines, hot tracking, flat scroll bars) at once.
  void applyListLook();
  ViewStyle viewStyle() const { return m_viewStyle; }

  void setManagerBarVisible(bool on);
  void setPreviewVisible(bool on);
  void setCaptionVisible(bool on);

  // ---- what the window shows (tests read these)
  int selectedType() const { return m_selectedType; }
  // The catalogue entries of the selected rows, in row order. Rows hold keys: the entries are
  // looked up now and stay valid only until the catalogue is next cleared or reloaded.
  std::vector<ResourceEntry*> selectedEntries() const;
  ResourceEntry* entryOfRow(int row) const;
  QString gameName() const;
  int sortColumn() const { return m_sortColumn; }
  // Sorts by a header column (the header's index - 1; -1 is the name).
  void sortBy(int sortColumn);
  PreviewPane* preview() const { return m_preview; }
  // The game.ini of the game, when the game has one.
  const IniFile* gameIni() const { return m_hasIni ? m_ini.get() : nullptr; }
  // Renames a row: the new caption is stored in game.ini (created when missing).
  void renameRow(int row, const QString& caption);
  // Renames the game (the tree root's in-place edit).
  void renameGame(const QString& name);
  // Saves changed notes to game.txt.
  void saveNotes();
  // Replaces the game's icon or screen shot with a copy of `file`.
  bool setGameIcon(const QString& file);
  bool setScreenShot(const QString& file);

  void releaseEditor() override;

  // Controls named as the form names them.
  QToolBar* tbExplorer;
  QLabel* lbSCIVersion;
  QWidget* pnResTypes;
  QTreeWidget* tvResTypes;
  QWidget* PanelLV;
  QWidget* pnResCap;
  QLabel* imgResType;
  QLabel* lblResType;
  QLabel* lblResTypeDesc;
  QTreeWidget* lvResources;
  QListView* lvResourcesIcons;  // lvResources in the icon and list styles
  QTreeWidget* lvHeaders;
  QStackedWidget* m_lists;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildToolBar();
  void buildTree();
  void fillTree();
  void buildList();
  void buildGameInfo();
  void loadGameInfo();
  void fillHeaderList();
  void treeSelectionChanged();
  void listSelectionChanged();
  void headerClicked(int section);
  void itemRenamed(QTreeWidgetItem* item, int column);
  void updateCommands();
  // The four list styles as items of `menu`, in the menus' order.
  void addViewStyleItems(QMenu* menu);
  bool ensureGameIni();
  Game& game() const;
  QString gamePath() const;
  // Whether the game can be written (SCI0 layouts); reports "Sorry! Unimplemented!" otherwise.
  bool sci0Only();

  TWndMain& m_main;
  std::unique_ptr<IniFile> m_ini;
  bool m_hasIni = false;
  bool m_hasSrc = false;
  bool m_filling = false;  // the list or tree is being rebuilt: selection signals are ignored
  bool m_busyCommand = false;
  int m_sortColumn = -1;
  int m_selectedType = -1;
  // The row each type had selected, found again when the type is shown.
  std::array<std::optional<EntryKey>, kMapTypeCount> m_remembered{};
  ViewStyle m_viewStyle = ViewStyle::Details;
  bool m_notesChanged = false;
  PreviewPane* m_preview;
  QSplitter* m_splitter;
  QAction *m_add, *m_extract, *m_delete, *m_edit, *m_properties, *m_rebuild;
  QToolButton* m_viewButton;
  QTreeWidgetItem* m_root = nullptr;
  QLabel* m_gameNameLabel;
  QLabel* m_locationLabel;
  QLabel* m_icon;
  QLabel* m_screenShot;
  QPlainTextEdit* m_notes;
};

}  // namespace kestrane
