#pragma once
// The chrome of an editor window: commands that belong to one window, the list of rows and the
// buttons beside it.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QPushButton;
class QStyle;
class QTreeWidget;
class QWidget;

namespace kestrane {

// A command of an MDI child window: its shortcut only works while the focus is inside that
// window, so two open editors never compete for Ctrl+S. `hint` is the tool button's tip.
QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text,
                          const QKeySequence& shortcut = {}, const QString& hint = {});

// The same command, run by the window's `handler` and shown with `icon`.
template <class Window, class Result>
QAction* AddWindowCommand(Window* window, const char* objectName, const QString& text, Result (Window::*handler)(),
                          const QIcon& icon = {}, const QKeySequence& shortcut = {}, const QString& hint = {}) {
  QAction* action = AddWindowCommand(window, objectName, text, shortcut, hint);
  action->setIcon(icon);
  QObject::connect(action, &QAction::triggered, window, handler);
  return action;
}

// The Copy command's icon: the desktop theme's, else one of the style's.
QIcon CopyIcon(const QStyle& style);

// The list of an editor window: one row a line, single selection, the column captions
// `headers`, the last column stretched, and `actions` in its pop-up menu.
QTreeWidget* MakeEditorList(QWidget* parent, const char* objectName, const QStringList& headers,
                            const QList<QAction*>& actions);

// A push button that runs `action` (the form's buttons beside its lists).
QPushButton* MakeCommandButton(QWidget* parent, const char* objectName, const QString& caption, QAction* action);

}  // namespace kestrane
