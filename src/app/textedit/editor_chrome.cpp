#include "app/textedit/editor_chrome.h"

#include <QMdiSubWindow>
#include <QWidget>

#include "app/shell/Main.h"
#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"

namespace kestrane {

QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text, const QKeySequence& shortcut,
                          const QString& hint) {
  auto* action = new QAction(text, window);
  action->setObjectName(objectName);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  if (!hint.isEmpty()) action->setToolTip(hint);
  window->addAction(action);
  return action;
}

std::pair<QAction*, QAction*> AddUndoCommands(EditorWindow* window, QUndoStack& stack) {
  QAction* undo = AddWindowCommand(window, "Undo1", "&Undo", QKeySequence::Undo, "Undo");
  QAction* redo = AddWindowCommand(window, "Redo1", "&Redo", QKeySequence::Redo, "Redo");
  QObject::connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
  QObject::connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
  QObject::connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QObject::connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  undo->setEnabled(stack.canUndo());
  redo->setEnabled(stack.canRedo());
  QObject::connect(&stack, &QUndoStack::indexChanged, window,
                   [window, &stack] { SetModified(window->record(), !stack.isClean()); });
  return {undo, redo};
}

void ShowEditorCaption(TWndMain& main, EditorRecord* record, const QString& prefix, bool named) {
  if (!record || !record->window) return;
  if (named)
    main.SetEditorCaption(record, prefix);
  else
    record->window->setWindowTitle(prefix + " - New");
}

void SetModified(EditorRecord* record, bool modified) {
  if (!record) return;
  if (modified)
    record->flags |= EditorFlag::Modified;
  else
    record->flags &= uint16_t(~EditorFlag::Modified);
}

void SetBound(EditorRecord* record, bool bound) {
  if (bound)
    record->flags |= EditorFlag::Bound;
  else
    record->flags &= uint16_t(~EditorFlag::Bound);
}

void TakeIdentity(EditorRecord* record, const ResourceEntry& entry) {
  record->type = entry.type;
  record->volume = entry.volume;
  record->number = entry.number;
  record->size = int(entry.unpackedSize);
}

void CloseEditorWindow(EditorRecord* record) {
  if (record && record->subWindow) record->subWindow->close();
}

std::optional<Bytes> ReadChosenFile(const QString& path, Host& host) {
  std::optional<Bytes> bytes = ReadWholeFile(path.toStdString());
  if (!bytes) host.report(MessageKind::Error, ("Unable to open file " + path + "!").toStdString());
  return bytes;
}

bool MaySwapModel(TWndMain& main, const EditorRecord* record, const std::function<bool()>& save) {
  if (!record || !record->modified()) return true;
  const std::string what = record->bound() ? ResourceName(record->type, record->number)
                         : record->fileName.isEmpty() ? std::string("the new file")
                                                      : record->fileName.toStdString();
  switch (main.host().report(MessageKind::Message | MessageKind::YesNoCancel,
                             "Would you like to save your changes made to " + what + "?")) {
    case Button::Yes: return save() && !record->modified();
    case Button::No: return true;
    default: return false;
  }
}

bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host) {
  return ReplaceFile(path.toStdString(), bytes, host);
}

QString BytesText(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

std::string TextBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace kestrane
