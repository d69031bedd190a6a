// Conditions: elements joined by `and` and `or`, and the jump lists they fill.
#include "core/scripts/compiler/body_generator.h"

namespace kestrane {
namespace {

constexpr size_t kMaxJumps = 32;

}  // namespace

bool JumpList::Add(Compilation& c, std::optional<int> operand) {
  if (!operand) return !c.failed();  // the full code block has been reported
  if (m_operands.size() >= kMaxJumps) {
    c.ErrorAt("Too many jumps to one place (at most %d): split the condition or the loop.", {int(kMaxJumps)});
    return false;
  }
  m_operands.push_back(*operand);
  return true;
}

void JumpList::PatchTo(CodeEmitter& code, int target) {
  for (int operand : m_operands) code.Patch(operand, target);
  m_operands.clear();
}

// ( element [and|or element]... ): each element into the accumulator. After `and` a failed
// test jumps through the false list; at `or` the pending false jumps come here, where a
// success so far jumps through the true list to the body.
bool BodyGenerator::Condition(JumpLists& lists) {
  m_lex.NextToken();
  if (!m_lex.Is("(")) {
    m_c.Error(CompileError::InBracketExpected);
    return false;
  }
  for (;;) {
    m_lex.NextToken();
    if (m_lex.Is(")")) return true;
    if (m_lex.Is("and")) {
      if (!lists.falses.Add(m_c, m_code.Jump(Op::Bnt))) return false;
    } else if (m_lex.Is("or")) {
      lists.falses.PatchTo(m_code, m_code.position());
      if (!lists.trues.Add(m_c, m_code.Jump(Op::Bt))) return false;
    } else if (!ElementAtToken(false)) {
      return false;
    }
  }
}

}  // namespace kestrane
