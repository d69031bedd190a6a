#pragma once
// Instruction encoding for the interpreter's bytecode: the opcode table, the byte and word
// forms, the variable-instruction rule and the writer that appends to a compile's code block.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Opcode indices; the opcode byte is index × 2, plus 1 for the byte form (first operand one
// byte instead of a 16-bit word).
enum class Op : uint8_t {
  Bnot = 0, Add, Sub, Mul, Div, Mod, Shr, Shl, Xor, And, Or, Neg, Not,
  Eq, Ne, Gt, Ge, Lt, Le, Ugt, Uge, Ult, Ule,
  Bt = 23, Bnt, Jmp,
  Ldi = 26, Push, Pushi, Toss, Dup, Link, Call, Callk, Callb, Calle, Ret, Send,
  Class = 40,
  Self = 42, Super, Rest, Lea, SelfId,
  Pprev = 48, PToa, ATop, PTos, STop, IpToa, DpToa, IpTos, DpTos, Lofsa, Lofss,
  Push0, Push1, Push2, PushSelf,
};

// The four operations of the variable instructions (indices 64 to 127).
enum class VarOp { Load = 0, Store = 1, Increment = 2, Decrement = 3 };

// 64 + 16 × operation + 8 × indexed + 4 × to-stack + kind.
int VariableOpcode(VarOp op, bool indexed, bool toStack, VarKind kind);

// The operand kinds of `asm` instructions.
// (Said literals are object operands: "lofsa" and "lofss" load their address.)
enum class AsmOperandKind { Word, Byte, Class, Property, Object, Kernel, Label };

// The operands of the instruction at opcode index `index`, in order (none for the
// instructions without operands and the unnamed indices). In the word form each operand but
// a Byte is a 16-bit word; in the byte form (opcode byte index × 2 + 1) every operand is one
// byte, as the interpreter reads it.
std::vector<AsmOperandKind> AsmOperandKinds(int index);

// The name of an opcode index ("lal", "eq?", "&rest"); empty for the unnamed indices and
// anything outside 0 to 127.
std::string OpcodeName(int index);
// The index named `name`, or nothing.
std::optional<int> FindOpcode(std::string_view name);

// Appends instructions to the compile's code block. The block holds at most kMaxBlock bytes:
// a write that does not fit reports the error once and writes nothing, and later writes and
// patches stay inside what was written, so nothing ever lands past the block.
class CodeEmitter {
 public:
  explicit CodeEmitter(Compilation& c) : m_c(c) {}

  int position() const { return int(m_c.code.size()); }
  // An instruction without operands (word-form opcode byte).
  void Emit(Op op) { EmitIndex(int(op)); }
  void EmitIndex(int index);
  // The byte form with a one-byte operand when `value` is below 256, else the word form.
  void EmitSized(Op op, uint32_t value) { EmitSizedIndex(int(op), value); }
  void EmitSizedIndex(int index, uint32_t value);
  void EmitWord(Op op, uint32_t value);
  void EmitByteForm(Op op, uint8_t value);
  // A variable instruction on `var` (number + `offset`).
  void EmitVariable(VarOp op, bool indexed, bool toStack, VarRef var, int offset = 0);

  void Byte(uint8_t value);
  void Word(uint32_t value);
  // A word whose value the layout fixes, recorded as a code reference; `value` is what the
  // word holds until then (a block offset for strings and said specs, else 0).
  void Reference(CodeReference::Kind kind, int index, uint32_t value = 0);
  // A jump instruction with a placeholder operand; the operand's position, or nothing when
  // the block is full.
  std::optional<int> Jump(Op op);
  // A backward jump to `target`.
  void JumpTo(Op op, int target);
  // Writes `target` − (position + 2) into the operand word at `position`.
  void Patch(int position, int target);
  // Overwrites the word at `position` (written earlier) with `value`.
  void SetWord(int position, uint32_t value);
  void SetByte(int position, uint8_t value);
  // The code length becomes (length + 2) rounded down to even: one or two zero bytes.
  void Align();

 private:
  bool Room(size_t bytes);
  Compilation& m_c;
};

}  // namespace kestrane
