// TWndExplorer: the resource list and the header list: filling, sorting, selecting, renaming.
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "app/explorer/Explorer.h"
#include "app/explorer/explorer_rows.h"
#include "app/explorer/preview_pane.h"
#include "app/shell/Main.h"
#include "app/shell/icons.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// Resource rows keep an EntryKey under kEntryRole; tree nodes keep their type number under
// kTypeRole.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;

// The entry a row shows, looked up by its key: null when the catalogue no longer holds it.
ResourceEntry* EntryOf(const ResourceCatalogue& catalogue, const QTreeWidgetItem* item) {
  return item ? catalogue.Find(item->data(0, kEntryRole).value<EntryKey>()) : nullptr;
}

// The tree node of a type (searched through the whole tree, headers included).
QTreeWidgetItem* NodeOfType(QTreeWidget* tree, int type) {
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it)
    if ((*it)->data(0, kTypeRole).toInt() == type && (*it)->parent()) return *it;
  return nullptr;
}

}  // namespace

ResourceEntry* TWndExplorer::entryOfRow(int row) const {
  return EntryOf(game().catalogue(), lvResources->topLevelItem(row));
}

std::vector<ResourceEntry*> TWndExplorer::selectedEntries() const {
  std::vector<ResourceEntry*> entries;
  // Any type outside the map's range gives an empty vector, including no selection (-1) and a type
  // shown in the header list.
  if (selectedType() < 0 || selectedType() >= kMapTypeCount) return entries;
  for (int row = 0; row < lvResources->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = lvResources->topLevelItem(row);
    if (!item->isSelected()) continue;
    if (ResourceEntry* entry = EntryOf(game().catalogue(), item)) entries.push_back(entry);
  }
  return entries;
}

