#pragma once
// The symbol tables of one compile: variables of the four kinds, named strings, classes and
// instances, procedures, other scripts' publics, the publics list and synonyms.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/scripts/compiler/lexer.h"

namespace kestrane {

// Numbered as the interpreter numbers them.
enum class VarKind { Global = 0, Local = 1, Temp = 2, Param = 3 };

struct Variable {
  std::string name;  // "" for the second and later elements of an array
  uint16_t value = 0;
};

struct VarRef {
  VarKind kind;
  int index;
  bool operator==(const VarRef&) const = default;
};

// The variables of the four kinds, each table with an index of its names: every identifier
// of a body is looked up here, and a large room script has hundreds of locals.
class VariableTables {
 public:
  const std::vector<Variable>& of(VarKind kind) const { return m_tables[size_t(kind)]; }
  // Appends a variable of `slots` slots (an array's later elements have no name); the index of
  // its first slot.
  size_t Add(VarKind kind, const std::string& name, uint16_t value = 0, size_t slots = 1);
  void SetValue(VarKind kind, size_t index, uint16_t value) { m_tables[size_t(kind)][index].value = value; }
  // Globals, then locals, temps and params, each at the lowest index of that name; then the
  // reserved names "global", "local", "temp", "param" (their kind, index 0) and "paramTotal"
  // (param 0).
  std::optional<VarRef> Find(std::string_view name) const;
  void Clear(VarKind kind);
  void clear() {
    for (VarKind kind : {VarKind::Global, VarKind::Local, VarKind::Temp, VarKind::Param}) Clear(kind);
  }

 private:
  // Looked up by a string_view without making a string of it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::array<std::vector<Variable>, 4> m_tables;
  std::array<std::unordered_map<std::string, int, NameHash, std::equal_to<>>, 4> m_index;  // name -> lowest index
};

struct NamedString {
  std::string name;
  int offset = 0;  // in the string block
};

struct ObjectRecord {
  std::string name;
  int nameOffset = 0;     // of the copy of the name in the string block
  int species = -1;       // class number (an instance: its class's)
  int superClass = -1;    // class number, or -1
  std::vector<uint16_t> propertySelectors;  // besides the four standard properties
  std::vector<uint16_t> propertyValues;
  std::vector<uint16_t> methodSelectors;
  std::vector<uint16_t> methodOffsets;      // into the code block
  bool isPublic = false;
  bool definedHere = false;    // a class of this script (not one read from an object file)
  bool compiled = false;       // its property list is built (classes of this script)
  int blockPosition = 0;       // set by the layout
  SourcePosition afterName;    // where its parts start
};

struct ProcedureRecord {
  std::string name;
  int classIndex = -1;  // the class bound with `of`, or -1
  int codeOffset = 0;
  bool isPublic = false;
  SourcePosition afterName;
};

struct ExternalProc {
  std::string name;
  int exportNumber = 0;
  int scriptNumber = 0;
};

struct SynonymPair {
  uint16_t word = 0;     // group of the word the player types
  uint16_t synonym = 0;  // group it stands for
};

// A property value that the layout must turn into a block position.
struct PropertyReference {
  enum class Kind { Locals, String, Said };
  Kind kind;
  int objectIndex;  // into the class list or the instance list
  int propertyIndex;
  bool instance;
};

// Limits of the tables that have no message of their own; passing one ends the compile.
inline constexpr size_t kMaxMethods = 64;
inline constexpr size_t kMaxSynonyms = 64;
// The code, string and said blocks grow up to what one block of a script resource can hold:
// its 16-bit size word counts the 4-byte header and the one or two closing zero bytes. The
// layout refuses a resource whose blocks together pass 65535 bytes.
inline constexpr size_t kMaxBlock = 0xFFFF - 7;
// The locals block (2 bytes a slot and 6 more) must fit its 16-bit size field.
inline constexpr size_t kMaxLocalSlots = 32764;

}  // namespace kestrane
