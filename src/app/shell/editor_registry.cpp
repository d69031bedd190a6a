#include "app/shell/editor_registry.h"

#include <map>

namespace kestrane {

namespace {
std::map<int, EditorFactory>& Factories() {
  static std::map<int, EditorFactory> factories;
  return factories;
}
}  // namespace

void RegisterEditorFactory(int type, EditorFactory factory) { Factories()[type] = std::move(factory); }

const EditorFactory* FindEditorFactory(int type) {
  const auto it = Factories().find(type);
  return it == Factories().end() || !it->second ? nullptr : &it->second;
}

}  // namespace kestrane
