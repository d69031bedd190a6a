/*
 * Implements the model-editor base that the text and vocabulary windows share. The constructor
 * ties the window to its editor record at once; buildFileCommands makes the shared file and undo
 * commands; the other helpers send the caption, the host, the unsaved-changes question and file
 * opening through the main window. After a load from the result of chooseFileToOpen succeeds,
 * fileOpened makes that file the save target and renames the caption. setTarget keeps m_toGame and
 * the record's bound state in step by passing the same choice to SetBound.
 */
#include "app/textedit/model_editor.h"

#include <QStyle>
#include <tuple>

#include "app/shell/Main.h"
#include "app/shell/user_prompts.h"
#include "app/textedit/editor_chrome.h"

namespace kestrane {

ModelEditorWindow::ModelEditorWindow(const EditorContext& context, const QString& caption)
    : m_main(*context.main), m_caption(caption) {
  // The record must be set before it is linked back to this window just below.
  setRecord(context.record);
  // The registry links the window after construction; the caption rule needs it now.
  context.record->window = this;
}

void ModelEditorWindow::buildFileCommands() {
  const QStyle* s = style();
  New1 = AddWindowCommand(this, "New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), "New");
  New1->setIcon(s->standardIcon(QStyle::SP_FileIcon));
  Open1 = AddWindowCommand(this, "Open1", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), "Open");
  Open1->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  Save1 = AddWindowCommand(this, "Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), "Save");
  Save1->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  SaveAs1 = AddWindowCommand(this, "SaveAs1", "Save &As");
  SaveToGame1 = AddWindowCommand(this, "SaveToGame1", "Save To &Game");
  Exit1 = AddWindowCommand(this, "Exit1", "E&xit");
  // Undo and Redo come from the shared helper, so their enabled state and the record's modified
  // bit follow m_undo.
  std::tie(Undo1, Redo1) = AddUndoCommands(this, m_undo);
}

void ModelEditorWindow::setTarget(bool toGame) {
  m_toGame = toGame;
  SetBound(record(), toGame);
}

void ModelEditorWindow::refreshCaption() { ShowEditorCaption(m_main, record(), m_caption, m_named); }

GuiHost& ModelEditorWindow::host() const { return m_main.host(); }

bool ModelEditorWindow::mayReplaceModel() {
  return MaySwapModel(m_main, record(), [this] { return Save1Click(); });
}

std::optional<std::pair<QString, Bytes>> ModelEditorWindow::chooseFileToOpen(const char* filter) {
  // The dialog starts in the game's folder only while a game is open.
  const QString folder = m_main.hasGame() ? QString::fromStdString(m_main.game().GamePath()) : QString();
  const QStringList chosen = m_main.prompts().chooseOpenFiles(this, "Open", folder, filter, false);
  // Cancelling returns nothing, so the model is left as it was; only the first chosen name is
  // used.
  if (chosen.isEmpty()) return std::nullopt;
  std::optional<Bytes> file = ReadChosenFile(chosen.front(), host());
  if (!file) return std::nullopt;
  return std::make_pair(chosen.front(), std::move(*file));
}

void ModelEditorWindow::fileOpened(const QString& path) {
  // A loaded file is a stand-alone target, so later saves no longer go to the game.
  setTarget(false);
  record()->fileName = path;
  m_named = true;
  refreshCaption();
}

}  // namespace kestrane
