/*
 * Builds the pieces editor windows share: commands scoped to one window, the row list whose pop-up
 * menu is its actions, and buttons that trigger a command. Each helper parents what it creates to
 * the widget it is given, so Qt deletes it along with that widget.
 */
#include "app/common/editor_chrome.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QWidget>

namespace kestrane {

QAction* AddWindowCommand(QWidget* window, const char* objectName, const QString& text, const QKeySequence& shortcut,
                          const QString& hint) {
  auto* action = new QAction(text, window);
  action->setObjectName(objectName);
  action->setShortcut(shortcut);
  // WidgetWithChildrenShortcut keeps the shortcut to focus inside `window`. The addAction below is
  // what attaches it there, so the action needs both steps.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  if (!hint.isEmpty()) action->setToolTip(hint);
  window->addAction(action);
  return action;
}

QIcon CopyIcon(const QStyle& style) {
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
  // ActionsContextMenu shows exactly the widget's own actions as its pop-up menu, so the actions
  // added next become that menu.
  list->setContextMenuPolicy(Qt::ActionsContextMenu);
  list->addActions(actions);
  list->header()->setStretchLastSection(true);
  return list;
}

QPushButton* MakeCommandButton(QWidget* parent, const char* objectName, const QString& caption, QAction* action) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // The button only forwards clicks, so the action's enabled state and handler stay the single
  // source for menu, tool bar and button alike.
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  return button;
}

}  // namespace kestrane
