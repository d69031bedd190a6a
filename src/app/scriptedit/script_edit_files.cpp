// TWndScriptEdit: the documents on the tabs: new, open, save, close, captions and the close
// protocol.
#include <QDir>
#include <QMdiSubWindow>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include "app/common/Synhighlightersci.h"
#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "app/scriptedit/script_reference.h"
#include "app/shell/Config.h"
#include "core/archive/game.h"

namespace kestrane {

namespace {

// The one filter both the open and the save prompts get: .sc scripts and .sh headers.
const char* kScriptFilter = "SCI Script files (*.sc,*.sh)|*.sc;*.sh";

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Compares absolute paths, so a relative and an absolute spelling of one file count as the same
// document.
bool SamePath(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

// Documents are the pages of PageControl1; the index is a tab index.
int TWndScriptEdit::documentCount() const { return PageControl1->count(); }

// Null for an index out of range or a page that is not a ScriptDocument.
ScriptDocument* TWndScriptEdit::document(int index) const {
  return qobject_cast<ScriptDocument*>(PageControl1->widget(index));
}

ScriptDocument* TWndScriptEdit::activeDocument() const {
  return qobject_cast<ScriptDocument*>(PageControl1->currentWidget());
}

// The new document copies the active document's settings, taken before it is added, so a new tab
// looks like the one the user was on; with no tab open it takes the stored settings.
ScriptDocument* TWndScriptEdit::addDocument(const QString& path, bool header) {
  auto* doc = new ScriptDocument(path, header, m_services.synSCISyn(), PageControl1);
  const ScriptDocument* model = activeDocument();
  doc->applySettings(model ? model->settings() : ReadScriptEditorSettings(m_services.settings()));
  connect(doc, &QsciScintilla::modificationChanged, this, &TWndScriptEdit::refreshCaptions);
  connect(doc, &QsciScintilla::cursorPositionChanged, this, &TWndScriptEdit::showCaret);
  PageControl1->setCurrentIndex(PageControl1->addTab(doc, doc->caption()));
  refreshCaptions();
  return doc;
}

// removeTab only takes the page off the tab bar, so the document is deleted here; later tabs move
// down one index.
void TWndScriptEdit::closeDocument(int index) {
  QWidget* doc = PageControl1->widget(index);
  PageControl1->removeTab(index);
  delete doc;
}

// Runs its setup once, and only inside an MDI frame: m_followsActivation stops a second connect on
// later shows. From then on, each activation of the frame runs openRequestedFile.
void TWndScriptEdit::showEvent(QShowEvent* event) {
  EditorWindow::showEvent(event);
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (m_followsActivation || !frame) return;
  m_followsActivation = true;
  if (ScriptDocument* doc = activeDocument()) doc->setFocus();
  connect(frame, &QMdiSubWindow::aboutToActivate, this, &TWndScriptEdit::openRequestedFile);
}

// Brings the file named in the editor record to the front, opening it if the active tab holds
// another; a name ending in .sh opens as a header.
void TWndScriptEdit::openRequestedFile() {
  if (!record() || record()->fileName.isEmpty()) return;
  const ScriptDocument* doc = activeDocument();
  if (!doc || !SamePath(doc->path(), record()->fileName))
    OpenSource(record()->fileName, record()->fileName.endsWith(".sh", Qt::CaseInsensitive));
}

void TWndScriptEdit::EmptyScript1Click() {
  // m_newCount only grows, so names run noname0.sc, noname1.sc and so on and do not repeat in one
  // window.
  addDocument(QDir(m_sourceDir).filePath(QString("noname%1.sc").arg(m_newCount++)), false);
}

bool TWndScriptEdit::OpenSource(const QString& path, bool header) {
  // A file already open is only switched to, not read again.
  for (int i = 0; i < documentCount(); ++i)
    if (SamePath(document(i)->path(), path)) {
      PageControl1->setCurrentIndex(i);
      return true;
    }
  // Decided before addDocument, since the count is two afterwards. The single untouched blank tab
  // a window starts with gives way to the first real file.
  ScriptDocument* only = documentCount() == 1 ? document(0) : nullptr;
  const bool replaceUntouched = only && !only->named() && !only->isModified() &&
                                QFileInfo(only->path()).fileName() == "noname0.sc";
  ScriptDocument* doc = addDocument(path, header);
  // On a failed load the new tab goes away and nothing else changes; the blank tab stays.
  if (!doc->load(path, host())) {
    closeDocument(PageControl1->indexOf(doc));
    return false;
  }
  // Index 0 is the old blank tab, because addTab appended the new one after it.
  if (replaceUntouched) closeDocument(0);
  m_sourceDir = FolderOf(path);
  refreshCaptions();
  host().status(("File " + path + " successfully loaded.").toStdString());
  return true;
}

void TWndScriptEdit::Open1Click() {
  // Multiple selection is off, so only the first chosen file is opened.
  const QStringList chosen = m_services.prompts().chooseOpenFiles(this, "Open", m_sourceDir, kScriptFilter, false);
  if (chosen.isEmpty()) return;
  OpenSource(chosen.first(), chosen.first().endsWith(".sh", Qt::CaseInsensitive));
}

void TWndScriptEdit::OpenSciSh1Click() {
  const QString path = QDir(m_services.programFolder()).filePath("include/sci.sh");
  if (!QFileInfo::exists(path))
    return void(host().report(MessageKind::Message, ("File " + path + " does not exist!").toStdString()));
  OpenSource(path, true);
}

// False on no document, a cancelled name prompt or a failed write, which lets saveEditor and
// mayDiscard stop. A name is asked for when the document has none yet or for Save As, with its
// current path suggested.
bool TWndScriptEdit::saveDocument(ScriptDocument* doc, bool askName) {
  if (!doc) return false;
  QString path = doc->path();
  if (!doc->named() || askName) {
    path = m_services.prompts().chooseSaveFile(this, "Save As", doc->path(), kScriptFilter, "sc");
    if (path.isEmpty()) return false;
    m_sourceDir = FolderOf(path);
  }
  if (!doc->saveAs(path, host())) return false;
  host().status(("File " + path + " successfully saved.").toStdString());
  refreshCaptions();
  return true;
}

bool TWndScriptEdit::Save1Click() { return saveDocument(activeDocument(), false); }
bool TWndScriptEdit::SaveAs1Click() { return saveDocument(activeDocument(), true); }

void TWndScriptEdit::CloseFile1Click() {
  // A changed document is not thrown away unasked: its changes would be lost.
  if (documentCount() > 0) {
    const int index = PageControl1->currentIndex();
    if (!mayDiscard(index)) return;
    closeDocument(index);
  }
  // A window always keeps one tab: closing the last opens a fresh empty script.
  if (documentCount() == 0) EmptyScript1Click();
  refreshCaptions();
}

// Tab texts are refreshed before the record check, so they update even with no record. The
// record's Modified flag is set when any tab is modified and cleared when none is.
void TWndScriptEdit::refreshCaptions() {
  bool anyModified = false;
  for (int i = 0; i < documentCount(); ++i) {
    PageControl1->setTabText(i, document(i)->caption());
    anyModified |= document(i)->isModified();
  }
  const ScriptDocument* doc = activeDocument();
  if (!record()) return;
  record()->flags = anyModified ? uint16_t(record()->flags | EditorFlag::Modified)
                                : uint16_t(record()->flags & ~EditorFlag::Modified);
  record()->fileName = doc ? doc->path() : QString();
  const QString caption = doc ? "Script Editor - " + doc->caption() : "Script Editor";
  setWindowTitle(caption);  // the frame titles its window from this while the window is new
  m_services.setCaption(*record(), caption);
}

void TWndScriptEdit::tabChanged() {
  ScriptDocument* doc = activeDocument();
  if (doc) {
    // The folder of the shown document becomes the start folder for open and save prompts.
    m_sourceDir = FolderOf(doc->path());
    // Typing goes to the document shown, not to the reference pane. A window not yet in its
    // frame takes the focus once shown: focus taken before would make the frame activate it
    // before it knows the window, and its menus would stay out of the frame's bar.
    if (isVisible()) doc->setFocus();
  }
  Game* game = m_services.openGame();
  // In game mode with a game open, the game directory is the game's path; otherwise it follows the
  // source folder.
  m_gameDir = m_gameMode && game ? QString::fromStdString(game->GamePath()) : m_sourceDir;
  // Headers and an empty tab bar cannot be compiled.
  const bool compilable = doc && !doc->header();
  for (QAction* a : {Compile1, CompileAndRun1}) a->setEnabled(compilable);
  showCaret();
  refreshCaptions();
}

void TWndScriptEdit::showCaret() {
  int line = 0, column = 0;
  if (const ScriptDocument* doc = activeDocument()) doc->getCursorPosition(&line, &column);
  lblCaret->setText(QString("%1:%2").arg(line + 1).arg(column + 1));
}

bool TWndScriptEdit::saveEditor() {
  // Saves in tab order and stops at the first save that fails or is cancelled; files saved before
  // it stay saved.
  for (int i = 0; i < documentCount(); ++i)
    if (document(i)->isModified() && !saveDocument(document(i), false)) return false;
  return true;
}

bool TWndScriptEdit::mayClose() {
  // No closing while m_compileAll is set. Otherwise each tab is asked in turn, and a Cancel stops
  // at once, after any saves already made.
  if (m_compileAll) return false;
  for (int i = 0; i < documentCount(); ++i)
    if (!mayDiscard(i)) return false;
  return true;
}

bool TWndScriptEdit::mayDiscard(int index) {
  ScriptDocument* doc = document(index);
  if (!doc->isModified()) return true;
  // The tab asked about is shown first, so the user sees which document the question means.
  PageControl1->setCurrentIndex(index);
  const std::string question = "Would you like to save your changes made to " + doc->path().toStdString() + "?";
  switch (host().report(MessageKind::Message | MessageKind::YesNoCancel, question)) {
    // Yes closes only if the save succeeded; No discards; Cancel or any other answer keeps the
    // document.
    case Button::Yes: return saveDocument(doc, false);
    case Button::No: return true;
    default: return false;
  }
}

void TWndScriptEdit::releaseEditor() {
  // With no tab open, nothing is stored.
  if (const ScriptDocument* doc = activeDocument()) {
    ScriptEditorSettings settings = doc->settings();
    settings.referenceParts = m_reference->parts();
    settings.referenceVisible = !dkReference->isHidden();
    WriteScriptEditorSettings(settings, m_services.config());
  }
}

}  // namespace kestrane
