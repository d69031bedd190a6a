// Classes and instances in the compiling pass: superclass, `properties` and `method` parts.
#include "core/scripts/compiler/body_compiler.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/property_values.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

// Compiles the bodies of class and instance forms. Each form seeks back to just after the object's
// name, reads the `of` clause, and copies the superclass's property lists and their relocations
// into the object. It then compiles the `properties` and `method` parts until the closing ')'.
// ObjectRef picks a record in either c.instances or c.classes, and properties are addressed by
// their position in that record's lists. The shared c.propertyReferences holds the relocation each
// property value needs and is kept in step as values are inherited and replaced. A class compiles
// only after its superclass, whose `compiled` flag this file sets.
struct ObjectRef {
  int index;
  bool instance;
};

ObjectRecord& Record(Compilation& c, ObjectRef o) {
  return o.instance ? c.instances[size_t(o.index)] : c.classes[size_t(o.index)];
}

// A property given a new value no longer needs what its old value needed relocated.
void DropReferences(Compilation& c, ObjectRef o, int property) {
  // Removes every relocation recorded for this one property of this one object; other properties
  // and other objects keep theirs.
  std::erase_if(c.propertyReferences, [&](const PropertyReference& r) {
    return r.objectIndex == o.index && r.instance == o.instance && r.propertyIndex == property;
  });
}

// Copies the class's property list; values that point into this script's blocks keep their
// relocation in the copy (the layout refuses more relocations than its table counts).
void InheritProperties(Compilation& c, int classIndex, ObjectRef to) {
  const ObjectRecord& from = c.classes[size_t(classIndex)];
  ObjectRecord& object = Record(c, to);
  object.propertySelectors = from.propertySelectors;
  object.propertyValues = from.propertyValues;
  if (!from.definedHere) return;
  // A copy is walked because pushing onto c.propertyReferences while iterating it could invalidate
  // that iteration.
  const std::vector<PropertyReference> inherited = c.propertyReferences;
  for (const auto& r : inherited)
    if (!r.instance && r.objectIndex == classIndex)
      c.propertyReferences.push_back({r.kind, to.index, r.propertyIndex, to.instance});
}

// Compiles the value and stores it at `property` of the object.
bool SetProperty(Compilation& c, ObjectRef o, int property) {
  // The value is compiled before anything is dropped, so a failing value leaves the old value and
  // its relocation untouched.
  auto value = CompilePropertyValue(c);
  if (!value) return false;
  DropReferences(c, o, property);
  Record(c, o).propertyValues[size_t(property)] = value->value;
  if (value->reference) c.propertyReferences.push_back({*value->reference, o.index, property, o.instance});
  return true;
}

int IndexOf(const std::vector<uint16_t>& list, int selector) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == selector) return int(i);
  return -1;
}

// A class's pair: replaces an inherited (or earlier) value of that name, or appends.
bool ClassProperty(Compilation& c, ObjectRef o, const std::string& name) {
  ObjectRecord& object = Record(c, o);
  int index = -1;
  // FindSelector adds nothing, so an unknown name cannot match and goes straight to appending. For
  // example, with inherited properties x and y, a pair for y overwrites index 1. A pair for z
  // appends at index 2 with value 0, which SetProperty then fills.
  if (auto selector = c.selectors.FindSelector(name)) index = IndexOf(object.propertySelectors, *selector);
  if (index < 0) {
    auto selector = c.selectors.FindOrAddSelector(name);
    if (!selector) {
      c.Error(CompileError::PropertyNameExpected);
      return false;
    }
    object.propertySelectors.push_back(uint16_t(*selector));
    object.propertyValues.push_back(0);
    index = int(object.propertySelectors.size() - 1);
  }
  return SetProperty(c, o, index);
}

// An instance's pair: the name must be a property of its class.
bool InstanceProperty(Compilation& c, ObjectRef o, const std::string& name, int classIndex) {
  // Membership is checked by name in the class's list. The position is then looked up in the
  // instance's own list, which InheritProperties copied from that same class.
  const ObjectRecord& cls = c.classes[size_t(classIndex)];
  bool member = false;
  for (uint16_t s : cls.propertySelectors)
    if (const std::string* n = c.selectors.NameOf(s); n && *n == name) member = true;
  if (!member) {
    c.Error(CompileError::PropertyNotInSuperClass, {name, cls.name});
    return false;
  }
  auto selector = c.selectors.FindSelector(name);
  if (!selector) {
    c.Error(CompileError::SelectorNotAdded, {name});
    return false;
  }
  const int index = IndexOf(Record(c, o).propertySelectors, *selector);
  if (index < 0) {
    c.Error(CompileError::PropertyIndexUnknown);
    return false;
  }
  return SetProperty(c, o, index);
}

bool CompileProperties(Compilation& c, ObjectRef o, int classIndex) {
  if (!CheckPropertyPairs(c)) return false;
  Lexer& lex = *c.lexer;
  for (;;) {
    lex.NextToken();
    if (lex.Is(")")) return true;
    const std::string name = lex.token();
    // Each handler compiles the value after the name and leaves the lexer on its last token, so
    // the next NextToken reads the following name or ')'.
    const bool ok = o.instance ? InstanceProperty(c, o, name, classIndex) : ClassProperty(c, o, name);
    if (!ok) return false;
  }
}

