#pragma once
// The disassembler's working state, shared by its two halves: disassembler.cpp reads the
// resource (objects, code bodies, labels, what each property needs) and listing_writer.cpp
// plans the string and said blocks and writes the listing. Not for use outside this folder.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/scripts/disasm/disassembly.h"

namespace kestrane::disasm_detail {

// A class as the listing can name it: defined in this script or read from an object file.
struct ClassInfo {
  std::string name;
  int object = -1;                   // this script's class block, or -1
  const KnownClass* known = nullptr; // another script's class
  std::vector<uint16_t> selectors;   // properties without the standard four
  std::vector<uint16_t> values;
};

// One name/value pair of a `properties` part.
struct PropertyPair {
  enum class Kind { Number, String, Said, Locals };
  size_t property = 0;   // index in the property list (the standard four not counted)
  Kind kind = Kind::Number;
  uint16_t value = 0;    // Number: the value; String, Said: the offset in the resource
  std::string text;      // as written (filled by the plans for strings and said specs)
};

// A string or said reference in the order a compile of the listing meets it.
struct Reference {
  bool said = false;
  size_t target = 0;     // resource offset
  PropertyPair* pair = nullptr;      // a property value, or
  DisasmOperand* operand = nullptr;  // an object operand of an instruction
};

class Disassembler {
 public:
  Disassembler(ByteSpan data, int scriptNumber, const DisasmTables& tables, size_t start);
  Disassembly Run();

  // disassembler.cpp
  void Note(const std::string& text);
  void CheckLayout();
  void NameObjects();
  std::optional<ClassInfo> ClassOf(int species) const;
  void FindBodies();
  void DecodeBodies();
  void RenderOperands(DisasmBody& body);
  void AnnotateSends(DisasmBody& body);
  void PlanProperties();
  std::string PropertyName(const std::vector<uint16_t>& selectors, int offset) const;
  std::string SelectorText(int selector, bool& ok) const;

  // listing_writer.cpp
  void CollectReferences();
  void PlanStrings();
  void PlanSaids();
  std::optional<std::string> SaidText(size_t offset, size_t& end);
  void WriteListing();
  std::string ObjectText(size_t index);
  std::string BodyText(const DisasmBody& body);

  Disassembly m_out;
  ByteSpan m_data;
  const DisasmTables& m_t;
  const ScriptBlockInfo* m_code = nullptr;
  const ScriptBlockInfo* m_said = nullptr;
  const ScriptBlockInfo* m_strings = nullptr;
  const ScriptBlockInfo* m_localsBlock = nullptr;
  size_t m_localCount = 0;                   // the locals the listing declares
  std::vector<ClassInfo> m_objectClass;      // per object: its superclass (class) or class (instance)
  std::vector<bool> m_hasClass;
  std::vector<std::vector<PropertyPair>> m_pairs;  // per object
  std::vector<std::string> m_uses;           // object files, in order
  std::map<size_t, std::string> m_labels;    // resource offset -> label
  std::set<size_t> m_jumpTargets;            // offsets a label operand leads to
  std::map<size_t, std::string> m_procedureNames;  // body start -> name
  std::set<size_t> m_relocated;              // positions the relocation block lists
  std::vector<Reference> m_references;
  std::string m_stringForm;                  // the `string` form, or ""
  std::set<std::string> m_taken;             // names the listing declares
};

// A text as a double-quoted literal of the language (escapes for '"', '\', line feed, tab).
std::string QuoteString(const std::string& text);
// A name as a token: itself when it is an identifier, else a brace token; nothing when even
// a brace token cannot hold it.
std::optional<std::string> NameToken(const std::string& name);
// A one-line, printable form of a text for comments.
std::string CommentText(const std::string& text);
std::string Hex4(size_t value);

}  // namespace kestrane::disasm_detail
