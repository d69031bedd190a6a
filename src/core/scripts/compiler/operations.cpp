// Operations, assignments, compound assignments, increments and decrements.
#include <array>
#include <utility>

#include "core/scripts/compiler/body_generator.h"

namespace kestrane {

std::optional<Op> OperatorFor(std::string_view token) {
  static constexpr std::array<std::pair<std::string_view, Op>, 20> kOperators = {{
      {"+", Op::Add},  {"-", Op::Sub},  {"*", Op::Mul},   {"/", Op::Div},   {"<<", Op::Shl},
      {">>", Op::Shr}, {"%", Op::Mod},  {"^", Op::Xor},   {"&", Op::And},   {"|", Op::Or},
      {"==", Op::Eq},  {"<>", Op::Ne},  {"<", Op::Lt},    {">", Op::Gt},    {"<=", Op::Le},
      {">=", Op::Ge},  {"<u", Op::Ult}, {">u", Op::Ugt},  {"<=u", Op::Ule}, {">=u", Op::Uge},
  }};
  for (const auto& [text, op] : kOperators)
    if (text == token) return op;
  return std::nullopt;
}

bool BodyGenerator::Operand(const std::string& name, bool push) {
  m_lex.NextToken();
  if (m_lex.Is(")") || m_lex.atEnd()) {
    m_c.ErrorAt("The operator \"%s\" takes exactly two operands.", {name});
    return false;
  }
  return ElementAtToken(push);
}

// (op left right): left pushed, right into the accumulator, the instruction. Other operand
// counts have no meaningful value and are refused.
bool BodyGenerator::Operation(const std::string& name, Op op, bool push) {
  if (!Operand(name, true) || !Operand(name, false)) return false;
  m_lex.NextToken();
  const bool closed = m_lex.Is(")") || m_lex.Is("]");
  m_lex.UngetToken();
  if (!closed) {
    m_c.ErrorAt("The operator \"%s\" takes exactly two operands.", {name});
    return false;
  }
  m_code.Emit(op);
  PushIf(push);
  return !m_c.failed();
}

// A variable (with its index) or a property of the current object; message 14 otherwise.
std::optional<Target> BodyGenerator::ReadTarget() {
  m_lex.NextToken();
  const std::string name = m_lex.token();
  Target target;
  if (auto var = m_c.variables.Find(name)) {
    auto index = ReadIndex();
    if (!index) return std::nullopt;
    target.var = *var;
    target.index = *index;
    return target;
  }
  if (auto offset = PropertyOffset(name)) {
    target.isProperty = true;
    target.offset = *offset;
    return target;
  }
  m_c.Error(CompileError::VariableNameExpected);
  return std::nullopt;
}

void BodyGenerator::StoreTarget(const Target& target) {
  if (target.isProperty) m_code.EmitSized(Op::ATop, uint32_t(target.offset));
  else m_code.EmitVariable(VarOp::Store, false, false, target.var, target.index.constant);
}

// = target value. A computed index is compiled after the value: the value is pushed and
// the indexed to-stack store takes it from the stack.
bool BodyGenerator::Assignment(bool push) {
  auto target = ReadTarget();
  if (!target) return false;
  if (target->index.kind == VariableIndex::Kind::Computed) {
    if (!Element(true) || !CompileIndex(target->index)) return false;
    m_code.EmitVariable(VarOp::Store, true, true, target->var);
  } else {
    if (!Element(false)) return false;
    StoreTarget(*target);
  }
  PushIf(push);
  return !m_c.failed();
}

// op= target value: the target's value on the stack, the value into the accumulator, the
// instruction, the store.
bool BodyGenerator::CompoundAssignment(Op op, bool push) {
  auto target = ReadTarget();
  if (!target) return false;
  if (target->index.kind == VariableIndex::Kind::Computed) {
    m_c.ErrorAt("A compound assignment cannot have a computed index.");
    return false;
  }
  if (target->isProperty) m_code.EmitSized(Op::PTos, uint32_t(target->offset));
  else m_code.EmitVariable(VarOp::Load, false, true, target->var, target->index.constant);
  if (!Element(false)) return false;
  m_code.Emit(op);
  StoreTarget(*target);
  PushIf(push);
  return !m_c.failed();
}

// ++ target, -- target: the to-stack forms when the value is pushed.
bool BodyGenerator::IncDec(bool increment, bool push) {
  auto target = ReadTarget();
  if (!target) return false;
  if (target->isProperty) {
    const Op op = increment ? (push ? Op::IpTos : Op::IpToa) : (push ? Op::DpTos : Op::DpToa);
    m_code.EmitSized(op, uint32_t(target->offset));
    return !m_c.failed();
  }
  const bool computed = target->index.kind == VariableIndex::Kind::Computed;
  if (computed && !CompileIndex(target->index)) return false;
  m_code.EmitVariable(increment ? VarOp::Increment : VarOp::Decrement, computed, push, target->var,
                      target->index.constant);
  return !m_c.failed();
}

}  // namespace kestrane