bool CompileMethod(Compilation& c, ObjectRef o) {
  Lexer& lex = *c.lexer;
  lex.NextToken();
  if (!lex.Is("(")) {
    c.Error(CompileError::InBracketExpected);
    return false;
  }
  lex.NextToken();
  if (!IsIdentifier(lex.token(), lex.braceToken())) {
    c.Error(CompileError::MethodNameExpected);
    return false;
  }
  const std::string name = lex.token();
  auto selector = c.selectors.FindOrAddSelector(name);
  if (!selector) {
    c.Error(CompileError::SelectorNotAdded, {name});
    return false;
  }
  // The limit is checked before the parameters and body are read, so nothing is compiled for a
  // method that cannot be added.
  if (Record(c, o).methodSelectors.size() >= kMaxMethods) {
    c.ErrorAt("Too many methods in %s (at most %d).", {Record(c, o).name, int(kMaxMethods)});
    return false;
  }
  if (!ReadParameters(c)) return false;
  BodyContext context;
  context.kind = BodyContext::Kind::Method;
  context.instance = o.instance;
  context.objectIndex = o.index;
  auto offset = c.bodies->CompileBody(c, context);
  // Cleared whether or not the body compiled, so the next method starts with no parameters or
  // temporaries left over.
  c.variables.Clear(VarKind::Temp);
  c.variables.Clear(VarKind::Param);
  if (!offset) return false;
  // methodSelectors and methodOffsets grow together, so the same index pairs each selector with
  // its body offset.
  Record(c, o).methodSelectors.push_back(uint16_t(*selector));
  Record(c, o).methodOffsets.push_back(uint16_t(*offset));
  return true;
}

// The parts up to the object form's ')': each `(properties ...)` or `(method ...)`.
bool CompileParts(Compilation& c, ObjectRef o, int classIndex) {
  Lexer& lex = *c.lexer;
  for (;;) {
    lex.NextToken();
    if (lex.Is(")")) return true;
    if (!lex.Is("(")) {
      c.Error(CompileError::BracketExpected);
      return false;
    }
    lex.NextToken();
    bool ok = false;
    if (lex.Is("properties")) ok = CompileProperties(c, o, classIndex);
    else if (lex.Is("method")) ok = CompileMethod(c, o);
    else c.Error(CompileError::PropertiesOrMethodExpected);
    if (!ok) return false;
  }
}

// `of Name` naming a class: its index, or message 18.
std::optional<int> ReadClassName(Compilation& c) {
  Lexer& lex = *c.lexer;
  lex.NextToken();
  const int index = lex.atEnd() ? -1 : c.FindClass(lex.token());
  if (index < 0) {
    c.Error(CompileError::SuperclassNameExpected);
    return std::nullopt;
  }
  return index;
}

}  // namespace

bool CompileClass(Compilation& c, int classIndex) {
  const ObjectRef self{classIndex, false};
  // The lexer resumes at afterName, where the next token is either `of` or the first part.
  c.lexer->Seek(c.classes[size_t(classIndex)].afterName);
  c.lexer->NextToken();
  int superIndex = -1;
  if (c.lexer->Is("of")) {
    auto found = ReadClassName(c);
    if (!found) return false;
    superIndex = *found;
    const ObjectRecord& super = c.classes[size_t(superIndex)];
    // Species are compared rather than indexes, so a class naming itself as its superclass is
    // refused.
    if (super.species == c.classes[size_t(classIndex)].species) {
      c.Error(CompileError::ClassOfItself);
      return false;
    }
    // Its property list is built when it is compiled, so it must come first in the source.
    if (!super.compiled) {
      c.ErrorAt("Superclass (\"%s\") must be declared before its subclass.", {super.name});
      return false;
    }
    // superClass holds the superclass's species, not its index in c.classes.
    c.classes[size_t(classIndex)].superClass = super.species;
    // Inheriting before the parts lets a class pair find and replace an inherited property instead
    // of appending a duplicate.
    InheritProperties(c, superIndex, self);
  } else {
    // The token is put back so that CompileParts reads it as the start of the first part.
    c.lexer->UngetToken();
  }
  // Without `of`, superIndex stays -1; only instance pairs use that argument, so class compiling
  // never indexes with it.
  if (!CompileParts(c, self, superIndex)) return false;
  // Set only after all parts succeed, so a class that failed cannot later be named as a
  // superclass.
  c.classes[size_t(classIndex)].compiled = true;
  return true;
}

bool CompileInstance(Compilation& c, int instanceIndex) {
  const ObjectRef self{instanceIndex, true};
  c.lexer->Seek(c.instances[size_t(instanceIndex)].afterName);
  c.lexer->NextToken();
  if (!c.lexer->Is("of")) {
    c.Error(CompileError::SuperclassNameExpected);
    return false;
  }
  auto classIndex = ReadClassName(c);
  if (!classIndex) return false;
  ObjectRecord& object = c.instances[size_t(instanceIndex)];
  // An instance records its class's species both as its own species and as its superclass.
  object.species = object.superClass = c.classes[size_t(*classIndex)].species;
  InheritProperties(c, *classIndex, self);
  return CompileParts(c, self, *classIndex);
}

}  // namespace kestrane
