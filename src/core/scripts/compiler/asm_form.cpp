// `asm` forms: instructions by name with explicit operands, and labels.
#include <vector>

#include "core/scripts/compiler/body_generator.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/pseudo_properties.h"
#include "core/scripts/compiler/said_spec.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {

using K = AsmOperandKind;

std::vector<K> AsmOperandKinds(int index) {
  if (index < 0 || index > 127 || OpcodeName(index).empty()) return {};
  if (index >= 64) return {K::Word};  // the variable instructions take the variable number
  switch (Op(index)) {
    case Op::Bt: case Op::Bnt: case Op::Jmp: return {K::Label};
    case Op::Ldi: case Op::Pushi: case Op::Link: case Op::Rest: return {K::Word};
    case Op::Call: return {K::Label, K::Byte};
    case Op::Callk: return {K::Kernel, K::Byte};
    case Op::Callb: return {K::Word, K::Byte};
    case Op::Calle: return {K::Word, K::Word, K::Byte};
    case Op::Send: case Op::Self: return {K::Byte};
    case Op::Class: return {K::Class};
    case Op::Super: return {K::Class, K::Byte};
    case Op::Lea: return {K::Word, K::Word};
    case Op::PToa: case Op::ATop: case Op::PTos: case Op::STop:
    case Op::IpToa: case Op::DpToa: case Op::IpTos: case Op::DpTos: return {K::Property};
    case Op::Lofsa: case Op::Lofss: return {K::Object};
    default: return {};
  }
}

// The accumulator stays as the form's last instruction left it.
bool BodyGenerator::Asm(bool grouped, bool push) {
  m_lex.setAssemblerMode(true);
  const bool ok = AsmItems(grouped);
  m_lex.setAssemblerMode(false);
  if (!ok) return false;
  PushIf(push);
  return !m_c.failed();
}

// Instructions and `label:` definitions up to the form's ')'; other parentheses only nest. An
// instruction name directly followed by ".b" ("lal.b 3", "callk.b Load 2") takes the byte form:
// the opcode byte index × 2 + 1 with every operand one byte, as the interpreter reads it, so a
// listing can give back the short forms the code generator emits.
bool BodyGenerator::AsmItems(bool grouped) {
  int depth = 0;
  for (;;) {
    m_lex.NextToken();
    if (m_lex.atEnd()) {
      m_c.Error(CompileError::OutBracketExpected);
      return false;
    }
    if (m_lex.Is("(")) {
      ++depth;
      continue;
    }
    if (m_lex.Is(")")) {
      if (depth-- > 0) continue;
      if (!grouped) m_lex.UngetToken();
      return true;
    }
    const std::string word = m_lex.token();
    if (auto index = FindOpcode(word); index && !m_lex.braceToken()) {
      bool byteForm = false;
      if (m_lex.Peek() == '.') {
        m_lex.Advance();
        m_lex.NextToken();
        if (m_lex.token() != "b" || m_lex.braceToken()) {
          m_c.Error(CompileError::NotAnOpcode, {word + "." + m_lex.token()});
          return false;
        }
        byteForm = true;
      }
      if (!AsmInstruction(*index, byteForm)) return false;
      continue;
    }
    if (m_lex.Peek() != ':') {
      m_c.Error(CompileError::NotAnOpcode, {word});
      return false;
    }
    m_lex.Advance();
    if (!DefineAsmLabel(m_c, word)) return false;
  }
}

// The opcode's word form (or byte form), then its operands; label operands are measured from
// the end of the whole instruction. Labels and objects are always words here, so their
// instructions have no byte form in an `asm` form.
bool BodyGenerator::AsmInstruction(int index, bool byteForm) {
  const std::vector<K> operands = AsmOperandKinds(index);
  int end = m_code.position() + 1;
  for (K kind : operands) {
    if (byteForm && (kind == K::Label || kind == K::Object)) {
      m_c.ErrorAt("\"%s\" has no byte form in an asm form.", {OpcodeName(index)});
      return false;
    }
    end += kind == K::Byte || byteForm ? 1 : 2;
  }
  if (byteForm) m_code.Byte(uint8_t(index * 2 + 1));
  else m_code.EmitIndex(index);
  for (size_t i = 0; i < operands.size(); ++i)
    if (!AsmOperand(operands[i], int(i), end, byteForm)) return false;
  return !m_c.failed();
}

