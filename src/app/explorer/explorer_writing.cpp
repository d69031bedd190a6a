// TWndExplorer: the commands that change the game: Add, Delete, Properties and Rebuild.
#include <QFileInfo>
#include <QTreeWidget>

#include "app/explorer/Addresource.h"
#include "app/explorer/Explorer.h"
#include "app/explorer/Properties.h"
#include "app/explorer/Resrebuild.h"
#include "app/shell/Main.h"
#include "core/archive/rebuild.h"
#include "core/dialogs/resource_dialog_rules.h"
#include "core/archive/resource_types.h"
#include "core/archive/resource_writer.h"
#include "core/archive/standalone.h"

namespace kestrane {

namespace {

constexpr const char* kUnimplemented = "Sorry! Unimplemented!";
constexpr const char* kDeleteFailed =
    "One or more files were not delete successfully.\n\nMake sure the drive is not write protected or full. Check to "
    "see that the game's resource files are not corrupt.";
constexpr const char* kRebuildQuestion =
    "Rebuild the game's resource files now? The volumes are rewritten into one; nothing is lost.";

}  // namespace

// Every command that writes calls this first: only volume format 0 passes. Any other format shows
// the unimplemented message and returns false.
bool TWndExplorer::sci0Only() {
  if (game().version().volumeFormat == 0) return true;
  m_main.host().report(MessageKind::Message, kUnimplemented);
  return false;
}

// A negative number is replaced by the lowest free number of the type, which the dialog may still
// change along with the package. Returns null when the format is not format 0, the dialog is
// cancelled or the add fails. Otherwise the new entry is selected in a refreshed list.
ResourceEntry* TWndExplorer::AddResourceData(int type, const Bytes& data, int number) {
  if (!sci0Only()) return nullptr;
  if (number < 0) number = LowestFreeNumber(game().catalogue(), type);
  TDlgAddResource dialog(this, TypeInfo(type).name, number, game().defaultPackage);
  if (m_main.prompts().runModal(dialog) != QDialog::Accepted || dialog.cancelled()) return nullptr;
  ResourceEntry* entry = AddResource(game(), data, type, dialog.number(), dialog.package());
  if (entry) {
    SelectType(type);
    RefreshList();
    SelectEntry(entry);
  }
  return entry;
}

void TWndExplorer::AddClick() {
  if (!sci0Only()) return;
  const QStringList files =
      m_main.prompts().chooseOpenFiles(this, "Add Resource", gamePath(), kAllResourcesFilter, true);
  GuiHost& host = m_main.host();
  // From the last chosen file to the first; an invalid file stops the rest.
  for (qsizetype i = files.size() - 1; i >= 0; --i) {
    const std::optional<Bytes> bytes = ReadWholeFile(files[i].toStdString());
    std::optional<StandaloneResource> resource;
    if (bytes) resource = ParseStandalone(*bytes, files[i].toStdString(), host);
    if (!resource) {
      // Only a file that cannot be read is reported here; a file that reads but does not parse
      // stops the loop without a message from this method.
      if (!bytes) host.report(MessageKind::Error, ("Unable to open file " + files[i] + "!").toStdString());
      RefreshList();
      return;
    }
    // The number taken from the file name goes to AddResourceData, where a negative value means
    // the lowest free number.
    const int number = NumberFromFileName(QFileInfo(files[i]).fileName().toStdString());
    if (!AddResourceData(resource->type, resource->data, number)) {
      RefreshList();
      return;
    }
  }
}

// Deleting reloads the game and rebuilds every row. For a single deletion, the name of the row
// after it (or before it, when it is last) is kept, and that row is selected again afterwards.
void TWndExplorer::DeleteClick() {
  const std::vector<ResourceEntry*> entries = selectedEntries();
  if (entries.empty() || !sci0Only()) return;
  GuiHost& host = m_main.host();
  const int type = selectedType();
  QString neighbour;
  std::string question;
  if (entries.size() == 1) {
    QTreeWidgetItem* row = lvResources->currentItem();
    // The current row is used when it is selected, else the first selected row.
    if (!row || !row->isSelected()) row = lvResources->selectedItems().value(0);
    question = "Are you sure you want to delete the file " + row->text(0).toStdString() + "?";
    const int index = lvResources->indexOfTopLevelItem(row);
    // topLevelItem returns null outside the list, so the last row falls back to the one before it,
    // and a lone row has no neighbour.
    QTreeWidgetItem* next = lvResources->topLevelItem(index + 1);
    if (!next) next = lvResources->topLevelItem(index - 1);
    if (next) neighbour = next->text(0);
  } else {
    question = "Are you sure you want to delete the selected " + std::to_string(entries.size()) + " items?";
  }
  if (host.report(MessageKind::Message | MessageKind::YesNo, question) != Button::Yes) return;
  bool failed = false;
  for (ResourceEntry* entry : entries)
    if (!RemoveResource(game(), *entry)) failed = true;
  if (failed) host.report(MessageKind::Error, kDeleteFailed);
  host.status(("File deleting from " + gameName() + " completed.").toStdString());
  // If the reload fails the game has been closed, so nothing is selected.
  if (!ReloadGame()) return;
  if (neighbour.isEmpty()) return;
  SelectType(type);
  // The neighbour is found again by its name text, the first row with that name winning.
  for (int row = 0; row < lvResources->topLevelItemCount(); ++row) {
    if (lvResources->topLevelItem(row)->text(0) == neighbour) {
      SelectEntry(entryOfRow(row));
      break;
    }
  }
}

// The entry remembered for this type is used while the catalogue still finds it; otherwise the
// first selected entry is used.
void TWndExplorer::PropertiesClick() {
  if (!sci0Only()) return;
  const int type = selectedType();
  if (selectedEntries().empty() || type < 0 || type >= kMapTypeCount) return;
  const std::optional<EntryKey>& remembered = m_remembered[size_t(type)];
  ResourceEntry* entry = remembered ? game().catalogue().Find(*remembered) : nullptr;
  if (!entry) entry = selectedEntries().front();
  TDlgProperties dialog(this, m_main.host(), game().version(), *entry);
  if (m_main.prompts().runModal(dialog) != QDialog::Accepted) return;
  // The writer reloads the game: the rows' entries are gone, so the window is set up again.
  ResourceEntry* renumbered = RenumberResource(game(), *entry, dialog.chosenType(), dialog.chosenNumber());
  ExplorerSetUp();
  if (renumbered) SelectEntry(renumbered);
}

// Asks first, then rebuilds. The type that was selected is restored afterwards, whether the
// rebuild succeeds or not.
void TWndExplorer::RebuildClick() {
  if (!sci0Only()) return;
  if (m_main.host().report(MessageKind::Message | MessageKind::YesNo, kRebuildQuestion) != Button::Yes) return;
  const int type = selectedType();
  // The dialog lives on this frame: shown while the volumes are copied, then run modally with
  // the results. The rebuild reloads the catalogue, so the rows are set up again either way.
  TDlgResRebuild dialog(this);
  dialog.show();
  // The first report (done 0) sets the bar's maximum; every later report advances it by one step.
  const std::optional<RebuildResult> result = RebuildResources(game(), [&dialog](int done, int maximum) {
    if (done == 0) dialog.setMaximum(maximum);
    else dialog.step();
  });
  // Set up even when the rebuild gives no result, since the catalogue has been reloaded either
  // way.
  ExplorerSetUp();
  if (type >= 0) SelectType(type);
  if (!result) return;
  dialog.showResults(*result);
  // The dialog was shown modelessly for the progress, so it is hidden before being run again as a
  // modal dialog.
  dialog.hide();
  m_main.prompts().runModal(dialog);
}

}  // namespace kestrane
