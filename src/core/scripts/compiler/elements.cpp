// Value elements: numbers, variables and their indices, addresses, selector constants,
// literals, named strings, properties and the one-operand operators.
#include "core/scripts/compiler/body_generator.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/pseudo_properties.h"
#include "core/scripts/compiler/said_spec.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {

bool BodyGenerator::Number(bool push) {
  auto value = m_c.CurrentNumber();
  if (!value) return false;
  m_code.EmitWord(push ? Op::Pushi : Op::Ldi, uint32_t(*value));
  return !m_c.failed();
}

// name or name[index]: a number index is added to the variable number; any other index is
// computed into the accumulator first and the indexed form used.
bool BodyGenerator::LoadVariable(VarRef var, bool push) {
  auto index = ReadIndex();
  if (!index) return false;
  if (index->kind == VariableIndex::Kind::Computed) {
    if (!CompileIndex(*index)) return false;
    m_code.EmitVariable(VarOp::Load, true, push, var);
  } else {
    m_code.EmitVariable(VarOp::Load, false, push, var, index->constant);
  }
  return !m_c.failed();
}

std::optional<VariableIndex> BodyGenerator::ReadIndex() {
  VariableIndex index;
  if (m_lex.Peek() != '[') return index;
  m_lex.Advance();
  index.at = m_lex.position();
  m_lex.NextToken();
  if (!m_lex.braceToken() && IsNumber(m_lex.token())) {
    auto n = m_c.CurrentNumber();
    if (!n) return std::nullopt;
    m_lex.NextToken();
    if (!m_lex.Is("]")) {
      m_c.Error(CompileError::ArrayEndExpected);
      return std::nullopt;
    }
    index.kind = VariableIndex::Kind::Constant;
    index.constant = *n;
    return index;
  }
  // A computed index is compiled where the caller needs it; here only its end is found.
  m_lex.Seek(index.at);
  int depth = 0;
  for (;;) {
    m_lex.NextToken();
    if (m_lex.atEnd()) break;
    if (m_lex.braceToken()) continue;
    const std::string& t = m_lex.token();
    if (t == "(" || t == "[") {
      ++depth;
    } else if (t == "]" && depth == 0) {
      index.kind = VariableIndex::Kind::Computed;
      return index;
    } else if (t == ")" || t == "]") {
      if (depth == 0) break;
      --depth;
    } else if ((t == "\"" && !m_lex.SkipStringLiteral()) || (t == "'" && !m_lex.ReadSaidText())) {
      break;
    }
  }
  m_c.Error(CompileError::ArrayEndExpected);
  return std::nullopt;
}

bool BodyGenerator::CompileIndex(const VariableIndex& index) {
  const SourcePosition back = m_lex.position();
  m_lex.Seek(index.at);
  if (!Element(false)) return false;
  m_lex.NextToken();
  if (!m_lex.Is("]")) {
    m_c.Error(CompileError::ArrayEndExpected);
    return false;
  }
  m_lex.Seek(back);
  return true;
}

// @name: "lea" with the type word (kind × 2, + 16 when the accumulator indexes) and the
// variable number.
bool BodyGenerator::AddressOf(bool push) {
  m_lex.NextToken();
  const std::string name = m_lex.token();
  auto var = m_c.variables.Find(name);
  if (!var) {
    const bool property = PropertyOffset(name) || PseudoPropertyOffset(name);
    m_c.Error(property ? CompileError::AddressOfProperty : CompileError::VariableNameExpected);
    return false;
  }
  auto index = ReadIndex();
  if (!index) return false;
  const bool computed = index->kind == VariableIndex::Kind::Computed;
  if (computed && !CompileIndex(*index)) return false;
  m_code.Emit(Op::Lea);
  m_code.Word(uint32_t(int(var->kind) * 2 + (computed ? 16 : 0)));
  m_code.Word(uint32_t(var->index + index->constant));
  PushIf(push);
  return !m_c.failed();
}

// #selector: its number as a constant.
bool BodyGenerator::SelectorConstant(bool push) {
  m_lex.NextToken();
  auto selector = m_c.selectors.FindSelector(m_lex.token());
  if (m_lex.atEnd() || !selector) {
    m_c.Error(CompileError::SelectorNameExpected);
    return false;
  }
  m_code.EmitWord(push ? Op::Pushi : Op::Ldi, uint32_t(*selector));
  return !m_c.failed();
}

bool BodyGenerator::StringLiteral(bool push) {
  auto text = m_lex.ReadStringLiteral();
  if (!text) return false;
  auto offset = m_c.AppendString(*text);
  if (!offset) return false;
  m_code.Emit(push ? Op::Lofss : Op::Lofsa);
  m_code.Reference(CodeReference::Kind::String, 0, uint32_t(*offset));
  return !m_c.failed();
}

bool BodyGenerator::NamedStringElement(const NamedString& s, bool push) {
  const int offset = s.offset;
  auto n = ReadIndexSuffix(m_c);
  if (!n) return false;
  m_code.Emit(push ? Op::Lofss : Op::Lofsa);
  m_code.Reference(CodeReference::Kind::String, 0, uint32_t(offset + *n));
  return !m_c.failed();
}

bool BodyGenerator::SaidLiteral(bool push) {
  auto offset = CompileSaid(m_c);
  if (!offset) return false;
  m_code.Emit(push ? Op::Lofss : Op::Lofsa);
  m_code.Reference(CodeReference::Kind::Said, 0, uint32_t(*offset));
  return !m_c.failed();
}

bool BodyGenerator::Unary(Op op, bool push) {
  if (!Element(false)) return false;
  m_code.Emit(op);
  PushIf(push);
  return !m_c.failed();
}

// Properties take the byte form below 256; pseudo-properties (negative offsets among them)
// always the word form.
void BodyGenerator::LoadProperty(int offset, bool push, bool wordForm) {
  const Op op = push ? Op::PTos : Op::PToa;
  if (wordForm) m_code.EmitWord(op, uint32_t(offset));
  else m_code.EmitSized(op, uint32_t(offset));
}

}  // namespace kestrane
