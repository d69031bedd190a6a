/*
 * Builds the Game Explorer window: a tool bar, then a splitter holding the resource-type tree, the
 * list panel with its caption strip, and the preview pane. The list panel is a stack of three
 * views: a details tree, an icon or list view sharing that tree's model and selection, and a
 * separate script-header list; setViewStyle picks which of the first two shows. One event filter
 * on the three lists turns Enter, Delete and F2 into the window's commands. updateCommands enables
 * commands from the current selection, and releaseEditor writes the view style and bar widths into
 * the main window's config.
 */
#include "app/explorer/Explorer.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/explorer/explorer_rows.h"
#include "app/explorer/preview_pane.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// A strip with a caption and a close button, over a panel.
QWidget* CaptionStrip(QWidget* parent, const QString& text, const char* name, const QString& closeTip, QLabel** label,
                      QToolButton** close) {
  // The label and close button are handed back through the out-parameters, so the caller can
  // connect the button.
  auto* strip = new QWidget(parent);
  strip->setObjectName(name);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(4, 2, 2, 2);
  *label = new QLabel(text, strip);
  row->addWidget(*label, 1);
  *close = new QToolButton(strip);
  (*close)->setText("x");
  (*close)->setToolTip(closeTip);
  (*close)->setAutoRaise(true);
  row->addWidget(*close);
  return strip;
}

}  // namespace

TWndExplorer::TWndExplorer(TWndMain& main) : m_main(main) {
  setObjectName("TWndExplorer");
  setWindowTitle("Game Explorer");
  m_ini = std::make_unique<IniFile>(std::filesystem::path());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildToolBar();
  layout->addWidget(tbExplorer);

  m_splitter = new QSplitter(this);
  m_splitter->setObjectName("ExplorerSplitter");
  buildTree();
  buildList();
  // The preview pane receives this window and the main window, so it is made after the lists it
  // previews from.
  m_preview = new PreviewPane(*this, m_main, m_splitter);
  buildGameInfo();
  m_splitter->addWidget(pnResTypes);
  m_splitter->addWidget(PanelLV);
  m_splitter->addWidget(m_preview);
  // Extra width goes to the list panel at index 1; the tree and the preview keep their widths.
  m_splitter->setStretchFactor(1, 1);
  layout->addWidget(m_splitter, 1);
  resize(900, 560);
}

TWndExplorer::~TWndExplorer() = default;

// The explorer holds no game of its own and always reads the main window's.
Game& TWndExplorer::game() const { return m_main.game(); }

QString TWndExplorer::gamePath() const { return QString::fromStdString(game().GamePath()); }

QString TWndExplorer::gameName() const { return m_main.gameName(); }

void TWndExplorer::buildToolBar() {
  tbExplorer = new QToolBar(this);
  tbExplorer->setObjectName("tbExplorer");
  // Each command's icon is looked up by its lower-cased caption. A null slot leaves the action
  // unconnected.
  auto command = [this](const char* name, const QString& text, const char* tip, void (TWndExplorer::*slot)()) {
    QAction* action = tbExplorer->addAction(CommandIcon(text.toLower()), text);
    action->setObjectName(name);
    action->setToolTip(tip);
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
  };
  m_add = command("tbAdd", "Add", "Add resource files to the game", &TWndExplorer::AddClick);
  m_extract = command("tbExtract", "Extract", "Save the selected resources as files", &TWndExplorer::ExtractClick);
  m_delete = command("tbDelete", "Delete", "Delete the selected resources (Delete)", &TWndExplorer::DeleteClick);
  m_edit = command("tbEdit", "Edit", "Open the selected resource in its editor (Enter)", &TWndExplorer::EditClick);
  m_properties = command("tbProperties", "Propeties", "Change the type or number of the selected resource",
                         &TWndExplorer::PropertiesClick);
  m_rebuild = command("tbRebuild", "Rebuild", "Rewrite the game's volumes into one, dropping old copies",
                      &TWndExplorer::RebuildClick);

  // "View" cycles the styles; its drop-down sets them directly.
  m_viewButton = new QToolButton(tbExplorer);
  m_viewButton->setObjectName("tbView");
  m_viewButton->setText("View");
  m_viewButton->setToolTip("Change how the resources are listed");
  m_viewButton->setPopupMode(QToolButton::MenuButtonPopup);
  auto* styles = new QMenu(m_viewButton);
  addViewStyleItems(styles);
  m_viewButton->setMenu(styles);
  // A click on the button itself advances in menu order: LargeIcons, SmallIcons, List, Details,
  // then back to LargeIcons.
  connect(m_viewButton, &QToolButton::clicked, this, [this] { setViewStyle(NextViewStyle(m_viewStyle)); });
  tbExplorer->addWidget(m_viewButton);
  tbExplorer->addSeparator();
  tbExplorer->addWidget(new QLabel(" SCI Version:", tbExplorer));
  lbSCIVersion = new QLabel(tbExplorer);
  lbSCIVersion->setObjectName("lbSCIVersion");
  tbExplorer->addWidget(lbSCIVersion);
}

