// TWndScriptEdit: Open Disassembly, a compiled script of the open game read back into a new
// document (a listing of asm forms, which compiles again).
#include <QDir>
#include <QInputDialog>
#include <QRegularExpression>

#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "core/archive/game.h"
#include "core/archive/resource_reader.h"
#include "core/archive/resource_types.h"
#include "core/scripts/disasm/disassembly.h"

namespace kestrane {
namespace {

// The number the active document's `(script N)` gives, else 0.
int ScriptNumberOf(const ScriptDocument* doc) {
  if (!doc) return 0;
  static const QRegularExpression form(R"(\(\s*script\s+(\d+)\s*\))");
  const QRegularExpressionMatch match = form.match(doc->text());
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

void TWndScriptEdit::OpenDisassembly1Click() {
  Game* game = m_services.openGame();
  if (!game) return void(host().report(MessageKind::Message, "Open a game to disassemble its scripts."));
  if (!CanDisassemble(game->version())) return void(host().report(MessageKind::Message, kCannotDisassemble));
  QInputDialog ask(this);
  ask.setWindowTitle("Open Disassembly");
  ask.setMinimumWidth(280);  // wide enough for the title not to be cut short
  ask.setLabelText("Script number:");
  ask.setInputMode(QInputDialog::IntInput);
  ask.setIntRange(0, 999);
  ask.setIntValue(ScriptNumberOf(activeDocument()));
  if (m_services.prompts().runModal(ask) != QDialog::Accepted) return;
  const int number = ask.intValue();
  ResourceEntry* entry = game->catalogue().FindEntry(RtScript, number, -1, -1);
  if (!entry) return void(host().report(MessageKind::Message, ResourceName(RtScript, number) + " is not in the game."));
  const ReadResult read = ReadResource(*game, *entry, host());
  if (!read) return;  // the reader said why
  const DisasmTables tables =
      LoadDisasmTables(game->GamePath(), GameObjectFolders(game->GamePath(), m_services.programFolder().toStdString()), number);
  const Disassembly listing = DisassembleScript(*read.data, number, tables, ScriptBlocksStart(game->version()));
  ScriptDocument* doc = addDocument(QDir(m_sourceDir).filePath(QString("disasm%1.sc").arg(number, 3, 10, QChar('0'))), false);
  doc->setText(QString::fromLatin1(listing.listing.c_str()));
}

}  // namespace kestrane
