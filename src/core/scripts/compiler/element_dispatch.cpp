// Elements: what the token that starts one means, and parenthesised groups.
#include "core/scripts/compiler/body_generator.h"
#include "core/scripts/compiler/pseudo_properties.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

// Elements nest by recursion; a bound keeps hostile sources from exhausting the stack.
constexpr int kMaxNesting = 200;

// Raises the shared depth counter for its lifetime and lowers it when destroyed, so every return
// path of ElementAtToken undoes its own increment.
struct NestingLevel {
  explicit NestingLevel(int& depth) : m_depth(++depth) {}
  ~NestingLevel() { --m_depth; }
  int& m_depth;
};

}  // namespace

// Reads the next token and compiles the element it starts; ElementAtToken is for callers that
// already hold the token.
bool BodyGenerator::Element(bool push) {
  m_lex.NextToken();
  return ElementAtToken(push);
}

// Form words, '=' and the operators first, then numbers, then names in their order.
bool BodyGenerator::ElementAtToken(bool push) {
  if (m_c.failed()) return false;
  if (m_lex.atEnd()) {
    m_c.Error(CompileError::OutBracketExpected);
    return false;
  }
  // The level is taken before the check so the destructor also undoes it on the too-deep return;
  // 200 levels pass and the 201st fails.
  const NestingLevel level(m_depth);
  if (m_depth > kMaxNesting) {
    m_c.ErrorAt("Elements nested too deeply (at most %d levels).", {kMaxNesting});
    return false;
  }
  // '(' is tested before the keyword and name searches, so a group is never taken for a name.
  if (m_lex.Is("(")) return Group(push);
  bool handled = false;
  bool ok = KeywordElement(push, handled);
  if (handled) return ok;
  // A brace token is never a number, so {12} falls through to the name lookups.
  if (!m_lex.braceToken() && IsNumber(m_lex.token())) return Number(push);
  ok = NameElement(push, handled);
  if (handled) return ok;
  m_c.Error(CompileError::UndefinedSymbol, {m_lex.token()});
  return false;
}

bool BodyGenerator::KeywordElement(bool push, bool& handled) {
  handled = true;
  // Brace tokens can only be names, so a braced word such as {if} never starts a form or an
  // operator.
  if (m_lex.braceToken()) {
    handled = false;
    return false;
  }
  const std::string t = m_lex.token();
  if (t == "if") return If(false, push);
  if (t == "while") return While(false);
  if (t == "do") return Do(false);
  if (t == "for") return For(false);
  if (t == "switch") return Switch(false);
  if (t == "++" || t == "--") return IncDec(t == "++", push);
  if (t == "=") return Assignment(push);
  if (auto op = OperatorFor(t)) {
    // An operator touching '=' is a compound assignment (+=, <<=, ...).
    if (m_lex.Peek() == '=') {
      // Consumes the '=' so the compound assignment reads its operand next.
      m_lex.Advance();
      return CompoundAssignment(*op, push);
    }
    return Operation(t, *op, push);
  }
  handled = false;
  return false;
}