void TWndExplorer::buildTree() {
  pnResTypes = new QWidget(this);
  pnResTypes->setObjectName("pnResTypes");
  auto* layout = new QVBoxLayout(pnResTypes);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QLabel* header = nullptr;
  QToolButton* close = nullptr;
  layout->addWidget(CaptionStrip(pnResTypes, "Resources", "pnResTypesHeader", "Hide the resource types", &header, &close));
  // Closing the strip runs the main window's manager-bar command.
  connect(close, &QToolButton::clicked, &m_main, &TWndMain::ManagerBar1Click);
  tvResTypes = new QTreeWidget(pnResTypes);
  tvResTypes->setObjectName("tvResTypes");
  tvResTypes->setHeaderHidden(true);
  // The tree is always fully expanded: no expander column for the root, and a narrow indent,
  // so that the type names fit the bar's default width (113).
  tvResTypes->setRootIsDecorated(false);
  tvResTypes->setIndentation(12);
  // Editing starts with the edit key or a click on an already selected item; only a rename of the
  // root is acted on.
  tvResTypes->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  layout->addWidget(tvResTypes);
  connect(tvResTypes, &QTreeWidget::currentItemChanged, this, [this] { treeSelectionChanged(); });
  connect(tvResTypes, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    // m_filling keeps the explorer's own text changes from being taken as a rename, since setting
    // an item's text also emits itemChanged.
    if (item == m_root && !m_filling) renameGame(item->text(0));
  });
}

