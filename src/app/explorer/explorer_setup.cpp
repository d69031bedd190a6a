// TWndExplorer: setting the window up for a loaded game, the type tree and the game's
// information page (name, location, icon, screen shot, notes).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QToolBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// Item data role that holds the resource type of a tree node; the root stores -1 under it.
constexpr int kTypeRole = Qt::UserRole + 1;
// Text put in the notes box when game.txt cannot be opened.
constexpr const char* kNotesPrompt = "Enter game information here...";

// A label that runs an action when clicked (the icon and the screen shot).
class ClickLabel : public QLabel {
 public:
  ClickLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), m_onClick(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // A press of any mouse button runs the action, and the event is not passed on to QLabel.
  void mousePressEvent(QMouseEvent*) override { m_onClick(); }

 private:
  std::function<void()> m_onClick;
};

// Replaces `target` with a byte-for-byte copy of `source`.
bool CopyOver(const QString& source, const QString& target) {
  // The old target is removed first because QFile::copy will not overwrite an existing file.
  QFile::remove(target);
  return QFile::copy(source, target);
}

}  // namespace

// Builds the game information page once and adds it to the preview pane. Clicking the icon or the
// screen shot opens a single-file chooser in the game folder, and a chosen file is copied into
// game.ico or game.bmp.
void TWndExplorer::buildGameInfo() {
  auto* page = new QWidget;
  page->setObjectName("PageGameInfo");
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  m_icon = new ClickLabel(page, [this] {
    const QStringList file = m_main.prompts().chooseOpenFiles(this, "Game Icon", gamePath(), "Icons (*.ico)|*.ico", false);
    if (!file.isEmpty()) setGameIcon(file.first());
  });
  m_icon->setObjectName("imgGameIcon");
  m_icon->setFixedSize(32, 32);
  top->addWidget(m_icon);
  auto* labels = new QVBoxLayout;
  m_gameNameLabel = new QLabel(page);
  m_gameNameLabel->setObjectName("lblGameName");
  m_locationLabel = new QLabel(page);
  m_locationLabel->setObjectName("lblLocation");
  m_locationLabel->setWordWrap(true);
  labels->addWidget(m_gameNameLabel);
  labels->addWidget(m_locationLabel);
  top->addLayout(labels, 1);
  layout->addLayout(top);
  m_screenShot = new ClickLabel(page, [this] {
    const QStringList file = m_main.prompts().chooseOpenFiles(this, "Screen Shot", gamePath(), "Bitmaps (*.bmp)|*.bmp", false);
    if (!file.isEmpty()) setScreenShot(file.first());
  });
  m_screenShot->setObjectName("imgScreenShot");
  m_screenShot->setMinimumSize(160, 100);
  m_screenShot->setAlignment(Qt::AlignCenter);
  m_screenShot->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(m_screenShot);
  m_notes = new QPlainTextEdit(page);
  m_notes->setObjectName("memoNotes");
  layout->addWidget(m_notes, 1);
  // Any edit, including the one setPlainText makes while loading, marks the notes as changed;
  // loadGameInfo clears the mark afterwards.
  connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_notesChanged = true; });
  m_preview->addPage(page);
}

// The name comes from game.ini's Game/Name when the file exists, defaulting to the current name or
// "New Game". Without game.ini, an empty current name becomes the game folder's name, or "My Game"
// when that is empty too. Example: no game.ini, no name, folder "kq1" gives "kq1".
void TWndExplorer::loadGameInfo() {
  Game& g = game();
  const std::filesystem::path iniPath = g.GameFile("game.ini");
  m_ini = std::make_unique<IniFile>(iniPath);
  m_hasIni = m_ini->exists();
  QString name = m_main.gameName();
  if (m_hasIni) {
    const QString fallback = name.isEmpty() ? QStringLiteral("New Game") : name;
    name = QString::fromStdString(m_ini->value("Game", "Name", fallback.toStdString()));
  } else if (name.isEmpty()) {
    name = QFileInfo(gamePath()).fileName();
    if (name.isEmpty()) name = "My Game";
  }
  m_main.setGameName(name);

  const QString bmp = QString::fromStdString(g.GameFile("game.bmp").string());
  // A missing game.bmp leaves an empty picture. A missing game.ico falls back to the game
  // explorer's own icon.
  m_screenShot->setPixmap(QFileInfo::exists(bmp) ? QPixmap(bmp) : QPixmap());
  const QString ico = QString::fromStdString(g.GameFile("game.ico").string());
  m_icon->setPixmap(QFileInfo::exists(ico) ? QIcon(ico).pixmap(32, 32) : ResourceTypeIcon(RtGameExplorer).pixmap(32, 32));
  const QString txt = QString::fromStdString(g.GameFile("game.txt").string());
  QFile notes(txt);
  // Notes are read with the local 8-bit encoding; saveNotes writes them back the same way.
  m_notes->setPlainText(notes.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(notes.readAll()) : kNotesPrompt);
  // Cleared here because setPlainText above fired textChanged.
  m_notesChanged = false;
  m_gameNameLabel->setText("Game Name: " + name);
  m_locationLabel->setText("Location: " + gamePath());
}

