/*
 * Shared helpers for the editor windows: window-local actions, list and button widgets, an undo
 * stack tied to Undo and Redo actions, and conversion between game bytes and Qt text in Latin-1.
 * The modified state flows from the undo stack's index changes through SetModified into the
 * record's flags and its sub-window's modified mark. Typed text is meant to pass
 * UnstorableCharacters before TextBytes, because a character above U+00FF has no Latin-1 byte.
 */
#include "app/textedit/editor_chrome.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QWidget>

#include "core/archive/safe_file.h"

namespace kestrane {

QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text, const QKeySequence& shortcut,
                          const QString& hint) {
  auto* action = new QAction(text, window);
  action->setObjectName(objectName);
  action->setShortcut(shortcut);
  // The shortcut works only inside this window and its children, so editors open side by side do
  // not clash over keys such as Ctrl+C.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  if (!hint.isEmpty()) action->setToolTip(hint);
  window->addAction(action);
  return action;
}

QIcon CopyIcon(const QStyle& style) {
  // Uses the theme's edit-copy icon, or a standard style icon when the theme lacks one.
  return QIcon::fromTheme("edit-copy", style.standardIcon(QStyle::SP_FileLinkIcon));
}

QTreeWidget* MakeEditorList(QWidget* parent, const char* objectName, const QStringList& headers,
                            const QList<QAction*>& actions) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(objectName);
  list->setHeaderLabels(headers);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // The actions passed in become the list's right-click menu.
  list->setContextMenuPolicy(Qt::ActionsContextMenu);
  list->addActions(actions);
  list->header()->setStretchLastSection(true);
  return list;
}

QPushButton* MakeCommandButton(QWidget* parent, const char* objectName, const QString& caption, QAction* action) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // The button only triggers the action; its caption is set separately from the action's text.
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  return button;
}

std::pair<QAction*, QAction*> AddUndoCommands(EditorWindow* window, QUndoStack& stack) {
  QAction* undo = AddWindowCommand(window, "Undo1", "&Undo", QKeySequence::Undo, "Undo");
  QAction* redo = AddWindowCommand(window, "Redo1", "&Redo", QKeySequence::Redo, "Redo");
  QObject::connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
  QObject::connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
  QObject::connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QObject::connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  // The starting state is set here because the change signals fire only on later changes.
  undo->setEnabled(stack.canUndo());
  redo->setEnabled(stack.canRedo());
  // Each index change marks the record modified unless the stack is at its clean index, so undoing
  // back to the last save clears the mark.
  QObject::connect(&stack, &QUndoStack::indexChanged, window,
                   [window, &stack] { SetModified(window->record(), !stack.isClean()); });
  return {undo, redo};
}

void SetFlag(EditorRecord* record, uint16_t flag, bool on) {
  // A null record is ignored.
  if (!record) return;
  if (on)
    record->flags |= flag;
  else
    record->flags &= uint16_t(~flag);
}

void SetModified(EditorRecord* record, bool modified) {
  SetFlag(record, EditorFlag::Modified, modified);
  // The sub-window's mark shows as "*" where its title holds the "[*]" placeholder.
  if (record && record->subWindow) record->subWindow->setWindowModified(modified);
}

bool WriteWholeFile(const QString& path, ByteSpan bytes, Host& host) {
  return ReplaceFile(path.toStdString(), bytes, host);
}

// Each byte becomes the character with the same value, so any byte string converts and comes back
// unchanged.
QString BytesText(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }

// Characters above U+00FF cannot be encoded and become "?".
std::string TextBytes(const QString& text) { return text.toLatin1().toStdString(); }

QString UnstorableCharacters(const QString& text) {
  QString found;
  for (const QChar c : text)
    if (c.unicode() > 0xFF && !found.contains(c)) found += c;
  return found;
}

QString UnstorableMessage(const QString& characters) {
  QStringList quoted;
  // Each character is quoted and followed by its code as four hex digits: "€" gives "\"€\"
  // (U+20AC)".
  for (const QChar c : characters) quoted << QStringLiteral("\"%1\" (U+%2)").arg(c).arg(c.unicode(), 4, 16, QChar('0')).toUpper();
  return "The game's character set cannot store " + quoted.join(", ") + ". Change them; nothing is stored until then.";
}

}  // namespace kestrane
