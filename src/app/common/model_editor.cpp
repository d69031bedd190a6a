/*
 * Gives the text and vocabulary editors a shared window around their models. The constructor makes
 * the file and undo commands and picks the first save target; buildChrome lays out the menus and
 * tool bar. New and Open ask mayReplaceModel before calling the editor's clearModel or loadFile.
 * An editor's save can hand its bytes to writeToTarget, which adds them to the game or writes the
 * file, then calls saved to mark the stack clean. m_toGame mirrors the record's Bound flag through
 * setTarget; m_named and m_hasResource decide the caption and the number Save To Game offers.
 */
#include "app/common/model_editor.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <tuple>

#include "app/common/editor_chrome.h"
#include "app/common/editor_flags.h"
#include "app/common/editor_undo.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/common/whole_file.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"

namespace kestrane {

namespace {

// Adds the groups to a menu or tool bar, a separator before each.
template <class Bar>
void AddGroups(Bar* bar, const QList<QList<QAction*>>& groups) {
  for (const QList<QAction*>& group : groups) {
    // A separator precedes the first group too, setting the groups apart from the fixed commands
    // added before.
    bar->addSeparator();
    bar->addActions(group);
  }
}

}  // namespace

ModelEditorWindow::ModelEditorWindow(const EditorContext& context, const ModelEditorKind& kind)
    : m_services(*context.services), m_kind(kind) {
  setRecord(context.record);
  // The registry links the window after construction; the caption rule needs it now.
  context.record->window = this;

  const QStyle* s = style();
  New1 = AddWindowCommand(this, "New1", "&New", &ModelEditorWindow::New1Click, s->standardIcon(QStyle::SP_FileIcon),
                          QKeySequence(Qt::CTRL | Qt::Key_N), "New");
  Open1 = AddWindowCommand(this, "Open1", "&Open", &ModelEditorWindow::Open1Click,
                           s->standardIcon(QStyle::SP_DialogOpenButton), QKeySequence(Qt::CTRL | Qt::Key_O), "Open");
  Save1 = AddWindowCommand(this, "Save1", "&Save", &ModelEditorWindow::Save1Click,
                           s->standardIcon(QStyle::SP_DialogSaveButton), QKeySequence(Qt::CTRL | Qt::Key_S), "Save");
  SaveAs1 = AddWindowCommand(this, "SaveAs1", "Save &As", &ModelEditorWindow::SaveAs1Click);
  SaveToGame1 = AddWindowCommand(this, "SaveToGame1", "Save To &Game", &ModelEditorWindow::SaveToGame1Click);
  // The frame's File menu holds the program's Exit too: this one names what it closes.
  Exit1 = AddWindowCommand(this, "Exit1", QStringLiteral("&Close %1").arg(kind.caption), &ModelEditorWindow::Exit1Click);
  // Undo and Redo also tie the modified bit to m_undo from here on.
  std::tie(Undo1, Redo1) = AddUndoCommands(this, m_undo);

  const EditorRecord* r = context.record;
  // A bound record with data names an existing resource; without data it is a new resource with no
  // number yet, so saving offers the lowest free one.
  if (r->bound()) {
    setTarget(true);
    m_named = context.data.has_value();
    m_hasResource = m_named;
  } else if (!r->fileName.isEmpty()) {
    setTarget(false);
    m_named = true;
  } else {
    // A new, unnamed window targets the game when one is open, else a file Save As will ask for.
    setTarget(m_services.openGame() != nullptr);
  }
  // Set only here, so the command's visibility follows whether a game was open when the window
  // opened.
  SaveToGame1->setVisible(m_services.openGame() != nullptr);
}

QToolBar* ModelEditorWindow::buildChrome(const char* toolBarName, const QList<QAction*>& fileExtras,
                                         const QList<QList<QAction*>>& editGroups,
                                         const QList<QList<QAction*>>& toolGroups, QWidget* body) {
  // The menus show in the frame's menu bar while the window is active.
  QMenu* file = addEditorMenu("&File");
  file->addActions({New1, Open1, Save1, SaveAs1, SaveToGame1});
  AddGroups(file, {fileExtras, {Exit1}});
  QMenu* edit = addEditorMenu("&Edit");
  edit->addActions({Undo1, Redo1});
  AddGroups(edit, editGroups);

  auto* tools = new QToolBar(this);
  tools->setObjectName(toolBarName);
  tools->setIconSize(QSize(16, 16));
  tools->addActions({New1, Open1, Save1});
  AddGroups(tools, toolGroups);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(tools);
  layout->addWidget(body, 1);
  return tools;
}

bool ModelEditorWindow::saveEditor() {
  Save1Click();
  // Save1Click's result is not used: success is read from the modified bit, so an unmodified
  // window reports true even when nothing was written.
  return !record()->modified();
}

bool ModelEditorWindow::mayReplaceModel() {
  const EditorRecord* r = record();
  if (!r || !r->modified()) return true;
  // The question names the resource when bound, else the file, else "the new file".
  const std::string what = r->bound()               ? ResourceName(r->type, r->number)
                           : r->fileName.isEmpty() ? std::string("the new file")
                                                   : r->fileName.toStdString();
  switch (host().report(MessageKind::Message | MessageKind::YesNoCancel,
                        "Would you like to save your changes made to " + what + "?")) {
    // Yes allows the replacement only when the save both succeeded and cleared the bit.
    case Button::Yes: return Save1Click() && !r->modified();
    case Button::No: return true;
    // Cancel, and any other answer, keeps the model.
    default: return false;
  }
}

void ModelEditorWindow::New1Click() {
  if (!mayReplaceModel()) return;
  record()->fileName.clear();
  m_hasResource = false;
  clearModel();
  refreshCaption();
  host().status(m_kind.newStatus);
}

void ModelEditorWindow::Open1Click() {
  if (!mayReplaceModel()) return;
  const Game* game = m_services.openGame();
  const QString folder = game ? QString::fromStdString(game->GamePath()) : QString();
  const QStringList chosen = m_services.prompts().chooseOpenFiles(this, "Open", folder, m_kind.openFilter, false);
  if (chosen.isEmpty()) return;
  const QString path = chosen.front();
  const std::optional<Bytes> bytes = ReadWholeFile(path.toStdString());
  if (!bytes) {
    host().report(MessageKind::Error, ("Unable to open file " + path + "!").toStdString());
    return;
  }
  // loadFile reports its own refusal; target and name change only after a successful load, so a
  // refused file leaves the old target intact.
  if (!loadFile(path, *bytes)) return;
  setTarget(false);
  record()->fileName = path;
  m_named = true;
  m_hasResource = false;
  refreshCaption();
}

bool ModelEditorWindow::SaveToGame1Click() {
  if (!m_services.openGame()) return false;
  setTarget(true);
  return Save1Click();
}

void ModelEditorWindow::Exit1Click() {
  // Closing through the sub-window runs the registry's close protocol rather than destroying the
  // window directly.
  if (record()->subWindow) record()->subWindow->close();
}

void ModelEditorWindow::setTarget(bool toGame) {
  m_toGame = toGame;
  SetFlag(record(), EditorFlag::Bound, toGame);
}

void ModelEditorWindow::refreshCaption() {
  // A window that edits neither a saved resource nor a named file reads "<caption> - New".
  if (m_named)
    m_services.setCaption(*record(), m_kind.caption);
  else
    setWindowTitle(QString(m_kind.caption) + " - New");
}

GuiHost& ModelEditorWindow::host() const { return m_services.host(); }

void ModelEditorWindow::saved() {
  m_undo.setClean();
  SetModified(record(), false);
  m_named = true;
  refreshCaption();
}

bool ModelEditorWindow::addToGame(const Bytes& body, int number) {
  const std::optional<EntryKey> added = m_services.addResource(record()->typeRow, body, number);
  if (!added) return false;
  EditorRecord* r = record();
  r->type = added->type;
  r->volume = added->volume;
  r->number = added->number;
  r->size = int(body.size());
  m_hasResource = true;
  return true;
}

bool ModelEditorWindow::writeToTarget(const Bytes& body, const Bytes& fileBytes, const char* status) {
  // -1 asks Add Resource for the lowest free number instead of the record's placeholder.
  const int number = m_hasResource ? record()->number : -1;  // -1: the lowest free number
  const bool written = m_toGame ? addToGame(body, number) : WriteWholeFile(record()->fileName, fileBytes, host());
  if (!written) return false;
  if (status) host().status(status);
  // Only a successful write reaches saved, so a failed save leaves the modified bit and undo
  // stack's clean state unchanged.
  saved();
  return true;
}

bool ModelEditorWindow::saveAsFile(const QString& filter) {
  const QString file =
      m_services.prompts().chooseSaveFile(this, "Save As", saveAsProposal(m_toGame, record()->number), filter, {});
  if (file.isEmpty()) return false;
  setTarget(false);
  record()->fileName = file;
  // The target is now the chosen file, so Save1Click writes there.
  return Save1Click();
}

QString ModelEditorWindow::saveAsProposal(bool offerResource, int number) const {
  const Game* game = m_services.openGame();
  // With a named file, no offer, or no game, the proposal is the current file name, which may be
  // empty.
  if (!record()->fileName.isEmpty() || !offerResource || !game) return record()->fileName;
  // Otherwise the proposal is the resource's name for `number` under the window's type row, placed
  // in the game's folder.
  return QDir(QString::fromStdString(game->GamePath()))
      .filePath(QString::fromStdString(ResourceName(record()->typeRow, number)));
}

}  // namespace kestrane
