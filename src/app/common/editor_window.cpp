/*
 * Keeps the menus an editor window adds, parented to the window so they go with it.
 */
#include "app/common/editor_window.h"

#include <QMenu>

namespace kestrane {

QMenu* EditorWindow::addEditorMenu(const QString& title) {
  auto* menu = new QMenu(title, this);
  m_menus << menu;
  return menu;
}

}  // namespace kestrane
