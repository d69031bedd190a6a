// TWndScriptEdit: compiling one script, compiling and running, compiling every script of the
// game, and the message list's jump to the line of an error.
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>

#include "app/common/compile_into_game.h"
#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/compile_all_run.h"
#include "app/scriptedit/script_document.h"
#include "core/archive/game.h"
#include "core/scripts/compile_all_sources.h"
#include "core/scripts/editor_compile_paths.h"

namespace kestrane {

// Both the single compile and each step of Compile All compile through here. The paths come from
// the current source folder, the program folder and the game folder, and the output always goes to
// volume 1.
CompileResult TWndScriptEdit::compileFile(const QString& path) {
  CompileRequest request;
  request.source = path.toStdString();
  request.volume = 1;
  request.paths = EditorCompilePaths(m_sourceDir.toStdString(), m_services.programFolder().toStdString(),
                                     m_gameDir.toStdString());
  return CompileIntoGame(m_services, std::move(request));
}

void TWndScriptEdit::startMessages() {
  lbMessages->clear();
  splMessages->widget(1)->show();
  Messages1->setText("&Hide Messages");
}

void TWndScriptEdit::addMessage(const QString& line) {
  lbMessages->addItem(line);
  // Scrolling keeps the newest line in view while Compile All adds lines.
  lbMessages->scrollToBottom();
}

void TWndScriptEdit::addMessages(const CompileResult& result) {
  for (const CompileMessageLine& line : result.messages) addMessage(QString::fromStdString(line.text));
}

QStringList TWndScriptEdit::messageLines() const {
  QStringList lines;
  for (int row = 0; row < lbMessages->count(); ++row) lines << lbMessages->item(row)->text();
  return lines;
}

bool TWndScriptEdit::Compile1Click() {
  ScriptDocument* doc = activeDocument();
  // Headers are not compiled on their own, and a single compile is refused while Compile All is
  // running.
  if (!doc || doc->header() || m_compileAll) return false;
  // An unchanged file is not written again: its .bak keeps the version before the last edit.
  if ((doc->isModified() || !doc->named()) && !saveDocument(doc, false)) return false;
  startMessages();
  const QString path = doc->path();
  const CompileResult result = compileFile(path);
  addMessages(result);
  addMessage(path + (result.ok ? " Successful!" : " Failed!"));
  host().status(("File " + path + (result.ok ? " successfully compiled." : " failed to compile.")).toStdString());
  // The list was just cleared, so no row is current: the first line gets selected and, if it names
  // an error, its line is selected in the editor.
  jumpToSelectedMessage();
  return result.ok;
}

void TWndScriptEdit::CompileAndRun1Click() {
  // The game runs only when the compile succeeded, since a failed or refused compile returns
  // false.
  if (Compile1Click()) m_services.runGame(m_gameDir);
}

void TWndScriptEdit::CompileAll1Click() {
  Game* game = m_services.openGame();
  if (!m_gameMode || !game || m_compileAll) return;
  // "x" is passed only to obtain the folder the game keeps its sources in. That folder then
  // becomes the source folder for all later compiles and message jumps.
  m_sourceDir = QString::fromStdString(game->SourceFile("x").parent_path().string());
  startMessages();
  m_compileAll = new CompileAllRun(*this, CompileAllSources(*game));
  m_compileAll->start();
}

void TWndScriptEdit::finishCompileAll(bool ok, const QString& failed) {
  if (ok) {
    addMessage("Compile All Done!");
    host().status("Build Successful!");
  } else {
    addMessage(failed + " Failed!");
    host().status("Build Failed!");
  }
  // finishCompileAll is called from inside the run's own step, so the run is deleted later rather
  // than at once, which would destroy it mid-call.
  m_compileAll->deleteLater();
  m_compileAll = nullptr;
  // This selects the last line, which is the run's closing "Done" or "Failed" line.
  lbMessages->setCurrentRow(lbMessages->count() - 1);
  jumpToSelectedMessage();
}

void TWndScriptEdit::jumpToSelectedMessage() {
  if (lbMessages->count() == 0) return;
  if (lbMessages->currentRow() < 0) lbMessages->setCurrentRow(0);
  jumpToMessage(lbMessages->currentRow());
}

void TWndScriptEdit::jumpToMessage(int row) {
  // This matches, for example, "[Error]: src/rm001.sc(42) ...", where capture 1 is "src/rm001.sc"
  // and capture 2 is "42". The non-greedy name stops at the first '(', and a line not starting
  // this way does not jump.
  static const QRegularExpression kErrorLine(R"(^\[Error\]: (.+?)\((\d+)\))");
  const QListWidgetItem* item = lbMessages->item(row);
  const QRegularExpressionMatch match = item ? kErrorLine.match(item->text()) : QRegularExpressionMatch();
  if (!match.hasMatch()) return;
  // Only the file name is compared, so an error naming a file in another folder still finds a tab
  // holding a file of that name.
  const QString name = QFileInfo(match.captured(1)).fileName();
  ScriptDocument* doc = activeDocument();
  // An error in another file: its tab, else the file from the source folder.
  if (!doc || QFileInfo(doc->path()).fileName() != name) {
    const QString candidate = QDir(m_sourceDir).filePath(name);
    bool open = false;
    for (int i = 0; i < documentCount() && !open; ++i)
      if (QFileInfo(document(i)->path()).fileName() == name) open = true, PageControl1->setCurrentIndex(i);
    // A file that is not open is looked for in the source folder and opened as a header when it
    // ends in ".sh". If it is missing or unreadable, the jump is dropped.
    if (!open && !(QFileInfo::exists(candidate) && OpenSource(candidate, name.endsWith(".sh")))) return;
    doc = activeDocument();
  }
  doc->selectLine(match.captured(2).toInt());
}

}  // namespace kestrane
