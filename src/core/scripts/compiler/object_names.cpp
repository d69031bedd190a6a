// The names a body reaches through its object: properties, `super`, and the ':' of a send.
#include "core/scripts/compiler/body_generator.h"

namespace kestrane {

const ObjectRecord* BodyGenerator::CurrentObject() const {
  using Kind = BodyContext::Kind;
  if (m_context.kind == Kind::Procedure || m_context.objectIndex < 0) return nullptr;
  const bool instance = m_context.kind == Kind::Method && m_context.instance;
  const auto& list = instance ? m_c.instances : m_c.classes;
  if (size_t(m_context.objectIndex) >= list.size()) return nullptr;
  return &list[size_t(m_context.objectIndex)];
}

// 8 + 2 × the property's position: the four standard properties come first in the object.
std::optional<int> BodyGenerator::PropertyOffset(const std::string& name) const {
  const ObjectRecord* object = CurrentObject();
  if (!object) return std::nullopt;
  for (size_t i = 0; i < object->propertySelectors.size(); ++i)
    if (const std::string* n = m_c.selectors.NameOf(object->propertySelectors[i]); n && *n == name)
      return 8 + 2 * int(i);
  return std::nullopt;
}

std::optional<int> BodyGenerator::SuperClassNumber() {
  const ObjectRecord* object = CurrentObject();
  if (!object) {
    m_c.Error(CompileError::UndefinedSymbol, {m_lex.token()});
    return std::nullopt;
  }
  if (object->superClass < 0) {
    m_c.Error(CompileError::NoSuperClass, {object->name});
    return std::nullopt;
  }
  return object->superClass;
}

bool BodyGenerator::SendFollows() {
  if (m_lex.Peek() != ':') return false;
  m_lex.Advance();
  return true;
}

}  // namespace kestrane
