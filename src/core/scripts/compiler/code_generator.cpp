// Bodies: alignment, temps, statements, "ret".
#include "core/scripts/compiler/code_generator.h"

#include "core/scripts/compiler/body_generator.h"
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

// The variable numbers of a body must fit the 16-bit operands.
constexpr int kMaxTemps = 32767;

// Initial values fit the byte form of "ldi" only below 128: the byte operand is read signed.
bool FitsSignedByte(uint16_t value) { return value < 128; }

}  // namespace

std::optional<int> CodeGenerator::CompileBody(Compilation& c, const BodyContext& context) {
  return BodyGenerator(c, context).CompileBody();
}

std::optional<int> BodyGenerator::CompileBody() {
  m_code.Align();
  const int start = m_code.position();
  if (!Temps() || !ElementsToClose(true)) return std::nullopt;
  m_code.Emit(Op::Ret);
  m_code.Align();
  if (m_c.failed()) return std::nullopt;
  return start;
}

// (var name, name[n], name = number ...): "link" with the number of temp words, then the
// initial values that are not 0.
bool BodyGenerator::Temps() {
  const SourcePosition before = m_lex.position();
  m_lex.NextToken();
  if (!m_lex.Is("(")) {
    m_lex.Seek(before);
    return true;
  }
  m_lex.NextToken();
  if (!m_lex.Is("var")) {
    m_lex.Seek(before);
    return true;
  }
  int count = 0;
  for (;;) {
    if (!TempEntry(count)) return false;
    m_lex.NextToken();
    if (m_lex.Is(")")) break;
    if (!m_lex.Is(",")) {
      m_c.Error(CompileError::OutBracketExpected);
      return false;
    }
  }
  const auto& temps = m_c.variables.of(VarKind::Temp);
  if (temps.empty()) return true;
  m_code.EmitSized(Op::Link, uint32_t(temps.size()));
  for (size_t i = 0; i < temps.size(); ++i) {
    const uint16_t value = temps[i].value;
    if (value == 0) continue;
    if (FitsSignedByte(value)) m_code.EmitByteForm(Op::Ldi, uint8_t(value));
    else m_code.EmitWord(Op::Ldi, value);
    m_code.EmitVariable(VarOp::Store, false, false, {VarKind::Temp, int(i)});
  }
  return !m_c.failed();
}

// name, name[n] or name = number.
bool BodyGenerator::TempEntry(int& count) {
  m_lex.NextToken();
  if (!IsIdentifier(m_lex.token(), m_lex.braceToken())) {
    m_c.Error(CompileError::VariableNameExpected);
    return false;
  }
  if (m_c.NameInUse(m_lex.token())) {
    m_c.Error(CompileError::NameInUse, {m_lex.token()});
    return false;
  }
  const std::string name = m_lex.token();
  int size = 1;
  uint16_t value = 0;
  if (m_lex.Peek() == '[') {
    auto n = ReadIndexSuffix(m_c);
    if (!n) return false;
    if (*n < 1) {
      m_c.Error(CompileError::ArraySizeNotPositive, {*n});
      return false;
    }
    size = *n;
  } else {
    m_lex.NextToken();
    if (m_lex.Is("=")) {
      m_lex.NextToken();
      auto n = m_c.CurrentNumber();
      if (!n) {
        m_c.Error(CompileError::IntegerExpected);
        return false;
      }
      value = uint16_t(*n);
    } else {
      m_lex.UngetToken();
    }
  }
  if (size > kMaxTemps - count) {
    m_c.ErrorAt("Too many temporary variables (at most %d).", {kMaxTemps});
    return false;
  }
  count += size;
  m_c.variables.Add(VarKind::Temp, name, value, size_t(size));
  return true;
}

}  // namespace kestrane