void TWndExplorer::buildList() {
  PanelLV = new QWidget(this);
  PanelLV->setObjectName("PanelLV");
  auto* layout = new QVBoxLayout(PanelLV);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnResCap = new QWidget(PanelLV);
  pnResCap->setObjectName("pnResCap");
  auto* cap = new QHBoxLayout(pnResCap);
  cap->setContentsMargins(4, 2, 2, 2);
  imgResType = new QLabel(pnResCap);
  imgResType->setObjectName("imgResType");
  imgResType->setFixedSize(32, 32);
  cap->addWidget(imgResType);
  auto* texts = new QVBoxLayout;
  lblResType = new QLabel(pnResCap);
  lblResType->setObjectName("lblResType");
  QFont bold = lblResType->font();
  bold.setBold(true);
  lblResType->setFont(bold);
  lblResTypeDesc = new QLabel(pnResCap);
  lblResTypeDesc->setObjectName("lblResTypeDesc");
  lblResTypeDesc->setWordWrap(true);
  texts->addWidget(lblResType);
  texts->addWidget(lblResTypeDesc);
  cap->addLayout(texts, 1);
  auto* closeCap = new QToolButton(pnResCap);
  closeCap->setText("x");
  closeCap->setToolTip("Hide the resource caption");
  closeCap->setAutoRaise(true);
  connect(closeCap, &QToolButton::clicked, &m_main, &TWndMain::ResourceCaption1Click);
  cap->addWidget(closeCap, 0, Qt::AlignTop);
  layout->addWidget(pnResCap);

  m_lists = new QStackedWidget(PanelLV);
  lvResources = new QTreeWidget(m_lists);
  lvResources->setObjectName("lvResources");
  lvResources->setRootIsDecorated(false);
  lvResources->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvResources->setSelectionBehavior(QAbstractItemView::SelectRows);
  // F2 is handled with the other keys: the platform's edit key could be one that deletes.
  lvResources->setEditTriggers(QAbstractItemView::SelectedClicked);
  lvResources->setHeaderLabels({"Name", "Number", "Size", "Package", "Offset", "Encoding"});
  const int widths[] = {80, 60, 70, 30, 70, 40};
  // The form's widths, but never narrower than the column's caption.
  for (int c = 0; c < 6; ++c)
    lvResources->setColumnWidth(c, qMax(widths[c] + 20, lvResources->header()->sectionSizeHint(c)));
  lvResources->header()->setSectionsClickable(true);
  // Qt's own sorting is off; header clicks go to headerClicked instead.
  lvResources->setSortingEnabled(false);
  lvResources->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter receives the list's key presses; see eventFilter.
  lvResources->installEventFilter(this);
  connect(lvResources->header(), &QHeaderView::sectionClicked, this, &TWndExplorer::headerClicked);
  connect(lvResources, &QTreeWidget::itemSelectionChanged, this, &TWndExplorer::listSelectionChanged);
  connect(lvResources, &QTreeWidget::itemDoubleClicked, this, [this] { EditClick(); });
  // In-place renames from F2 or a click arrive here through itemChanged.
  connect(lvResources, &QTreeWidget::itemChanged, this, &TWndExplorer::itemRenamed);

  // The icon and list styles show the same rows through the same selection.
  lvResourcesIcons = new QListView(m_lists);
  lvResourcesIcons->setObjectName("lvResourcesIcons");
  // With the model and selection model shared, switching styles keeps the selection, and the
  // commands see the same rows in either view.
  lvResourcesIcons->setModel(lvResources->model());
  lvResourcesIcons->setSelectionModel(lvResources->selectionModel());
  lvResourcesIcons->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvResourcesIcons->setContextMenuPolicy(Qt::CustomContextMenu);
  lvResourcesIcons->installEventFilter(this);
  connect(lvResourcesIcons, &QListView::doubleClicked, this, [this] { EditClick(); });

  lvHeaders = new QTreeWidget(m_lists);
  lvHeaders->setObjectName("lvHeaders");
  lvHeaders->setRootIsDecorated(false);
  lvHeaders->setHeaderLabels({"Name"});
  lvHeaders->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvHeaders->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvHeaders->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvHeaders->installEventFilter(this);
  connect(lvHeaders, &QTreeWidget::itemSelectionChanged, this, [this] {
    // A header selection only refreshes the preview, and not while the list is being filled.
    if (!m_filling) RefreshPreview();
  });
  connect(lvHeaders, &QTreeWidget::itemDoubleClicked, this, [this] { EditClick(); });
  m_lists->addWidget(lvResources);
  m_lists->addWidget(lvResourcesIcons);
  m_lists->addWidget(lvHeaders);
  layout->addWidget(m_lists, 1);

  // The list's pop-up menu.
  auto* popup = new QMenu(this);
  popup->setObjectName("pmResources");
  popup->addAction(m_add);
  popup->addAction("&Extract", this, &TWndExplorer::ExtractClick);
  popup->addAction(m_delete);
  popup->addAction(m_rebuild);
  addViewStyleItems(popup->addMenu("View &Style"));
  popup->addAction(m_properties);
  // Each view maps the click point from its own viewport to screen coordinates.
  auto showPopup = [popup](QWidget* view) {
    return [popup, view](const QPoint& at) { popup->popup(view->mapToGlobal(at)); };
  };
  connect(lvResources, &QWidget::customContextMenuRequested, this, showPopup(lvResources->viewport()));
  connect(lvResourcesIcons, &QWidget::customContextMenuRequested, this, showPopup(lvResourcesIcons->viewport()));
}

