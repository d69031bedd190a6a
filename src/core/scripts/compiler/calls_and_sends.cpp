// Calls of kernel functions, procedures and other scripts' publics, and message sends.
#include "core/scripts/compiler/body_generator.h"

namespace kestrane {
namespace {

// A frame size is one byte: at most 127 words of arguments.
constexpr int kMaxFrameWords = 127;

}  // namespace

// Either a parenthesised group of elements or one element, each pushed; `rest` and a
// parameter pass the caller's arguments on from that parameter ("&rest", not counted). The
// count is pushed first: two bytes are held for its "pushi" until it is known.
std::optional<int> BodyGenerator::Arguments() {
  int count = 0;
  auto argument = [&]() {
    if (!m_lex.Is("rest")) {
      ++count;
      return ElementAtToken(true);
    }
    m_lex.NextToken();
    auto var = m_c.variables.Find(m_lex.token());
    if (m_lex.atEnd() || !var || var->kind != VarKind::Param) {
      m_c.Error(CompileError::ParameterExpected);
      return false;
    }
    m_code.EmitSized(Op::Rest, uint32_t(var->index));
    return !m_c.failed();
  };
  const int countAt = m_code.position();
  m_code.Byte(0);
  m_code.Byte(0);
  m_lex.NextToken();
  if (m_lex.Is("(")) {
    for (;;) {
      m_lex.NextToken();
      if (m_lex.Is(")")) break;
      if (!argument()) return std::nullopt;
    }
  } else if (m_lex.Is(")") || m_lex.atEnd()) {
    m_lex.UngetToken();
  } else if (!argument()) {
    return std::nullopt;
  }
  if (count > kMaxFrameWords) {
    m_c.ErrorAt("Too many arguments (at most %d).", {kMaxFrameWords});
    return std::nullopt;
  }
  m_code.SetByte(countAt, uint8_t(int(Op::Pushi) * 2 + 1));
  m_code.SetByte(countAt + 1, uint8_t(count));
  return count;
}

std::optional<uint8_t> BodyGenerator::FrameSize(int words) {
  if (words > kMaxFrameWords) {
    m_c.ErrorAt("Too many words pushed for one send (at most %d).", {kMaxFrameWords});
    return std::nullopt;
  }
  return uint8_t(2 * words);
}

bool BodyGenerator::KernelCall(int kernel, bool push) {
  auto count = Arguments();
  if (!count) return false;
  m_code.EmitSized(Op::Callk, uint32_t(kernel));
  m_code.Byte(uint8_t(2 * *count));
  PushIf(push);
  return !m_c.failed();
}

// "call" with a word the layout turns into the distance to the procedure.
bool BodyGenerator::ProcedureCall(int procedure, bool push) {
  auto count = Arguments();
  if (!count) return false;
  m_code.Emit(Op::Call);
  m_code.Reference(CodeReference::Kind::Procedure, procedure);
  m_code.Byte(uint8_t(2 * *count));
  PushIf(push);
  return !m_c.failed();
}

// Script 0's publics are called with "callb", the others' with "calle".
bool BodyGenerator::ExternalCall(const ExternalProc& proc, bool push) {
  auto count = Arguments();
  if (!count) return false;
  if (proc.scriptNumber == 0) {
    m_code.EmitSized(Op::Callb, uint32_t(proc.exportNumber));
  } else {
    m_code.Emit(Op::Calle);
    m_code.Word(uint32_t(proc.scriptNumber));
    m_code.Word(uint32_t(proc.exportNumber));
  }
  m_code.Byte(uint8_t(2 * *count));
  PushIf(push);
  return !m_c.failed();
}

// Receiver: selector args selector args ...: per message the selector (or a variable's
// value), the argument count and the arguments; then the receiver and the send.
bool BodyGenerator::Send(const Receiver& receiver, bool push) {
  int words = 0;
  for (;;) {
    m_lex.NextToken();
    if (m_lex.Is(")")) {
      m_lex.UngetToken();
      break;
    }
    if (m_lex.atEnd()) {
      m_c.Error(CompileError::OutBracketExpected);
      return false;
    }
    const std::string selector = m_lex.token();
    if (auto var = m_c.variables.Find(selector)) {
      if (!LoadVariable(*var, true)) return false;
    } else if (auto number = m_c.selectors.FindSelector(selector)) {
      m_code.EmitWord(Op::Pushi, uint32_t(*number));
    } else {
      m_c.ErrorAt("\"%s\" is neither a selector nor a variable.", {selector});
      return false;
    }
    auto count = Arguments();
    if (!count) return false;
    words += 2 + *count;
    if (words > kMaxFrameWords) break;
  }
  if (words == 0) {
    m_c.Error(CompileError::SelectorNameExpected);
    return false;
  }
  auto frame = FrameSize(words);
  if (!frame) return false;
  switch (receiver.kind) {
    case Receiver::Kind::Self:
      m_code.EmitByteForm(Op::Self, *frame);
      break;
    case Receiver::Kind::Super:
      m_code.EmitSized(Op::Super, uint32_t(receiver.number));
      m_code.Byte(*frame);
      break;
    case Receiver::Kind::Class:
      m_code.EmitSized(Op::Class, uint32_t(receiver.number));
      m_code.Emit(Op::Send);
      m_code.Byte(*frame);
      break;
    case Receiver::Kind::Instance:
      m_code.Emit(Op::Lofsa);
      m_code.Reference(CodeReference::Kind::Instance, receiver.number);
      m_code.Emit(Op::Send);
      m_code.Byte(*frame);
      break;
    case Receiver::Kind::Expression: {
      // The receiver expression comes back after the messages, into the accumulator.
      const SourcePosition end = m_lex.position();
      m_lex.Seek(receiver.expression);
      if (!Element(false)) return false;
      m_lex.NextToken();
      if (!m_lex.Is(":")) {
        m_c.Error(CompileError::BadVariableSyntax);
        return false;
      }
      m_lex.Seek(end);
      m_code.Emit(Op::Send);
      m_code.Byte(*frame);
      break;
    }
  }
  PushIf(push);
  return !m_c.failed();
}

// send expression: messages...: the expression runs to the first ':' outside parentheses.
bool BodyGenerator::SendExpression(bool push) {
  const SourcePosition expression = m_lex.position();
  int depth = 0;
  for (;;) {
    const char ch = m_lex.Peek();
    if (ch == '\0') {
      m_c.Error(CompileError::OutBracketExpected);
      return false;
    }
    m_lex.Advance();
    if (ch == ':' && depth == 0) break;
    if (ch == '(') {
      ++depth;
    } else if (ch == ')') {
      if (depth == 0) {
        m_c.Error(CompileError::SendColonExpected);
        return false;
      }
      --depth;
    } else if (ch == '"' && !m_lex.SkipStringLiteral()) {
      m_c.Error(CompileError::OutBracketExpected);
      return false;
    }
  }
  return Send({Receiver::Kind::Expression, 0, expression}, push);
}

}  // namespace kestrane
