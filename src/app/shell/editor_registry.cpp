/*
 * Keeps each editor window's menu list and a process-wide map from resource type to the factory
 * that makes its windows.
 */
#include "app/shell/editor_registry.h"

#include <QMenu>
#include <map>

namespace kestrane {

QMenu* EditorWindow::addEditorMenu(const QString& title) {
  auto* menu = new QMenu(title, this);
  m_menus << menu;
  return menu;
}

namespace {
// A function-local static is built on first use, so factories registered during other files'
// static initialisation find the map ready.
std::map<int, EditorFactory>& Factories() {
  static std::map<int, EditorFactory> factories;
  return factories;
}
}  // namespace

void RegisterEditorFactory(int type, EditorFactory factory) { Factories()[type] = std::move(factory); }

const EditorFactory* FindEditorFactory(int type) {
  const auto it = Factories().find(type);
  // An empty factory stays stored but is reported as absent, just as an unregistered type is.
  return it == Factories().end() || !it->second ? nullptr : &it->second;
}

}  // namespace kestrane
