/*
 * Keeps one compile's table of asm labels. FindOrAddLabel creates a label at its first mention,
 * DefineAsmLabel fixes its position, and ReferenceAsmLabel records each operand word that needs
 * it. Between reference and resolution, each operand word holds the end offset of its instruction.
 * ResolveAsmLabels later rewrites that word into the distance to the label.
 */
#include "core/scripts/compiler/asm_labels.h"

#include "core/scripts/compiler/compilation.h"

namespace kestrane {

namespace {

// The label of that name, created when new; null after an error.
AsmLabel* FindOrAddLabel(Compilation& c, std::string_view name) {
  if (name.size() > kMaxLabelName) {
    c.Error(CompileError::LabelTooLong, {std::string(name)});
    return nullptr;
  }
  for (auto& label : c.labels)
    if (label.name == name) return &label;
  if (c.labels.size() >= kMaxLabels) {
    c.Error(CompileError::TooManyLabels, {int(kMaxLabels)});
    return nullptr;
  }
  c.labels.push_back({std::string(name), std::nullopt, {}});
  return &c.labels.back();
}

}  // namespace

bool DefineAsmLabel(Compilation& c, std::string_view name) {
  AsmLabel* label = FindOrAddLabel(c, name);
  if (!label) return false;
  // A second definition is an error even when it would fall at the same position.
  if (label->position) {
    c.Error(CompileError::LabelTwice, {std::string(name)});
    return false;
  }
  label->position = int(c.code.size());
  return true;
}

bool ReferenceAsmLabel(Compilation& c, std::string_view name, int operandPosition, int instructionEnd) {
  AsmLabel* label = FindOrAddLabel(c, name);
  if (!label) return false;
  if (label->uses.size() >= kMaxLabelUses) {
    c.Error(CompileError::LabelOverused, {std::string(name)});
    return false;
  }
  label->uses.push_back({operandPosition, c.lexer->line(), c.lexer->name()});
  SetLe16(&c.code[size_t(operandPosition)], uint32_t(instructionEnd));
  return true;
}

bool ResolveAsmLabels(Compilation& c) {
  for (const auto& label : c.labels) {
    if (!label.position) {
      // An undefined label exists only because ReferenceAsmLabel created it and recorded a use, so
      // front() always has an element here.
      const auto& first = label.uses.front();
      c.messages.Numbered(73, first.file, first.line, {label.name});
      return false;
    }
    for (const auto& use : label.uses) {
      uint8_t* word = &c.code[size_t(use.position)];
      // If an instruction ends at 40 and its label sits at 30, the word becomes 30 - 40 = -10,
      // stored as the 16-bit value 0xFFF6.
      SetLe16(word, uint32_t(*label.position - Le16(word)));
    }
  }
  return true;
}

}  // namespace kestrane
