// TWndExplorer: the resource commands: Edit, Extract and Extract All Script Related Files.
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/explorer_rows.h"
#include "app/shell/Main.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/archive/resource_writer.h"

namespace kestrane {

namespace {

// Both the multi-file Extract and Extract All Script Related Files report this text.
constexpr const char* kExtractFailed =
    "One or more files were not extracted successfully.\n\nMake sure the drive is not write protected or full. Check "
    "to see that the game's resource files are not corrupt.";

// Sets a flag for the duration of a command.
struct BusyGuard {
  // The flag is set true here and set false, not back to its earlier value, on every return path
  // of the command.
  explicit BusyGuard(bool& flag) : m_flag(flag) { m_flag = true; }
  ~BusyGuard() { m_flag = false; }
  bool& m_flag;
};

}  // namespace

bool TWndExplorer::readSucceeded(const ReadResult& read) {
  // After a Mismatch the catalogue is emptied, so entry pointers taken before the read must not be
  // used again.
  if (read.failure == ReadFailure::Mismatch) m_main.catalogueStale();
  return bool(read);
}

void TWndExplorer::EditClick() {
  const int type = selectedType();
  // Nothing is done when no type is selected or when the memory type is selected.
  if (type < 0 || type == RtMemory) return;
  BusyGuard busy(m_busyCommand);
  GuiHost& host = m_main.host();
  Game& g = game();
  const SciVersion& version = g.version();

  if (type == RtScript || type == RtScriptHeader) {
    // Scripts are picked in the resource list and headers in the header list. Either way, the
    // row's caption names the source file.
    QTreeWidget* list = type == RtScript ? lvResources : lvHeaders;
    QTreeWidgetItem* row = list->currentItem();
    if (!row || !row->isSelected()) return;
    if (type == RtScript) {
      // A script's resource is read first, and a failed read, including a stale catalogue, stops
      // the command. Headers have no resource to read.
      ResourceEntry* entry = selectedEntries().empty() ? nullptr : selectedEntries().front();
      if (!entry || !readSucceeded(ReadResource(g, *entry, host))) return;
    }
    if (!m_hasSrc) {
      host.report(MessageKind::Message,
                  "Sorry, scripts can not be edited, only created. You can create them with the script compiler.");
      return;
    }
    // For a row captioned "main", this is SourceFile("main.sc") for a script, or "main.sh" for a
    // header.
    const QString file = QString::fromStdString(
        g.SourceFile(row->text(0).toStdString() + (type == RtScript ? ".sc" : ".sh")).string());
    if (!QFileInfo::exists(file)) {
      host.report(MessageKind::Message, ("Cannot open file " + file + " for editing, it does not exist!").toStdString());
      return;
    }
    // One script window serves every script unless each is to open in its own.
    if (!m_main.config().SeperateScriptWnds) {
      // The first script or header window is pointed at the file and brought to the front. No new
      // window is opened.
      for (const auto& record : m_main.records()) {
        if (record->typeRow == RtScript || record->typeRow == RtScriptHeader) {
          record->fileName = file;
          m_main.mdiArea()->setActiveSubWindow(record->subWindow);
          return;
        }
      }
    }
    // Headers add the Header flag to Bound.
    const uint16_t flags = type == RtScriptHeader ? uint16_t(EditorFlag::Bound | EditorFlag::Header) : EditorFlag::Bound;
    if (!m_main.OpenEditor(type, nullptr, flags, std::nullopt, version.scriptFormat, file))
      host.report(MessageKind::Message, "Sorry, unimplemented.");
    return;
  }

  // Kinds without an editor here (sounds, patches, the later kinds) are only read.
  const EditorKind* kind = m_main.editors().find(type);
  const std::vector<ResourceEntry*> entries = selectedEntries();
  // A null kind means no editor is registered for the type.
  if (!kind || entries.empty()) return;
  ResourceEntry* entry = entries.front();
  ReadResult read = ReadResource(g, *entry, host);
  if (!readSucceeded(read)) return;
  // formatFor may refuse, depending on the version and the resource number. The refusal text is
  // then reported and no editor opens.
  const EditorFormat chosen = kind->formatFor(version, entry->number);
  if (!chosen.refusal.empty()) return void(host.report(MessageKind::Message, chosen.refusal));
  // The bytes just read move into the editor.
  m_main.OpenEditor(type, entry, EditorFlag::Bound, std::move(read.data), chosen.format);
}

void TWndExplorer::ExtractClick() {
  const std::vector<ResourceEntry*> entries = selectedEntries();
  if (entries.empty()) return;
  Game& g = game();
  GuiHost& host = m_main.host();
  // A single entry gets a save-file prompt, named by ResourceName in the game's folder. Failures
  // beyond a stale catalogue are not reported.
  if (entries.size() == 1) {
    ResourceEntry* entry = entries.front();
    const QString name = QString::fromStdString(ResourceName(entry->type, entry->number));
    const QString file = m_main.prompts().chooseSaveFile(this, "Extract Resource", QDir(gamePath()).filePath(name),
                                                         TypeInfo(entry->type).filter, {});
    if (!file.isEmpty()) readSucceeded(ExtractResource(g, *entry, file.toStdString()));
    return;
  }
  const QString folder = m_main.prompts().chooseFolder(
      this, "Extract Resources", "Please select the directory which you would like to extract the selected resources to.",
      gamePath(), false);
  if (folder.isEmpty()) return;
  bool failed = false;
  // Every file is named by ResourceName inside the chosen folder. A failed file is counted and the
  // loop goes on.
  for (ResourceEntry* entry : entries) {
    const std::filesystem::path file = std::filesystem::path(folder.toStdString()) / ResourceName(entry->type, entry->number);
    const ReadResult read = ExtractResource(g, *entry, file);
    failed |= !readSucceeded(read);
    // A read that found the files changed emptied the catalogue: the other entries are gone.
    if (read.failure == ReadFailure::Mismatch) break;
  }
  // The status line reports completion even when some files failed.
  if (failed) host.report(MessageKind::Error, kExtractFailed);
  host.status(("File extracting from " + gameName() + " completed.").toStdString());
}

void TWndExplorer::ExtractAllScriptRelatedClick() {
  const QString folder = m_main.prompts().chooseFolder(
      this, "Extract Resources",
      "Please select the directory which you would like to extract the script related resources to.", gamePath(), false);
  if (folder.isEmpty()) return;
  Game& g = game();
  bool failed = false;
  // Scripts, texts and vocabularies are exported in that order. Any outcome other than Written
  // counts as a failure, and a stale catalogue stops the remaining types.
  for (int type : {RtScript, RtText, RtVocab}) {
    const ExportOutcome outcome = ExportType(g, folder.toStdString(), type);
    failed |= outcome != ExportOutcome::Written;
    if (outcome != ExportOutcome::CatalogueStale) continue;
    m_main.catalogueStale();
    break;
  }
  GuiHost& host = m_main.host();
  if (failed) host.report(MessageKind::Error, kExtractFailed);
  host.status(("File extracting from " + gameName() + " completed.").toStdString());
}

}  // namespace kestrane