// m_filling stays true while the tree is rebuilt, so treeSelectionChanged ignores the selection
// changes this causes; it is then called once at the end. loadGameInfo runs before fillTree
// because the root node takes the game name and icon. m_hasSrc is set before fillHeaderList and
// fillTree, which both depend on it.
void TWndExplorer::ExplorerSetUp() {
  Game& g = game();
  m_filling = true;
  m_selectedType = -1;
  const bool labels = m_main.config().TextLabels;
  // With captions the buttons are 45 x 40, without 29 x 28.
  tbExplorer->setToolButtonStyle(labels ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  for (QAction* action : tbExplorer->actions())
    if (QWidget* button = tbExplorer->widgetForAction(action)) button->setMinimumSize(labels ? QSize(45, 40) : QSize(29, 28));
  loadGameInfo();

  m_sortColumn = -1;
  m_remembered.fill(std::nullopt);
  m_hasSrc = QFileInfo(QString::fromStdString((std::filesystem::path(g.GamePath()) / "src").string())).isDir();
  fillHeaderList();

  const sCONFIG& config = m_main.config();
  applyListLook();
  setManagerBarVisible(config.ManagerBarV);
  setPreviewVisible(config.ShowPreview);
  setCaptionVisible(config.ShowResourceCaption);
  // The middle pane gets what the two bars leave, but at least 200. Example: width 1000, bars 200
  // and 250, gives sizes 200, 550, 250.
  m_splitter->setSizes({config.ManagerBarWidth, qMax(200, width() - config.ManagerBarWidth - config.PreviewBarWidth),
                        config.PreviewBarWidth});

  fillTree();
  lbSCIVersion->setText(g.version().name);
  m_filling = false;
  treeSelectionChanged();
  m_main.GameOpened();
}

void TWndExplorer::applyListLook() {
  const sCONFIG& config = m_main.config();
  // Only the low two bits of the configured style are used.
  setViewStyle(ViewStyle(config.ViewStyle & 3));
  QString listStyle;
  if (config.GridLines) {
    // A style sheet on the items takes their selected look away too: it is given back here.
    listStyle += "QTreeView::item { border-bottom: 1px solid palette(mid); border-right: 1px solid palette(mid); }"
                 "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }";
  }
  if (config.HotTrack) {
    listStyle += "QTreeView::item:hover, QListView::item:hover { color: palette(highlight);";
    if (config.UnderlineH) listStyle += " text-decoration: underline;";
    listStyle += " }";
    // Underlining every item happens only when hot tracking is on too.
    if (config.UnderlineC) listStyle += "QTreeView::item, QListView::item { text-decoration: underline; }";
  }
  lvResources->setStyleSheet(listStyle);
  lvResourcesIcons->setStyleSheet(listStyle);
  lvResources->setMouseTracking(config.HotTrack);
  // The hand cursor needs both HotTrack and HandPoint.
  lvResources->viewport()->setCursor(config.HotTrack && config.HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
  lvResources->setFrameShape(config.FlatScroll ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TWndExplorer::fillTree() {
  const SciVersion& version = game().version();
  tvResTypes->clear();
  m_root = new QTreeWidgetItem(tvResTypes, {m_main.gameName()});
  m_root->setIcon(0, m_icon->pixmap().isNull() ? ResourceTypeIcon(RtGameExplorer) : QIcon(m_icon->pixmap()));
  m_root->setData(0, kTypeRole, -1);
  m_root->setFlags(m_root->flags() | Qt::ItemIsEditable);
  int wanted = m_main.config().DefaultResourceType;
  // The configured default type is used only if it lies in range and the version lists it.
  // Otherwise type 0 is wanted; if type 0 is not listed either, no node matches and the root is
  // selected.
  if (wanted < 0 || wanted >= kMapTypeCount || !(version.typeMask & (1u << wanted))) wanted = 0;
  QTreeWidgetItem* current = nullptr;
  int index = 0;
  for (int t = 0; t < kMapTypeCount; ++t) {
    // Bit t of typeMask says whether the version has type t; unlisted types get no node and do not
    // advance index.
    if (!(version.typeMask & (1u << t))) continue;
    auto* node = new QTreeWidgetItem(m_root, {TypeInfo(t).plural});
    node->setIcon(0, ResourceTypeIcon(t));
    node->setData(0, kTypeRole, t);
    if (t == wanted) current = node;
    // Headers hang under the tree's fourth node, the root counted (Scripts, when views and
    // pictures are listed).
    if (++index == 3 && m_hasSrc) {
      auto* headers = new QTreeWidgetItem(node, {TypeInfo(RtScriptHeader).plural});
      headers->setIcon(0, ResourceTypeIcon(RtScriptHeader));
      headers->setData(0, kTypeRole, int(RtScriptHeader));
    }
  }
  tvResTypes->expandAll();
  tvResTypes->setCurrentItem(current ? current : m_root);
}

// The root (type -1) hides the resource list and shows the game information; any other node shows
// the list for its type. Either way the commands are re-enabled to match.
void TWndExplorer::treeSelectionChanged() {
  if (m_filling) return;
  QTreeWidgetItem* item = tvResTypes->currentItem();
  if (!item) return;
  const int type = item->data(0, kTypeRole).toInt();
  if (type < 0) {
    m_selectedType = -1;
    PanelLV->hide();
    m_preview->showGameInfo(m_main.gameName());
    updateCommands();
    return;
  }
  PanelLV->show();
  SelectType(type);
  updateCommands();
}

// Creates game.ini holding only the current name when it does not exist yet. A failed save leaves
// m_hasIni false, so the next call tries again.
bool TWndExplorer::ensureGameIni() {
  if (m_hasIni) return true;
  m_ini->setValue("Game", "Name", m_main.gameName().toStdString());
  if (!m_ini->save(m_main.host())) return false;
  m_hasIni = true;
  return true;
}

// An empty name is ignored. When saving game.ini fails, the name, caption and label all stay
// unchanged.
void TWndExplorer::renameGame(const QString& name) {
  if (name.isEmpty()) return;
  m_ini->setValue("Game", "Name", name.toStdString());
  if (!m_ini->save(m_main.host())) return;
  m_hasIni = true;
  m_main.setGameName(name);
  m_preview->setCaption(name);
  m_gameNameLabel->setText("Game Name: " + name);
}

// Writes game.txt only after an edit. If the file cannot be opened, the changed mark stays set so
// a later call tries again.
void TWndExplorer::saveNotes() {
  if (!m_notesChanged) return;
  QFile notes(QString::fromStdString(game().GameFile("game.txt").string()));
  if (notes.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    notes.write(m_notes->toPlainText().toLocal8Bit());
    m_notesChanged = false;
  }
}

// The chosen file is copied in as game.ico, and the label and the tree root both get its 32 x 32
// image. Returns false, changing no display, when the copy fails.
bool TWndExplorer::setGameIcon(const QString& file) {
  const QString target = QString::fromStdString(game().GameFile("game.ico").string());
  if (!CopyOver(file, target)) return false;
  const QPixmap icon = QIcon(target).pixmap(32, 32);
  m_icon->setPixmap(icon);
  if (m_root) m_root->setIcon(0, QIcon(icon));
  return true;
}

bool TWndExplorer::setScreenShot(const QString& file) {
  const QString target = QString::fromStdString(game().GameFile("game.bmp").string());
  if (!CopyOver(file, target)) return false;
  m_screenShot->setPixmap(QPixmap(target));
  return true;
}

// The catalogue is emptied and reloaded from the same path. On failure the game is closed and
// false returned; on success the whole window is set up again.
bool TWndExplorer::ReloadGame() {
  Game& g = game();
  g.catalogue().ClearCatalogue();
  if (!g.LoadGame(g.GamePath())) {
    m_main.host().report(MessageKind::Error,
                         "An extemely odd error occured that shouldn't have. Go figure. The game will now close.");
    m_main.CloseGame();
    return false;
  }
  ExplorerSetUp();
  return true;
}

}  // namespace kestrane