bool BodyGenerator::NameElement(bool push, bool& handled) {
  handled = true;
  const std::string name = m_lex.token();
  const bool word = !m_lex.braceToken();
  // The lookup order settles clashes: a variable hides everything below it, and a property hides
  // the word forms @, #, quotes and all later lookups, while send, super and self come only after
  // the class and instance searches.
  if (auto var = m_c.variables.Find(name)) return LoadVariable(*var, push);
  if (auto offset = PropertyOffset(name)) {
    LoadProperty(*offset, push, false);
    return !m_c.failed();
  }
  if (word && name == "@") return AddressOf(push);
  if (word && name == "#") return SelectorConstant(push);
  if (word && name == "\"") return StringLiteral(push);
  if (word && name == "'") return SaidLiteral(push);
  if (const NamedString* s = m_c.FindNamedString(name)) return NamedStringElement(*s, push);
  if (auto kernel = m_c.kernels.FindKernel(name)) return KernelCall(*kernel, push);
  // A procedure's number is its position in m_c.procedures; with duplicate names the first one
  // wins.
  for (size_t i = 0; i < m_c.procedures.size(); ++i)
    if (m_c.procedures[i].name == name) return ProcedureCall(int(i), push);
  for (const auto& proc : m_c.externals)
    if (proc.name == name) return ExternalCall(proc, push);
  if (const int cls = m_c.FindClass(name); cls >= 0) {
    const int number = m_c.classes[size_t(cls)].species;
    // With a send following, the class is the receiver; otherwise its species number is loaded as
    // a value.
    if (SendFollows()) return Send({Receiver::Kind::Class, number, {}}, push);
    m_code.EmitSized(Op::Class, uint32_t(number));
    PushIf(push);
    return !m_c.failed();
  }
  if (const int instance = m_c.FindInstance(name); instance >= 0) {
    if (SendFollows()) return Send({Receiver::Kind::Instance, instance, {}}, push);
    // Loads the instance's address, followed by a reference to that instance; push picks the stack
    // form.
    m_code.EmitIndex(int(push ? Op::Lofss : Op::Lofsa));
    m_code.Reference(CodeReference::Kind::Instance, instance);
    return !m_c.failed();
  }
  if (word && name == "send") return SendExpression(push);
  if (word && name == "super") {
    // When SuperClassNumber gives nothing, this fails without emitting any code.
    auto number = SuperClassNumber();
    if (!number) return false;
    if (SendFollows()) return Send({Receiver::Kind::Super, *number, {}}, push);
    m_code.EmitSized(Op::Class, uint32_t(*number));
    PushIf(push);
    return !m_c.failed();
  }
  if (word && name == "self") {
    if (SendFollows()) return Send({Receiver::Kind::Self, 0, {}}, push);
    m_code.Emit(push ? Op::PushSelf : Op::SelfId);
    return !m_c.failed();
  }
  if (word && name == "not") return Unary(Op::Not, push);
  if (word && name == "neg") return Unary(Op::Neg, push);
  if (word && name == "bnot") return Unary(Op::Bnot, push);
  if (word && name == "break") return Break();
  // Pseudo-properties are searched late, so any name matched above hides one; they always load in
  // the word form.
  if (auto offset = PseudoPropertyOffset(name)) {
    LoadProperty(*offset, push, true);
    return !m_c.failed();
  }
  if (word && name == "asm") return Asm(false, push);
  if (word && name == "return") return Return();
  // Nothing matched; ElementAtToken then reports the token as an undefined symbol.
  handled = false;
  return false;
}

// ( elements... ): a form word that reads up to its own ')' closes the group itself.
bool BodyGenerator::Group(bool push) {
  m_lex.NextToken();
  if (m_lex.Is("if")) return If(true, push);
  if (m_lex.Is("while")) return While(true);
  if (m_lex.Is("do")) return Do(true);
  if (m_lex.Is("for")) return For(true);
  if (m_lex.Is("switch")) return Switch(true);
  // asm starts an assembly group only while no variable is named asm.
  if (m_lex.Is("asm") && !m_c.variables.Find("asm")) return Asm(true, push);
  // Not a form word: the token is put back so ElementsToClose reads it as the group's first
  // element.
  m_lex.UngetToken();
  if (!ElementsToClose(true)) return false;
  // Each element in the group compiles with push off, and a single push follows the whole group
  // when asked.
  PushIf(push);
  return !m_c.failed();
}

bool BodyGenerator::ElementsToClose(bool consume) {
  for (;;) {
    m_lex.NextToken();
    if (m_lex.Is(")")) {
      // With consume false the ')' is put back for a caller that checks it itself.
      if (!consume) m_lex.UngetToken();
      return true;
    }
    // Each element compiles without push; the first failure stops the loop and the group.
    if (!ElementAtToken(false)) return false;
  }
}

void BodyGenerator::PushIf(bool push) {
  if (push) m_code.Emit(Op::Push);
}

}  // namespace kestrane