bool TWndExplorer::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the three lists are handled here; every other event goes on to the base
  // filter.
  if (event->type() == QEvent::KeyPress && (watched == lvResources || watched == lvResourcesIcons || watched == lvHeaders)) {
    auto* key = static_cast<QKeyEvent*>(event);
    // While a command runs the list ignores key presses.
    if (m_busyCommand) return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      EditClick();
      return true;
    }
    // Delete (and the "." key) deletes with its question; F2 renames the row in place.
    if ((key->key() == Qt::Key_Delete || key->text() == ".") && watched != lvHeaders) {
      DeleteClick();
      return true;
    }
    if (key->key() == Qt::Key_F2 && watched == lvResources) {
      // F2 opens the Name column's editor only in the details list; in the other lists it goes on
      // to the base filter.
      if (QTreeWidgetItem* row = lvResources->currentItem()) lvResources->editItem(row, ColName);
      return true;
    }
  }
  return EditorWindow::eventFilter(watched, event);
}

void TWndExplorer::addViewStyleItems(QMenu* menu) {
  // Each action captures its style by value, so it does not depend on the loop's item.
  for (const ViewStyleItem& item : kViewStyleMenu)
    menu->addAction(item.menuText, this, [this, style = item.style] { setViewStyle(style); });
}

void TWndExplorer::setViewStyle(ViewStyle style) {
  // The style is stored before the early return, so it is remembered while script headers are
  // listed.
  m_viewStyle = style;
  // Script headers have their own list, and this method leaves it showing.
  if (selectedType() == RtScriptHeader) return;
  if (m_viewStyle == ViewStyle::Details) {
    m_lists->setCurrentWidget(lvResources);
    return;
  }
  // Large icons: 32-pixel icons over their names in rows. Small icons: 16-pixel icons beside
  // their names in rows of even cells. List: the same small items in columns.
  const bool large = m_viewStyle == ViewStyle::LargeIcons;
  lvResourcesIcons->setViewMode(large ? QListView::IconMode : QListView::ListMode);
  lvResourcesIcons->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
  lvResourcesIcons->setFlow(m_viewStyle == ViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
  // Only small icons use a fixed 120 by 22 grid; an empty size clears any grid left from an
  // earlier style.
  lvResourcesIcons->setGridSize(m_viewStyle == ViewStyle::SmallIcons ? QSize(120, 22) : QSize());
  lvResourcesIcons->setMovement(QListView::Static);
  lvResourcesIcons->setWrapping(true);
  // With wrapping on, Adjust lays the items out again when the view is resized.
  lvResourcesIcons->setResizeMode(QListView::Adjust);
  m_lists->setCurrentWidget(lvResourcesIcons);
}

void TWndExplorer::setManagerBarVisible(bool on) { pnResTypes->setVisible(on); }

void TWndExplorer::setPreviewVisible(bool on) { m_preview->setVisible(on); }

void TWndExplorer::setCaptionVisible(bool on) { pnResCap->setVisible(on); }

void TWndExplorer::updateCommands() {
  // Delete, Properties and Extract need at least one selected row.
  const bool hasRows = !selectedEntries().empty();
  m_delete->setEnabled(hasRows);
  m_properties->setEnabled(hasRows);
  m_extract->setEnabled(hasRows);
  // Scripts open their source file, whose rules the command itself reports.
  const int type = selectedType();
  const bool script = type == RtScript || type == RtScriptHeader;
  // Types other than scripts are editable only when the main window has an editor registered for
  // them.
  const bool editable = script || m_main.editors().find(type) != nullptr;
  // Script headers can be edited from a selection in the header list even when no resource row is
  // selected.
  m_edit->setEnabled(editable && (hasRows || (type == RtScriptHeader && !lvHeaders->selectedItems().isEmpty())));
}

void TWndExplorer::releaseEditor() {
  // The preview's timers are stopped first, so it does no more timed work during the release.
  m_preview->stopTimers();
  saveNotes();
  sCONFIG& config = m_main.config();
  config.ViewStyle = int(m_viewStyle);
  const QList<int> sizes = m_splitter->sizes();
  // Widths are saved only for visible panels; QSplitter reports a hidden panel's size as 0.
  if (pnResTypes->isVisible()) config.ManagerBarWidth = sizes.value(0);
  if (m_preview->isVisible()) config.PreviewBarWidth = sizes.value(2);
  // The preview is released last, after its width has been read.
  m_preview->release();
}

}  // namespace kestrane
