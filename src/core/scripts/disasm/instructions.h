#pragma once
// Decoding one instruction of the interpreter's bytecode with the compiler's opcode table:
// the opcode byte is index × 2 + form; in the word form (0) each operand but a frame or
// argument byte is a 16-bit word, in the byte form (1) every operand is one byte.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/code_emitter.h"

namespace kestrane {

struct DecodedOperand {
  AsmOperandKind kind = AsmOperandKind::Word;
  size_t position = 0;  // in the data
  int size = 2;         // 1 or 2 bytes
  uint16_t raw = 0;     // as stored (a byte zero-extended)
  // The value a signed reading gives: jump and call distances, "ldi" and "pushi" constants.
  int Signed() const { return size == 1 ? int(int8_t(raw)) : int(int16_t(raw)); }
};

struct DecodedInstruction {
  size_t offset = 0;
  size_t length = 1;
  uint8_t opcode = 0;
  int index = 0;          // opcode >> 1
  bool byteForm = false;  // opcode & 1
  bool known = false;     // the index has a name
  bool truncated = false; // an operand runs past the end given
  std::vector<DecodedOperand> operands;

  std::string Name() const { return OpcodeName(index); }
  size_t end() const { return offset + length; }
  // Where a label, call or object operand leads: the end of the instruction plus the operand
  // (16-bit arithmetic, as the interpreter's); nothing for other instructions.
  std::optional<size_t> Target() const;
};

// Decodes the instruction at `offset`; operands are not read past `end` (the instruction is
// then truncated). An index without a name is one byte, unknown.
DecodedInstruction DecodeInstruction(ByteSpan data, size_t offset, size_t end);

}  // namespace kestrane
