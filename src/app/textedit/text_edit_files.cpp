// TWndTextEdit: New, Open, Save, Save As, Save To Game, Write Script Header and Exit.
#include <QDir>
#include <QFileInfo>

#include "app/explorer/Explorer.h"
#include "app/shell/Main.h"
#include "app/textedit/Textedit.h"
#include "app/textedit/editor_chrome.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/textvocab/text_resource.h"

namespace kestrane {

bool TWndTextEdit::saveEditor() {
  // Save writes nothing for an empty list; say why the window stays open.
  if (m_entries.empty()) host().status("Nothing to save: the text has no entries.");
  Save1Click();
  return !record()->modified();
}

void TWndTextEdit::New1Click() {
  if (!mayReplaceModel()) return;
  record()->fileName.clear();
  replaceEntries({});
  refreshCaption();
  host().status("New text created successfully.");
}

void TWndTextEdit::Open1Click() {
  if (!mayReplaceModel()) return;
  const auto file = chooseFileToOpen(kTextFilter);
  if (!file) return;
  const auto& [path, bytes] = *file;
  std::optional<std::vector<std::string>> messages =
      ParseTextFile(bytes, QFileInfo(path).fileName().toStdString(), host());
  if (!messages) return;
  replaceEntries(TextEntries::FromMessages(std::move(*messages)));
  m_lastOpened = path;
  fileOpened(path);
}

bool TWndTextEdit::Save1Click() {
  if (m_entries.empty()) return false;
  if (!m_toGame && record()->fileName.isEmpty()) return SaveAs1Click();
  const std::optional<Bytes> body = m_entries.body(host());
  if (!body) return false;
  if (m_toGame) {
    TWndExplorer* explorer = m_main.explorer();
    ResourceEntry* entry = explorer ? explorer->AddResourceData(RtText, *body, record()->number) : nullptr;
    if (!entry) return false;
    TakeIdentity(record(), *entry);
  } else if (!WriteWholeFile(record()->fileName, TextFileBytes(*body), host())) {
    return false;
  }
  m_undo.setClean();
  SetModified(record(), false);
  m_named = true;
  host().status("Text saved.");
  refreshCaption();
  return true;
}

bool TWndTextEdit::SaveAs1Click() {
  QString proposal = record()->fileName;
  if (proposal.isEmpty() && m_toGame)
    proposal = QDir(QString::fromStdString(m_main.game().GamePath()))
                   .filePath(QString::fromStdString(ResourceName(RtText, record()->number)));
  const QString file = m_main.prompts().chooseSaveFile(this, "Save As", proposal, kTextFilter, {});
  if (file.isEmpty()) return false;
  setTarget(false);
  record()->fileName = file;
  return Save1Click();
}

bool TWndTextEdit::SaveToGame1Click() {
  if (!m_main.hasGame()) return false;
  setTarget(true);
  return Save1Click();
}

void TWndTextEdit::WriteScriptHeader1Click() {
  const QString proposal = m_lastOpened.isEmpty() ? QString() : m_lastOpened + ".sh";
  const QString file =
      m_main.prompts().chooseSaveFile(this, "Write Script Header", proposal, kScriptHeaderFilter, "sh");
  if (file.isEmpty()) return;
  const std::string header = m_entries.scriptHeader();
  WriteWholeFile(file, ByteSpan(reinterpret_cast<const uint8_t*>(header.data()), header.size()), host());
}

void TWndTextEdit::Exit1Click() { CloseEditorWindow(record()); }

}  // namespace kestrane
