// Control forms: if/else, while, do, for, switch, break and return. A form written first in
// its group reads up to and including the group's ')'; written bare, it stops before the ')'
// that ends the enclosing form.
#include "core/scripts/compiler/body_generator.h"
#include "core/scripts/compiler/skip_form.h"

namespace kestrane {
namespace {

constexpr int kMaxCases = 16;

}  // namespace

bool BodyGenerator::RequiredGroup() {
  m_lex.NextToken();
  if (!m_lex.Is("(")) {
    m_c.Error(CompileError::InBracketExpected);
    return false;
  }
  return Group(false);
}

bool BodyGenerator::LoopBody(JumpList& breaks, bool consume) {
  m_loops.push_back(&breaks);
  const bool ok = ElementsToClose(consume);
  m_loops.pop_back();
  return ok;
}

// (if (cond) body...) [(else body...)]
bool BodyGenerator::If(bool grouped, bool push) {
  JumpLists lists;
  if (!Condition(lists) || !lists.falses.Add(m_c, m_code.Jump(Op::Bnt))) return false;
  const int bodyStart = m_code.position();
  if (!ElementsToClose(grouped)) return false;
  const SourcePosition after = m_lex.position();
  m_lex.NextToken();
  bool isElse = m_lex.Is("(");
  if (isElse) isElse = m_lex.NextToken() == "else" && !m_lex.braceToken();
  if (isElse) {
    lists.trues.PatchTo(m_code, bodyStart);
    // The failed condition lands after the jump that takes the body past the else part.
    lists.falses.PatchTo(m_code, m_code.position() + 3);
    if (!lists.falses.Add(m_c, m_code.Jump(Op::Jmp)) || !ElementsToClose(true)) return false;
  } else {
    m_lex.Seek(after);
  }
  lists.trues.PatchTo(m_code, bodyStart);
  lists.falses.PatchTo(m_code, m_code.position());
  PushIf(push);
  return !m_c.failed();
}

// (while (cond) body...)
bool BodyGenerator::While(bool grouped) {
  JumpLists lists;
  const int start = m_code.position();
  if (!Condition(lists) || !lists.falses.Add(m_c, m_code.Jump(Op::Bnt))) return false;
  const int bodyStart = m_code.position();
  if (!LoopBody(lists.falses, grouped)) return false;
  m_code.JumpTo(Op::Jmp, start);
  lists.trues.PatchTo(m_code, bodyStart);
  lists.falses.PatchTo(m_code, m_code.position());
  return !m_c.failed();
}

// (do body...) while (cond). The `break`s of the body keep a list of their own: an `or` in
// the condition patches the condition's pending false jumps, and must not catch them.
bool BodyGenerator::Do(bool grouped) {
  const int start = m_code.position();
  JumpList breaks;
  if (!LoopBody(breaks, grouped)) return false;
  m_lex.NextToken();
  if (!m_lex.Is("while")) {
    m_c.Error(CompileError::WhileExpected);
    return false;
  }
  JumpLists lists;
  if (!Condition(lists)) return false;
  m_code.JumpTo(Op::Bt, start);
  lists.trues.PatchTo(m_code, start);
  lists.falses.PatchTo(m_code, m_code.position());
  breaks.PatchTo(m_code, m_code.position());
  return !m_c.failed();
}

// (for (init) (cond) (update) body...): the update is compiled after the body.
bool BodyGenerator::For(bool grouped) {
  if (!RequiredGroup()) return false;
  JumpLists lists;
  const int start = m_code.position();
  if (!Condition(lists) || !lists.falses.Add(m_c, m_code.Jump(Op::Bnt))) return false;
  const SourcePosition update = m_lex.position();
  m_lex.NextToken();
  if (!m_lex.Is("(")) {
    m_c.Error(CompileError::InBracketExpected);
    return false;
  }
  if (!SkipForm(m_lex)) return false;
  const int bodyStart = m_code.position();
  if (!LoopBody(lists.falses, grouped)) return false;
  const SourcePosition after = m_lex.position();
  m_lex.Seek(update);
  if (!RequiredGroup()) return false;
  m_lex.Seek(after);
  m_code.JumpTo(Op::Jmp, start);
  lists.trues.PatchTo(m_code, bodyStart);
  lists.falses.PatchTo(m_code, m_code.position());
  return !m_c.failed();
}

// (switch value (case v body...) ... (default body...)): the value stays on the stack while
// the clauses test it and is tossed at the end.
bool BodyGenerator::Switch(bool grouped) {
  if (!Element(true)) return false;
  JumpList ends;
  int cases = 0;
  for (;;) {
    m_lex.NextToken();
    if (m_lex.Is(")")) {
      if (!grouped) m_lex.UngetToken();
      break;
    }
    if (!m_lex.Is("(")) {
      m_c.Error(m_lex.atEnd() ? CompileError::OutBracketExpected : CompileError::InBracketExpected);
      return false;
    }
    m_lex.NextToken();
    if (m_lex.Is("case")) {
      if (++cases > kMaxCases) {
        m_c.ErrorAt("Too many case clauses in one switch (at most %d).", {kMaxCases});
        return false;
      }
      m_code.Emit(Op::Dup);
      if (!Element(false)) return false;
      m_code.Emit(Op::Eq);
      const auto next = m_code.Jump(Op::Bnt);
      if (!ElementsToClose(true) || !ends.Add(m_c, m_code.Jump(Op::Jmp))) return false;
      if (next) m_code.Patch(*next, m_code.position());
    } else if (m_lex.Is("default")) {
      if (!ElementsToClose(true)) return false;
    } else {
      m_c.Error(CompileError::CaseExpected);
      return false;
    }
  }
  ends.PatchTo(m_code, m_code.position());
  m_code.Emit(Op::Toss);
  return !m_c.failed();
}

bool BodyGenerator::Break() {
  if (m_loops.empty()) {
    m_c.Error(CompileError::BreakOutsideLoop);
    return false;
  }
  return m_loops.back()->Add(m_c, m_code.Jump(Op::Jmp));
}

// (return) or (return (elements)); any other token after `return` is the next element.
bool BodyGenerator::Return() {
  m_lex.NextToken();
  if (m_lex.Is("(")) {
    if (!Group(false)) return false;
  } else {
    m_lex.UngetToken();
  }
  m_code.Emit(Op::Ret);
  return !m_c.failed();
}

}  // namespace kestrane
