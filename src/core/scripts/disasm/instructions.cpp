/*
 * Reads one instruction's opcode and operands from the resource bytes and works out where it
 * leads, so callers can walk a body with end() as the next offset.
 */
#include "core/scripts/disasm/instructions.h"

namespace kestrane {

std::optional<size_t> DecodedInstruction::Target() const {
  for (const auto& op : operands) {
    if (op.kind != AsmOperandKind::Label && op.kind != AsmOperandKind::Object) continue;
    const int distance = op.kind == AsmOperandKind::Label ? op.Signed() : int(op.raw);
    // Only the first label or object operand counts; label distances are signed, object ones
    // unsigned, and the sum wraps at 16 bits: ending at 0x0010 with label byte 0xF0 (-16) leads to
    // 0x0000.
    return size_t(uint16_t(int(end()) + distance));
  }
  return std::nullopt;
}

DecodedInstruction DecodeInstruction(ByteSpan data, size_t offset, size_t end) {
  DecodedInstruction in;
  in.offset = offset;
  if (end > data.size()) end = data.size();
  if (offset >= end) {
    in.length = 0;
    in.truncated = true;
    return in;
  }
  in.opcode = data[offset];
  in.index = in.opcode >> 1;
  in.byteForm = in.opcode & 1;
  in.known = !OpcodeName(in.index).empty();
  if (!in.known) return in;
  size_t pos = offset + 1;
  for (AsmOperandKind kind : AsmOperandKinds(in.index)) {
    const int size = kind == AsmOperandKind::Byte || in.byteForm ? 1 : 2;
    if (pos + size_t(size) > end) {
      in.truncated = true;
      pos = end;
      break;
    }
    const uint16_t raw = size == 1 ? data[pos] : Le16(data.data() + pos);
    in.operands.push_back({kind, pos, size, raw});
    pos += size_t(size);
  }
  in.length = pos - offset;
  return in;
}

}  // namespace kestrane
