#pragma once
// The code generator's state while one method or procedure body is compiled, and the parse
// functions that share it: elements, operations and assignments, conditions, control forms,
// calls and sends, `asm` forms. Each function reads its form from the lexer, emits its code
// and returns false after reporting the compile's one error.
#include <optional>
#include <string>
#include <vector>

#include "core/scripts/compiler/body_compiler.h"
#include "core/scripts/compiler/code_emitter.h"
#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Operand positions of jumps that wait for one target; at most 32.
class JumpList {
 public:
  // Adds the operand of a jump just emitted (nothing when the code block was full);
  // false after an error beyond 32 entries.
  bool Add(Compilation& c, std::optional<int> operand);
  // Points every jump at `target` and empties the list.
  void PatchTo(CodeEmitter& code, int target);

 private:
  std::vector<int> m_operands;
};

// The false list (failed conditions, `break`) and the true list (`or` alternatives that
// succeeded) of one `if`, `while`, `do` or `for`.
struct JumpLists {
  JumpList falses;
  JumpList trues;
};

// The `[...]` after a variable name.
struct VariableIndex {
  enum class Kind { None, Constant, Computed };
  Kind kind = Kind::None;
  int constant = 0;
  SourcePosition at;  // Computed: just after the '['
};

// What an assignment, compound assignment, `++` or `--` writes.
struct Target {
  bool isProperty = false;
  VarRef var{VarKind::Global, 0};
  VariableIndex index;
  int offset = 0;  // property: byte offset in the object
};

// Who a send goes to.
struct Receiver {
  enum class Kind { Self, Super, Class, Instance, Expression };
  Kind kind = Kind::Self;
  int number = 0;  // Class and Super: the class number; Instance: the instance's index
  SourcePosition expression;  // Expression: where the receiver expression starts
};

// The instruction of an operator token ("+" add, "<=u" ule?, ...), or nothing.
std::optional<Op> OperatorFor(std::string_view token);

class BodyGenerator {
 public:
  BodyGenerator(Compilation& c, const BodyContext& context) : m_c(c), m_lex(*c.lexer), m_code(c), m_context(context) {}

  // Aligns the code, compiles the temps and the statements up to the ')' closing the method
  // or procedure, "ret", aligns again; the body's start offset.
  std::optional<int> CompileBody();

 private:
  // code_generator.cpp
  bool Temps();
  bool TempEntry(int& count);

  // element_dispatch.cpp
  // Compiles the element that starts at the next token (the current token).
  bool Element(bool push);
  bool ElementAtToken(bool push);
  bool KeywordElement(bool push, bool& handled);
  bool NameElement(bool push, bool& handled);
  bool Group(bool push);
  // Elements (not pushed) up to the next ')' at this level, which is consumed when `consume`.
  bool ElementsToClose(bool consume);
  void PushIf(bool push);

  // elements.cpp
  bool Number(bool push);
  bool LoadVariable(VarRef var, bool push);
  bool AddressOf(bool push);
  bool SelectorConstant(bool push);
  bool StringLiteral(bool push);
  bool NamedStringElement(const NamedString& s, bool push);
  bool SaidLiteral(bool push);
  bool Unary(Op op, bool push);
  void LoadProperty(int offset, bool push, bool wordForm);
  // The `[...]` after the name just read: a number index, or the position of a computed one
  // whose end has been found (messages 41).
  std::optional<VariableIndex> ReadIndex();
  // Compiles a computed index into the accumulator and returns to where the lexer was.
  bool CompileIndex(const VariableIndex& index);

  // object_names.cpp
  // The object whose properties a body may name (nothing in a plain procedure).
  const ObjectRecord* CurrentObject() const;
  std::optional<int> PropertyOffset(const std::string& name) const;
  // The superclass number for `super` (message 53 when there is none, 38 outside objects).
  std::optional<int> SuperClassNumber();
  // Whether the raw character after the name just read is ':' (consumed): a send follows.
  bool SendFollows();

  // operations.cpp
  bool Operation(const std::string& name, Op op, bool push);
  // One operand of an operation; a ')' in its place is an error.
  bool Operand(const std::string& name, bool push);
  bool Assignment(bool push);
  bool CompoundAssignment(Op op, bool push);
  bool IncDec(bool increment, bool push);
  std::optional<Target> ReadTarget();
  void StoreTarget(const Target& target);

  // conditions.cpp
  // A parenthesised condition with `and`/`or` (message 1 without the '(').
  bool Condition(JumpLists& lists);

  // control_forms.cpp
  bool If(bool grouped, bool push);
  bool While(bool grouped);
  bool Do(bool grouped);
  bool For(bool grouped);
  bool Switch(bool grouped);
  bool Break();
  bool Return();
  // A group the form requires (message 1 when the next token is no '('), elements not pushed.
  bool RequiredGroup();
  // A loop's body up to its ')', with `break` jumping through `breaks`.
  bool LoopBody(JumpList& breaks, bool consume);

  // calls_and_sends.cpp
  // The arguments after a callee or a selector, pushed after their count; the count.
  std::optional<int> Arguments();
  bool KernelCall(int kernel, bool push);
  bool ProcedureCall(int procedure, bool push);
  bool ExternalCall(const ExternalProc& proc, bool push);
  bool Send(const Receiver& receiver, bool push);
  bool SendExpression(bool push);
  // The frame byte for `words` argument words (message when it does not fit a byte).
  std::optional<uint8_t> FrameSize(int words);

  // asm_form.cpp
  bool Asm(bool grouped, bool push);
  bool AsmItems(bool grouped);
  bool AsmInstruction(int index, bool byteForm);
  bool AsmOperand(AsmOperandKind kind, int number, int instructionEnd, bool narrow);
  // Appends an operand value as a word, or as one byte when `narrow` (-128 to 255).
  bool AsmEmit(int value, bool narrow);
  // A word or byte operand: a variable's number, a number, # and a selector, a procedure's
  // or another script's public's position in its table (message 11 otherwise).
  std::optional<int> AsmValue();
  bool AsmObject();

  Compilation& m_c;
  Lexer& m_lex;
  CodeEmitter m_code;
  BodyContext m_context;
  std::vector<JumpList*> m_loops;  // the false lists of the open loops, innermost last
  int m_depth = 0;                 // elements open inside one another
};

}  // namespace kestrane