bool BodyGenerator::AsmEmit(int value, bool narrow) {
  if (!narrow) {
    m_code.Word(uint32_t(value));
  } else if (value < -128 || value > 255) {
    m_c.ErrorAt("The value %d does not fit a byte operand.", {value});
    return false;
  } else {
    m_code.Byte(uint8_t(value));
  }
  return !m_c.failed();
}

bool BodyGenerator::AsmOperand(AsmOperandKind kind, int number, int instructionEnd, bool narrow) {
  if (kind == K::Word || kind == K::Byte) {
    auto value = AsmValue();
    return value && AsmEmit(*value, narrow || kind == K::Byte);
  }
  if (kind == K::Object) return AsmObject();
  m_lex.NextToken();
  const std::string name = m_lex.token();
  switch (kind) {
    case K::Class: {
      const int cls = m_lex.atEnd() ? -1 : m_c.FindClass(name);
      if (cls < 0) {
        m_c.Error(CompileError::ClassNameExpected);
        return false;
      }
      return AsmEmit(m_c.classes[size_t(cls)].species, narrow);
    }
    case K::Property: {
      auto offset = PseudoPropertyOffset(name);
      if (!offset) offset = PropertyOffset(name);
      if (!offset) {
        m_c.Error(CompileError::VariableNameExpected);
        return false;
      }
      return AsmEmit(*offset, narrow);
    }
    case K::Kernel: {
      auto kernel = m_lex.atEnd() ? std::nullopt : m_c.kernels.FindKernel(name);
      if (!kernel) {
        m_c.Error(CompileError::KernelNameExpected, {number});
        return false;
      }
      return AsmEmit(*kernel, narrow);
    }
    default: {  // K::Label
      if (!IsIdentifier(name, m_lex.braceToken())) {
        m_c.ErrorAt("Label name expected.");
        return false;
      }
      const int operand = m_code.position();
      m_code.Word(0);
      if (m_c.failed() || !ReferenceAsmLabel(m_c, name, operand, instructionEnd)) return false;
      break;
    }
  }
  return !m_c.failed();
}

std::optional<int> BodyGenerator::AsmValue() {
  m_lex.NextToken();
  const std::string name = m_lex.token();
  if (auto var = m_c.variables.Find(name)) return var->index;
  if (!m_lex.braceToken() && IsNumber(name)) return m_c.CurrentNumber();
  if (m_lex.Is("#")) {
    m_lex.NextToken();
    if (auto selector = m_c.selectors.FindSelector(m_lex.token()); selector && !m_lex.atEnd()) return selector;
  } else {
    for (size_t i = 0; i < m_c.procedures.size(); ++i)
      if (m_c.procedures[i].name == name) return int(i);
    for (size_t i = 0; i < m_c.externals.size(); ++i)
      if (m_c.externals[i].name == name) return int(i);
  }
  m_c.Error(CompileError::IntegerExpected);
  return std::nullopt;
}

// A string (literal or named, with an optional [n]), a said literal, or an object, by
// reference.
bool BodyGenerator::AsmObject() {
  m_lex.NextToken();
  const std::string name = m_lex.token();
  if (m_lex.Is("'")) {
    auto offset = CompileSaid(m_c);
    if (!offset) return false;
    m_code.Reference(CodeReference::Kind::Said, 0, uint32_t(*offset));
  } else if (m_lex.Is("\"")) {
    auto text = m_lex.ReadStringLiteral();
    if (!text) return false;
    auto offset = m_c.AppendString(*text);
    if (!offset) return false;
    m_code.Reference(CodeReference::Kind::String, 0, uint32_t(*offset));
  } else if (const NamedString* s = m_c.FindNamedString(name)) {
    const int offset = s->offset;
    auto n = ReadIndexSuffix(m_c);
    if (!n) return false;
    m_code.Reference(CodeReference::Kind::String, 0, uint32_t(offset + *n));
  } else if (const int cls = m_c.FindClass(name); cls >= 0 && !m_lex.atEnd()) {
    m_code.Reference(CodeReference::Kind::Class, cls);
  } else if (const int instance = m_c.FindInstance(name); instance >= 0 && !m_lex.atEnd()) {
    m_code.Reference(CodeReference::Kind::Instance, instance);
  } else {
    m_c.Error(CompileError::InstanceNameExpected);
    return false;
  }
  return !m_c.failed();
}

}  // namespace kestrane