void TWndExplorer::fillHeaderList() {
  // The earlier value of m_filling is restored at the end, so a call made while a caller is
  // filling does not clear that caller's flag.
  const bool filling = std::exchange(m_filling, true);
  lvHeaders->clear();
  if (m_hasSrc) {
    const QDir src(QString::fromStdString((std::filesystem::path(game().GamePath()) / "src").string()));
    // Both extension cases are listed, sorted by name without regard to case. completeBaseName
    // drops only the last suffix.
    for (const QFileInfo& file : src.entryInfoList({"*.sh", "*.SH"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
      new QTreeWidgetItem(lvHeaders, {file.completeBaseName()});
    if (lvHeaders->topLevelItemCount() > 0) lvHeaders->topLevelItem(0)->setSelected(true);
  }
  m_filling = filling;
}

void TWndExplorer::SelectType(int type) {
  // Choosing the same type again does not refill the list; RefreshList does that.
  if (type == m_selectedType) return;
  m_selectedType = type;
  if (QTreeWidgetItem* node = NodeOfType(tvResTypes, type); node && tvResTypes->currentItem() != node) {
    // m_filling makes the tree's selection handler ignore this change made by the code.
    m_filling = true;
    tvResTypes->setCurrentItem(node);
    m_filling = false;
    PanelLV->show();
  }
  // The header type switches the stack to the header list and only refreshes the preview. Other
  // types reapply the current view style and then fill the resource list.
  if (type == RtScriptHeader) {
    m_lists->setCurrentWidget(lvHeaders);
    RefreshPreview();
  } else {
    setViewStyle(m_viewStyle);
    RefreshList();
  }
  updateCommands();
}

void TWndExplorer::RefreshList() {
  Game& g = game();
  ResourceCatalogue& catalogue = g.catalogue();
  const int type = m_selectedType;
  if (type < 0 || type >= kMapTypeCount) return;
  m_preview->fillViewPalettes(catalogue.entries(RtPalette));

  struct Row {
    QStringList texts;
    ResourceEntry* entry;
  };
  std::vector<Row> rows;
  for (ResourceEntry* entry : catalogue.entries(type)) rows.push_back({RowTexts(*entry, gameIni()), entry});
  // stable_sort keeps the catalogue's order among rows that RowLess treats as equal.
  std::stable_sort(rows.begin(), rows.end(),
                   [this](const Row& a, const Row& b) { return RowLess(a.texts, b.texts, m_sortColumn); });

  // Shadowed entries are greyed in every column and given kShadowedTip.
  const std::set<const ResourceEntry*> shadowed = ShadowedEntries(g, type);
  m_filling = true;
  lvResources->clear();
  const QIcon icon = ResourceTypeIcon(type);
  const QBrush grey = lvResources->palette().brush(QPalette::Disabled, QPalette::Text);
  for (const Row& row : rows) {
    auto* item = new QTreeWidgetItem(lvResources, row.texts);
    item->setIcon(0, icon);
    // The row stores a key, not a pointer. After the catalogue is cleared the key simply finds
    // nothing, and EntryOf returns null.
    item->setData(0, kEntryRole, QVariant::fromValue(KeyOf(*row.entry)));
    // Rows are editable so the name can be changed in place; itemRenamed handles the edit.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (shadowed.count(row.entry)) {
      for (int c = 0; c < ColCount; ++c) {
        item->setForeground(c, grey);
        item->setToolTip(c, kShadowedTip);
      }
    }
  }
  m_filling = false;

  // An empty list still clears the selection, the preview and the commands.
  if (rows.empty()) {
    lvResources->clearSelection();
    RefreshPreview();
    updateCommands();
    return;
  }
  // A remembered entry removed meanwhile is not found: the first row stands in.
  const std::optional<EntryKey>& remembered = m_remembered[size_t(type)];
  ResourceEntry* wanted = remembered ? catalogue.Find(*remembered) : nullptr;
  // entryOfRow(0) is the first row in the sorted order.
  SelectEntry(wanted ? wanted : entryOfRow(0));
}

void TWndExplorer::SelectEntry(ResourceEntry* entry) {
  // Entries outside the map's types are ignored.
  if (!entry || entry->type >= kMapTypeCount) return;
  const EntryKey key = KeyOf(*entry);
  if (m_selectedType != key.type) {
    // The key is remembered before SelectType, so the RefreshList it runs finds this entry and
    // calls SelectEntry again, now with the types equal.
    m_remembered[size_t(key.type)] = key;
    SelectType(key.type);  // fills the list and comes back here
    return;
  }
  QTreeWidgetItem* found = nullptr;
  for (int row = 0; row < lvResources->topLevelItemCount() && !found; ++row)
    if (lvResources->topLevelItem(row)->data(0, kEntryRole).value<EntryKey>() == key) found = lvResources->topLevelItem(row);
  // An entry whose row is not in the list leaves the selection as it was.
  if (!found) return;
  m_remembered[size_t(key.type)] = key;
  // The selection handler is kept quiet while the rows change, and the preview and commands are
  // refreshed once afterwards.
  m_filling = true;
  lvResources->clearSelection();
  found->setSelected(true);
  // NoUpdate: the plain form takes its selection command from the keyboard modifiers held at
  // the moment, and with Ctrl down it would toggle the row off again.
  lvResources->setCurrentItem(found, 0, QItemSelectionModel::NoUpdate);
  lvResources->scrollToItem(found);
  m_filling = false;
  RefreshPreview();
  updateCommands();
}

void TWndExplorer::listSelectionChanged() {
  if (m_filling) return;
  const std::vector<ResourceEntry*> entries = selectedEntries();
  // A click on a row remembers it for the type.
  if (entries.size() == 1 && m_selectedType >= 0 && m_selectedType < kMapTypeCount)
    m_remembered[size_t(m_selectedType)] = KeyOf(*entries.front());
  RefreshPreview();
  updateCommands();
}

// Section 2 sorts by column 1, and section 0 gives -1, the name.
void TWndExplorer::headerClicked(int section) { sortBy(section - 1); }

void TWndExplorer::sortBy(int sortColumn) {
  // The list is refilled in the new order, and the remembered entry is selected again.
  m_sortColumn = sortColumn;
  RefreshList();
}

void TWndExplorer::itemRenamed(QTreeWidgetItem* item, int column) {
  // Changes made by the code and edits to other columns are ignored.
  if (m_filling || column != ColName) return;
  renameRow(lvResources->indexOfTopLevelItem(item), item->text(ColName));
}

void TWndExplorer::renameRow(int row, const QString& caption) {
  QTreeWidgetItem* item = lvResources->topLevelItem(row);
  // Empty captions are ignored, and a game.ini must exist or be created.
  if (!item || caption.isEmpty() || !ensureGameIni()) return;
  const EntryKey key = item->data(0, kEntryRole).value<EntryKey>();
  // The section is the type's name and the key is "n" plus the row's number text. For example,
  // number "12" gives key "n12".
  m_ini->setValue(TypeInfo(key.type).name, ("n" + item->text(ColNumber)).toStdString(), caption.toStdString());
  // If saving fails, the row's caption is not touched here.
  if (!m_ini->save(m_main.host())) return;
  if (item->text(ColName) != caption) {
    // When called directly, the row takes the caption under m_filling, so itemRenamed does not
    // handle the change a second time.
    m_filling = true;
    item->setText(ColName, caption);
    m_filling = false;
  }
}

}  // namespace kestrane
