#pragma once
// The kernel functions as the script editor's code reference lists them: name, return type and
// parameters, in the order the reference tree shows them.
#include <span>

namespace kestrane {

struct KernelReference {
  const char* returns;     // "number", "void", "bool", "heapPtr", ...
  const char* name;
  const char* parameters;  // "number value", "" for none
};

inline constexpr int kKernelReferenceCount = 114;

// The kernel functions in the reference tree's order.
std::span<const KernelReference> KernelReferences();

}  // namespace kestrane
