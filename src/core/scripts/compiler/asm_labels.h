#pragma once
// The labels of `asm` forms: one table per compile, shared by every form of the script, so a
// label may be used before the form that defines it. References are resolved by the layout.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

struct Compilation;

inline constexpr size_t kMaxLabels = 384;
inline constexpr size_t kMaxLabelUses = 128;
inline constexpr size_t kMaxLabelName = 63;

struct AsmLabel {
  struct Use {
    int position = 0;  // of the 16-bit operand in the code block
    int line = 0;      // the source line, for message 73
    std::string file;
  };
  std::string name;
  std::optional<int> position;  // in the code block, once defined
  std::vector<Use> uses;
};

// Defines `name` at the current end of the code block (messages 70, 71, 72).
bool DefineAsmLabel(Compilation& c, std::string_view name);
// Records a use of `name` by the operand word at `operandPosition`, whose instruction ends at
// `instructionEnd`; the word holds that end until the layout resolves it (messages 70, 71, 74).
bool ReferenceAsmLabel(Compilation& c, std::string_view name, int operandPosition, int instructionEnd);
// Turns every label use into the distance from the end of its instruction to the label;
// message 73 for a label that was used and never defined.
bool ResolveAsmLabels(Compilation& c);

}  // namespace kestrane
