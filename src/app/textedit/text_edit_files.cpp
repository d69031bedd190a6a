// TWndTextEdit: loading a text file, Save, Save As and Write Script Header.
#include <QFileInfo>

#include "app/common/latin1_text.h"
#include "app/common/whole_file.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/textedit/Textedit.h"
#include "core/archive/game.h"
#include "core/textvocab/text_resource.h"

namespace kestrane {

// Save1Click refuses an empty list, so the status line gives the reason before the base save runs.
bool TWndTextEdit::saveEditor() {
  // Save writes nothing for an empty list; say why the window stays open.
  if (m_entries.empty()) host().status("Nothing to save: the text has no entries.");
  return ModelEditorWindow::saveEditor();
}

void TWndTextEdit::clearModel() { replaceEntries({}); }

// On a parse failure the model stays as it was; the parser gets only the file's bare name for its
// messages.
bool TWndTextEdit::loadFile(const QString& path, const Bytes& bytes) {
  std::optional<std::vector<std::string>> messages =
      ParseTextFile(bytes, QFileInfo(path).fileName().toStdString(), host());
  if (!messages) return false;
  replaceEntries(TextEntries::FromMessages(std::move(*messages)));
  // Remembered for Write Script Header's proposed name, e.g. "text.001" proposes "text.001.sh".
  m_lastOpened = path;
  return true;
}

bool TWndTextEdit::Save1Click() {
  if (m_entries.empty()) return false;
  QString unstorable;
  // Each field's entry is emptied once its text fits, so the joined string is empty only when no
  // field holds unstorable characters.
  for (const auto& [field, characters] : m_unstorable) unstorable += characters;
  if (!unstorable.isEmpty()) {
    host().report(MessageKind::Message, UnstorableMessage(unstorable).toStdString());
    return false;
  }
  // A stand-alone text that was never named goes through Save As first.
  if (!m_toGame && record()->fileName.isEmpty()) return SaveAs1Click();
  const std::optional<Bytes> body = m_entries.body(host());
  if (!body) return false;
  return writeToTarget(*body, TextFileBytes(*body), "Text saved.");
}

bool TWndTextEdit::SaveAs1Click() { return saveAsFile(kTextFilter); }

void TWndTextEdit::WriteScriptHeader1Click() {
  const QString proposal = m_lastOpened.isEmpty() ? QString() : m_lastOpened + ".sh";
  const QString file =
      m_services.prompts().chooseSaveFile(this, "Write Script Header", proposal, kScriptHeaderFilter, "sh");
  if (file.isEmpty()) return;
  const std::string header = m_entries.scriptHeader();
  // The result is not checked; the writer reports any failure itself.
  WriteWholeFile(file, ByteSpan(reinterpret_cast<const uint8_t*>(header.data()), header.size()), host());
}

}  // namespace kestrane
