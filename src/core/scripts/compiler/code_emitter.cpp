/*
 * Names opcodes and encodes instructions into the compile's code block. The first 64 indices have
 * fixed names. Indices 64 to 127 take both their number and their name from bit fields (operation,
 * indexed, to-stack, kind). CodeEmitter appends each instruction only after Room confirms it fits
 * under kMaxBlock. Jumps are written with a zero operand, and Patch fills it later with the
 * distance from the end of that operand.
 */
#include "core/scripts/compiler/code_emitter.h"

#include <array>

namespace kestrane {
namespace {

// Indices 0 to 63; the variable instructions (64 to 127) are named by rule.
constexpr std::array<std::string_view, 64> kNames = {
    "bnot",  "add",   "sub",   "mul",  "div",   "mod",   "shr",   "shl",   "xor",   "and",   "or",
    "neg",   "not",   "eq?",   "ne?",  "gt?",   "ge?",   "lt?",   "le?",   "ugt?",  "uge?",  "ult?",
    "ule?",  "bt",    "bnt",   "jmp",  "ldi",   "push",  "pushi", "toss",  "dup",   "link",  "call",
    "callk", "callb", "calle", "ret",  "send",  "",      "",      "class", "",      "self",  "super",
    "&rest", "lea",   "selfID", "",    "pprev", "pToa",  "aTop",  "pTos",  "sTop",  "ipToa", "dpToa",
    "ipTos", "dpTos", "lofsa", "lofss", "push0", "push1", "push2", "pushSelf", ""};

constexpr int kFirstVariableOpcode = 64;

}  // namespace

int VariableOpcode(VarOp op, bool indexed, bool toStack, VarKind kind) {
  // For example, Load, indexed, to-stack, kind 1 gives 64 + 0 + 8 + 4 + 1 = 77.
  return kFirstVariableOpcode + 16 * int(op) + 8 * int(indexed) + 4 * int(toStack) + int(kind);
}

std::string OpcodeName(int index) {
  if (index < 0 || index > 127) return {};
  if (index < kFirstVariableOpcode) return std::string(kNames[size_t(index)]);
  const int bits = index - kFirstVariableOpcode;
  std::string name;
  // bits is at most 63 here, so bits >> 4 selects one of the four operation letters. Example: 65
  // gives bits 1, which decodes to 'l', 'a', 'l' and names "lal".
  name += "ls+-"[bits >> 4];
  name += (bits & 4) ? 's' : 'a';
  name += "gltp"[bits & 3];
  if (bits & 8) name += 'i';
  return name;
}

std::optional<int> FindOpcode(std::string_view name) {
  // Unnamed indices have empty names, so an empty name would otherwise match the first unnamed
  // index.
  if (name.empty()) return std::nullopt;
  // Builds and compares every name in turn, so a lookup costs 128 name builds.
  for (int i = 0; i < 128; ++i)
    if (OpcodeName(i) == name) return i;
  return std::nullopt;
}

bool CodeEmitter::Room(size_t bytes) {
  if (m_c.code.size() + bytes <= kMaxBlock) return true;
  m_c.ErrorAt("The code block is full (at most %d bytes).", {int(kMaxBlock)});
  return false;
}

void CodeEmitter::EmitIndex(int index) {
  if (Room(1)) m_c.code.push_back(uint8_t(index * 2));
}

void CodeEmitter::EmitSizedIndex(int index, uint32_t value) {
  value &= 0xFFFF;
  // The value is masked to 16 bits first. For example, 200 takes two bytes in the byte form, while
  // 300 or -1 (0xFFFF) takes three bytes in the word form.
  if (value < 256) {
    if (!Room(2)) return;
    m_c.code.push_back(uint8_t(index * 2 + 1));
    m_c.code.push_back(uint8_t(value));
  } else if (Room(3)) {
    m_c.code.push_back(uint8_t(index * 2));
    PutLe16(m_c.code, value);
  }
}

void CodeEmitter::EmitWord(Op op, uint32_t value) {
  if (!Room(3)) return;
  m_c.code.push_back(uint8_t(int(op) * 2));
  PutLe16(m_c.code, value & 0xFFFF);
}

void CodeEmitter::EmitByteForm(Op op, uint8_t value) {
  if (!Room(2)) return;
  m_c.code.push_back(uint8_t(int(op) * 2 + 1));
  m_c.code.push_back(value);
}

void CodeEmitter::EmitVariable(VarOp op, bool indexed, bool toStack, VarRef var, int offset) {
  EmitSizedIndex(VariableOpcode(op, indexed, toStack, var.kind), uint32_t(var.index + offset));
}

void CodeEmitter::Byte(uint8_t value) {
  if (Room(1)) m_c.code.push_back(value);
}

void CodeEmitter::Word(uint32_t value) {
  if (Room(2)) PutLe16(m_c.code, value & 0xFFFF);
}

void CodeEmitter::Reference(CodeReference::Kind kind, int index, uint32_t value) {
  if (!Room(2)) return;
  // The recorded position is the operand's start, taken before the word is written.
  m_c.codeReferences.push_back({kind, position(), index});
  PutLe16(m_c.code, value & 0xFFFF);
}

std::optional<int> CodeEmitter::Jump(Op op) {
  // Checking before EmitWord means a full block returns nothing instead of the position of older
  // bytes.
  if (!Room(3)) return std::nullopt;
  EmitWord(op, 0);
  return position() - 2;
}

void CodeEmitter::JumpTo(Op op, int target) {
  if (auto operand = Jump(op)) Patch(*operand, target);
}

void CodeEmitter::SetWord(int position, uint32_t value) {
  // Positions outside what has been written are ignored, so a patch never grows the block.
  if (position >= 0 && size_t(position) + 2 <= m_c.code.size()) SetLe16(&m_c.code[size_t(position)], value);
}

void CodeEmitter::SetByte(int position, uint8_t value) {
  if (position >= 0 && size_t(position) < m_c.code.size()) m_c.code[size_t(position)] = value;
}

// Example: an operand at 10 with target 30 stores 18; target 4 stores -8, a jump back 8 bytes from
// the operand's end.
void CodeEmitter::Patch(int position, int target) { SetWord(position, uint32_t(target - (position + 2))); }

void CodeEmitter::Align() {
  // Example: size 5 becomes 6 with one zero byte, and size 6 becomes 8 with two. At least one byte
  // is always added.
  const size_t aligned = (m_c.code.size() + 2) & ~size_t(1);
  if (Room(aligned - m_c.code.size())) m_c.code.resize(aligned, 0);
}

}  // namespace kestrane
